// The two papers the printed pages come on, A4 and Letter, and the one the user's locale uses:
// the paper size glibc gives for LC_PAPER (A4 where the locale says nothing usable).
#pragma once

#include <optional>
#include <string>

namespace zelmora::base {

enum class Paper { A4, Letter };

// The nearer of the two to a sheet of width by height millimetres (either way round).
Paper PaperOfMillimetres(int width, int height);

// The paper of the named locale's LC_PAPER; "" is the locale the environment sets (LC_ALL,
// LC_PAPER, LANG). A locale that is not installed gives A4.
Paper PaperOfLocale(const std::string& localeName);

// "a4" or "letter", as the tool's option and the user settings write it.
const char* PaperName(Paper paper);

// The paper of a name in either case ("A4", "letter"); nothing for any other name.
std::optional<Paper> PaperNamed(const std::string& name);

}  // namespace zelmora::base

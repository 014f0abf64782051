// The language a tool without its own setting takes from the user's locale, as POSIX programs
// do: the first of LC_ALL, LC_MESSAGES and LANG that is set decides.
#pragma once

#include <string>

#include "base/ProgramFolders.h"

namespace zelmora::cli {

// "ES" for a Spanish locale (es...), "PT" for a Portuguese one (pt...), else "EN".
std::string LanguageOfLocale(const base::Environment& environment);

}  // namespace zelmora::cli

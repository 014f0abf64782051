// The one rule for paths that come from files (help pages, advertising indexes, the update
// list): such a path is only followed when it names a file inside the folder it is read
// against. ProgramFolders::FindFile and the advertising folder both go through it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zelmora::base {

// The relative path written in text, with "/" separators; "." parts and doubled separators
// are dropped. "\" separates parts too, since files written on Windows use it. Nothing when
// the text is empty, longer than a path may be, rooted ("/x", "\x", "\\server\x"), holds a
// ':' (a drive such as "C:", a URL scheme), a control byte, a ".." part, a part longer than
// a file name may be, or ends in a separator or a "." part (a folder, not a file). "a..b" is
// an ordinary name.
std::optional<std::string> SafeRelativePath(std::string_view text);

// True when path lies below folder once every link on the way, the last name included, is
// resolved. Parts that do not exist yet are taken as written; a link that leads nowhere is
// refused, since what it would lead to cannot be judged.
bool LiesInside(const std::filesystem::path& folder, const std::filesystem::path& path);

// The path text names inside folder, when SafeRelativePath accepts the text and the path
// lies inside folder. An empty folder is the working folder and gives the bare relative path.
std::optional<std::string> PathInside(const std::filesystem::path& folder, std::string_view text);

}  // namespace zelmora::base

// Pages name other pages and pictures by paths relative to the program's folder. Those paths
// come from files, so a path is only followed when it stays inside that folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelmora::helpview {

// The reference with "/" separators ("\" is accepted too) when it is a relative path
// without ".." that names an existing regular file below the program's folders (the written
// one first, then the shipped one; both are the working directory in a build). Absolute
// paths, drive letters, URL schemes (any ":"), control characters and empty references give
// nothing. Symbolic links inside the folder are followed, so an installation may link its
// help folder from elsewhere.
std::optional<std::string> ProgramFolderFile(std::string_view reference);

}  // namespace zelmora::helpview

// How File > Recent documents shows a path: a very long one shortened in the middle, where
// the folder's inner parts are least telling, and "&" kept as itself rather than taken as the
// mark of a shortcut letter.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelmora::document {

inline constexpr std::size_t RecentLabelLength = 60;

// path in UTF-8 (the file system's spelling); at most RecentLabelLength characters shown, the
// first and last of them kept around "...", and every "&" doubled.
std::string RecentDocumentLabel(std::string_view path);

}  // namespace zelmora::document

// Reading a file that lies in a folder others may share, such as CONFIG.INI and LC.INI in the
// working folder: a link on the way is followed only where the file writer would follow it (the
// kernel's link protection, base/WriteTarget.h), so another user's link planted in a sticky
// folder never hands the program a file it was not meant to read.
#pragma once

#include <optional>
#include <string>

#include "base/TextLines.h"

namespace zelmora::base {

// The whole regular file, or nothing when it does not exist, cannot be read, is no regular file,
// is larger than a lines file may be (LargestLinesFileBytes) or is reached through a link that
// may not be followed.
std::optional<std::string> ReadFileBytesByLinkRule(const std::string& path);
std::optional<Lines> ReadLinesFileByLinkRule(const std::string& path);

}  // namespace zelmora::base

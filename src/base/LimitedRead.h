// Files and streams read whole, but never past a limit: the bytes beyond it are not kept, so
// a file or a pipe of any size costs at most the limit in memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zelmora::base {

struct LimitedRead {
    std::optional<std::string> bytes;  // nothing when it cannot be read or is too large
    bool tooLarge = false;
};

// The whole file when it holds at most `limit` bytes; a larger one is found before its bytes are
// read, and none of it is kept. Anything but a regular file is not read.
LimitedRead ReadFileBytesUpTo(const std::string& path, std::size_t limit);

// The rest of an open descriptor (a pipe, a terminal, a file given as standard input) up to its
// end, when that is at most `limit` bytes; reading stops as soon as the limit is passed.
LimitedRead ReadStreamBytesUpTo(int fd, std::size_t limit);

}  // namespace zelmora::base

#include "base/LimitedRead.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace zelmora::base {
namespace {

// A pipe's bytes are gathered in blocks of this size, so that nothing is copied as they come.
constexpr std::size_t BlockSize = std::size_t{1} << 20;
// The first block of a pipe: most documents piped in are small.
constexpr std::size_t FirstPipeBlock = std::size_t{1} << 16;

// One read into `into`: bytes read, 0 at the end, -1 on an error. A descriptor left
// non-blocking by whoever opened it is waited for rather than taken for an error.
ssize_t readSome(int fd, char* into, std::size_t room) {
    for (;;) {
        const ssize_t got = ::read(fd, into, room);
        if (got >= 0) return got;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, -1) < 0 && errno != EINTR) return -1;
    }
}

// The blocks as one text, each block let go once copied.
std::string joined(std::vector<std::string> blocks, std::size_t size) {
    if (blocks.size() == 1) return std::move(blocks.front());
    std::string bytes;
    bytes.reserve(size);
    for (std::string& block : blocks) {
        bytes += block;
        std::string().swap(block);
    }
    return bytes;
}

// Reads to the end, the first block `firstRoom` bytes (a regular file's size and one more, so
// that its end is found without another block), the next ones BlockSize.
LimitedRead readUpTo(int fd, std::size_t firstRoom, std::size_t limit) {
    std::vector<std::string> blocks;
    std::size_t held = 0;
    std::size_t filled = 0;
    for (;;) {
        if (blocks.empty() || filled == blocks.back().size()) {
            blocks.emplace_back(blocks.empty() ? firstRoom : BlockSize, '\0');
            filled = 0;
        }
        std::string& block = blocks.back();
        const ssize_t got = readSome(fd, block.data() + filled, block.size() - filled);
        if (got < 0) return {};
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
        held += static_cast<std::size_t>(got);
        if (held > limit) return {std::nullopt, true};
    }
    blocks.back().resize(filled);
    return {joined(std::move(blocks), held), false};
}

// What is left to read of a regular file, or nothing for anything else.
std::optional<std::uintmax_t> regularFileRest(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const off_t at = lseek(fd, 0, SEEK_CUR);  // -1 where it cannot seek: read from the start
    const std::uintmax_t from = at > 0 ? static_cast<std::uintmax_t>(at) : 0;
    const std::uintmax_t size = static_cast<std::uintmax_t>(status.st_size);
    return from < size ? size - from : 0;
}

LimitedRead readKnownRest(int fd, std::uintmax_t rest, std::size_t limit) {
    if (rest > limit) return {std::nullopt, true};
    // The file may still grow while it is read; what goes past the limit is never kept.
    return readUpTo(fd, static_cast<std::size_t>(rest) + 1, limit);
}

}  // namespace

LimitedRead ReadFileBytesUpTo(const std::string& path, std::size_t limit) {
    // Not blocking: a FIFO planted at the path must not hold the program at open().
    const int fd = open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    const std::optional<std::uintmax_t> rest = regularFileRest(fd);
    LimitedRead read = rest ? readKnownRest(fd, *rest, limit) : LimitedRead{};
    close(fd);
    return read;
}

LimitedRead ReadStreamBytesUpTo(int fd, std::size_t limit) {
    if (const std::optional<std::uintmax_t> rest = regularFileRest(fd)) return readKnownRest(fd, *rest, limit);
    return readUpTo(fd, FirstPipeBlock, limit);
}

}  // namespace zelmora::base

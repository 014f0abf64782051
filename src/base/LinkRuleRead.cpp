#include "base/LinkRuleRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/WriteTarget.h"

namespace zelmora::base {
namespace {

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

std::optional<std::string> readAll(int fd) {
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

std::optional<std::string> ReadFileBytesByLinkRule(const std::string& path) {
    WriteTarget target;
    try {
        target = ResolveWriteTarget(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
    if (!target.status || target.kernelLink || !S_ISREG(target.status->st_mode)) return std::nullopt;
    // The file at the end of the links, opened without following another link put there since.
    const int fd = open(target.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat opened {};
    std::optional<std::string> bytes;
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && sameFile(opened, *target.status)) bytes = readAll(fd);
    close(fd);
    return bytes;
}

std::optional<Lines> ReadLinesFileByLinkRule(const std::string& path) {
    auto bytes = ReadFileBytesByLinkRule(path);
    if (!bytes) return std::nullopt;
    return SplitLines(*bytes);
}

}  // namespace zelmora::base

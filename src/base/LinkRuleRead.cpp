/*
 * Resolves the path first, then opens what it led to, checks that the descriptor holds the file
 * the resolution saw, and only then reads it. A missing, refused or oversized file comes back as
 * the same empty optional, so a caller cannot tell these cases apart.
 */
#include "base/LinkRuleRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/LimitedRead.h"
#include "base/SameFile.h"
#include "base/WriteTarget.h"

namespace zelmora::base {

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
    // The name may lead to another file by now, so device and inode must match those the
    // resolution saw.
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && SameFileStatus(opened, *target.status))
        bytes = ReadStreamBytesUpTo(fd, LargestLinesFileBytes).bytes;
    close(fd);
    return bytes;
}

std::optional<Lines> ReadLinesFileByLinkRule(const std::string& path) {
    auto bytes = ReadFileBytesByLinkRule(path);
    if (!bytes) return std::nullopt;
    return SplitLines(*bytes);
}

}  // namespace zelmora::base

// Where a write of a path lands: the file at the end of its links, followed only where the
// kernel's link protection would follow them, or a descriptor of this process that the path
// names (/dev/stdout, /dev/fd/1).
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

namespace zelmora::base {

struct WriteTarget {
    std::string path;
    std::optional<struct stat> status;  // nothing when the file does not exist yet
    bool kernelLink = false;            // a link in /proc, which the kernel resolves itself
    int ownDescriptor = -1;             // the descriptor of this process the kernel link names
};

// Throws FileError for a link that may not be followed ("Permission denied"), a loop of links
// or a path that cannot be looked at.
WriteTarget ResolveWriteTarget(const std::string& given);

// A link in a sticky folder that anyone may write is followed only when it belongs to the user
// or to the folder's owner, as the kernel's fs.protected_symlinks has it.
bool MayFollowLink(const struct stat& link, const struct stat& folder, uid_t user);

// The folder part of a path ("." for a bare name) and its last component.
std::string FolderOfPath(const std::string& path);
std::string NameInPath(const std::string& path);

}  // namespace zelmora::base

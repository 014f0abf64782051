/*
 * Follows a path link by link, putting each ordinary link to the protection test before reading
 * it, until it meets a name that is no link, a name that does not exist or a link in /proc. Each
 * failure is thrown with the path as the caller gave it, not the link reached.
 */
#include "base/WriteTarget.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/FileError.h"

namespace zelmora::base {
namespace {

// The loop runs once more than this, so that what the fortieth link leads to is still looked at; a
// further link ends in ELOOP.
constexpr int maximumLinksFollowed = 40;

[[noreturn]] void failWithErrno(const std::string& path, int error) {
    FileProblem problem;
    problem.kind = FileProblem::Kind::CannotWrite;
    problem.path = path;
    problem.reason = FileProblem::Reason::System;
    problem.systemError = error;
    problem.systemText = std::strerror(error);
    throw FileError(std::move(problem));
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Empty when the folder cannot be resolved, which then matches no /proc folder. The buffer comes
// from realpath and is freed here.
std::string realFolderOf(const std::string& path) {
    char* folder = realpath(FolderOfPath(path).c_str(), nullptr);
    std::string real = folder != nullptr ? folder : "";
    std::free(folder);
    return real;
}

// N when path is /proc/<this process>/fd/N and names the same file as that descriptor.
int ownDescriptorNamed(const std::string& path, const std::string& realFolder, const struct stat& through) {
    if (realFolder != "/proc/" + std::to_string(getpid()) + "/fd") return -1;
    const std::string name = NameInPath(path);
    // Nine digits at most keep the number within an int for atoi.
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos || name.size() > 9) return -1;
    const int fd = std::atoi(name.c_str());
    struct stat status {};
    if (fstat(fd, &status) != 0 || status.st_dev != through.st_dev || status.st_ino != through.st_ino) return -1;
    return fd;
}

void refuseProtectedLink(const std::string& given, const std::string& link, const struct stat& status) {
    struct stat folder {};
    if (stat(FolderOfPath(link).c_str(), &folder) != 0) failWithErrno(given, errno);
    if (!MayFollowLink(status, folder, geteuid())) failWithErrno(given, EACCES);
}

}  // namespace

// In a folder of mode 1777 owned by root, user 1000 may follow links owned by 1000 or root, but
// not one owned by 1001.
bool MayFollowLink(const struct stat& link, const struct stat& folder, uid_t user) {
    const bool stickyAndOpenToAll = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !stickyAndOpenToAll || link.st_uid == user || link.st_uid == folder.st_uid;
}

WriteTarget ResolveWriteTarget(const std::string& given) {
    std::string path = given;
    for (int followed = 0; followed <= maximumLinksFollowed; ++followed) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0) {
            // After a link, path is already the missing target, so a new file lands where the link
            // points.
            if (errno == ENOENT) return {path, std::nullopt};
            failWithErrno(given, errno);
        }
        if (!S_ISLNK(status.st_mode)) return {path, status};
        // Such a link may read as "pipe:[123]", which is no path to open, so its text is not
        // followed and stat asks the kernel what lies behind it.
        if (const std::string realFolder = realFolderOf(path); startsWith(realFolder, "/proc/")) {
            struct stat through {};
            if (stat(path.c_str(), &through) != 0) failWithErrno(given, errno);
            return {path, through, true, ownDescriptorNamed(path, realFolder, through)};
        }
        refuseProtectedLink(given, path, status);
        // Some file systems report a size of 0 for a link, hence the fallback length.
        std::string link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4095) + 1, '\0');
        const ssize_t length = readlink(path.c_str(), link.data(), link.size());
        if (length < 0) failWithErrno(given, errno);
        link.resize(static_cast<std::size_t>(length));
        // A relative target counts from the link's own folder: "/a/b" holding "../c" becomes
        // "/a/../c".
        path = startsWith(link, "/") ? link : FolderOfPath(path) + "/" + link;
    }
    failWithErrno(given, ELOOP);
}

std::string FolderOfPath(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameInPath(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace zelmora::base

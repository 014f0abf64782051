#include "base/TrustedCode.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "base/SameFile.h"

namespace zelmora::base {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }

    bool Valid() const { return fd_ >= 0; }
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// O_PATH opens nothing for reading: a FIFO cannot block, and a file its user may run but not
// read can still be run.
Descriptor openPath(int folder, const char* name, int flags) {
    return Descriptor(::openat(folder, name, O_PATH | O_CLOEXEC | flags));
}

bool ownedByRootOrUser(const struct stat& status, uid_t user) { return status.st_uid == 0 || status.st_uid == user; }

// The group bits carry an access list's mask, so a user the list lets write shows here too.
bool othersMayWrite(const struct stat& status) { return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0; }

CodeRefusal fileRefusal(const struct stat& status, uid_t user) {
    if (S_ISLNK(status.st_mode)) return CodeRefusal::Link;
    if (!S_ISREG(status.st_mode)) return CodeRefusal::NotAFile;
    if (!ownedByRootOrUser(status, user)) return CodeRefusal::FileOfAnotherUser;
    if (othersMayWrite(status)) return CodeRefusal::FileOthersMayWrite;
    return CodeRefusal::None;
}

bool sticky(const struct stat& status) { return (status.st_mode & S_ISVTX) != 0; }

// A sticky folder only keeps users from replacing each other's entries: anyone may still add
// a name that the program would take (a haswell folder beside a module, a missing helper), so
// the folder that holds the code may be written by its owner alone. Higher up, a sticky folder
// (/tmp) is safe: the folder below it belongs to root or the user, and the kernel lets no one
// else rename or remove it there.
CodeRefusal folderRefusal(const struct stat& status, uid_t user, bool holdsTheCode) {
    if (!ownedByRootOrUser(status, user)) return CodeRefusal::FolderOfAnotherUser;
    if (othersMayWrite(status) && (holdsTheCode || !sticky(status))) return CodeRefusal::FolderOthersMayWrite;
    return CodeRefusal::None;
}

fs::path pathOf(const Descriptor& folder) {
    char target[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(folder.Get());
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    return length > 0 ? fs::path(std::string(target, static_cast<std::size_t>(length))) : fs::path();
}

}  // namespace

// The folders are judged from the open folder up through "..", so they are the folders the
// file really lies in, whatever links led to it; the root is its own parent.
CodeFile::CodeFile(const fs::path& file, uid_t user) {
    const fs::path name = file.filename();
    std::error_code ec;
    const fs::path folderPath = fs::absolute(file, ec).parent_path();
    if (ec || name.empty()) return;
    Descriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    Descriptor opened = openPath(folder.Get(), name.c_str(), O_NOFOLLOW);
    struct stat status {};
    if (!folder.Valid() || !opened.Valid() || ::fstat(opened.Get(), &status) != 0) return;
    refusal_ = fileRefusal(status, user);
    bool holdsTheCode = true;
    for (struct stat below{}; refusal_ == CodeRefusal::None; folder = openPath(folder.Get(), "..", O_DIRECTORY)) {
        if (!folder.Valid() || ::fstat(folder.Get(), &status) != 0) {
            refusal_ = CodeRefusal::Missing;
            return;
        }
        refusal_ = folderRefusal(status, user, holdsTheCode);
        if (refusal_ != CodeRefusal::None) refusedFolder_ = pathOf(folder);
        if (refusal_ != CodeRefusal::None || SameFileStatus(status, below)) break;
        below = status;
        holdsTheCode = false;
    }
    if (refusal_ == CodeRefusal::None) descriptor_ = opened.Release();
}

CodeFile::~CodeFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

// Without /proc the loader cannot be given the open file, and nothing is loaded.
void* CodeFile::Load() const {
    if (!Trusted()) return nullptr;
    const std::string opened = "/proc/self/fd/" + std::to_string(descriptor_);
    return ::dlopen(opened.c_str(), RTLD_NOW | RTLD_LOCAL);
}

int CodeFile::Run(char** argv) const {
    if (!Trusted()) return EACCES;
    ::fexecve(descriptor_, argv, environ);
    return errno;
}

}  // namespace zelmora::base

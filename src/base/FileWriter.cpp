// The one way the program writes a file: documents, exports, settings files and indexes.
//
// A regular file is replaced whole: the new bytes go to a locked temporary beside the file that
// is really meant (at the end of any chain of links the kernel would follow, so the links stay),
// get the owner and permissions of the file they replace, are flushed to disk, renamed over it,
// and the folder is flushed too. Anything that is not a regular file (a device, a pipe,
// /dev/stdout) is written in place, since replacing it would turn it into a plain file. A regular
// file is never written in place where a temporary cannot be made: a torn file is worse than a
// refused save. The one exception is a file whose owner a replacement would change. A
// replacement keeps the extended attributes and ACL of the file it replaces.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

#include "base/FileAttributes.h"
#include "base/Temporaries.h"
#include "base/TextLines.h"
#include "base/WriteTarget.h"

namespace zelmora::base {
namespace {

[[noreturn]] void fail(const std::string& path, FileProblem::Reason reason, int error = 0) {
    FileProblem problem;
    problem.kind = FileProblem::Kind::CannotWrite;
    problem.path = path;
    problem.reason = reason;
    problem.systemError = error;
    if (error != 0) problem.systemText = std::strerror(error);
    throw FileError(std::move(problem));
}

[[noreturn]] void failWithErrno(const std::string& path, int error) { fail(path, FileProblem::Reason::System, error); }

// The new bytes are there and on disk; only the last step went wrong.
[[noreturn]] void failAfterWriting(const std::string& path, int error) {
    FileProblem problem;
    problem.kind = FileProblem::Kind::WrittenButNotClosed;
    problem.path = path;
    problem.systemError = error;
    problem.systemText = std::strerror(error);
    throw FileError(std::move(problem));
}

// Linux frees the descriptor even when close is interrupted, and the bytes were flushed before.
int closeError(int fd) { return close(fd) == 0 || errno == EINTR ? 0 : errno; }

using Content = std::function<void(std::ostream&)>;

// The bytes a writer produces go straight to the file through a small buffer, so a large export
// is never held whole in memory. Written in place, each piece lands at its own offset.
class FileDescriptorBuffer : public std::streambuf {
public:
    FileDescriptorBuffer(int fd, bool positioned) : fd_(fd), positioned_(positioned) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    std::size_t Written() const { return written_; }
    bool Failed() const { return failed_; }
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain() {
        std::size_t done = 0;
        const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
        while (!failed_ && done < size) {
            const ssize_t written = positioned_ ? pwrite(fd_, pbase() + done, size - done, static_cast<off_t>(written_))
                                                : write(fd_, pbase() + done, size - done);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                failed_ = true;
                error_ = written < 0 ? errno : EIO;
                break;
            }
            done += static_cast<std::size_t>(written);
            written_ += static_cast<std::size_t>(written);
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return !failed_;
    }

    int fd_;
    bool positioned_;
    std::size_t written_ = 0;
    bool failed_ = false;
    int error_ = 0;
    std::array<char, 65536> buffer_{};
};

// Writes what `content` produces; false (errno set) when not all of it reached the file.
bool writeAll(int fd, const Content& content, bool positioned, std::size_t* size = nullptr) {
    FileDescriptorBuffer buffer(fd, positioned);
    std::ostream out(&buffer);
    try {
        content(out);
    } catch (...) {
        // A writer that gives up leaves the file as a failed write does: old bytes, no temporary.
        errno = EIO;
        return false;
    }
    out.flush();
    if (size != nullptr) *size = buffer.Written();
    if (buffer.Failed()) errno = buffer.Error();
    return !buffer.Failed() && static_cast<bool>(out);
}

Content contentOf(std::string_view bytes) {
    return [bytes](std::ostream& out) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); };
}

// The open does not wait: a pipe nobody reads would keep it waiting for ever, and is refused
// instead; a reader that comes later is not waited for. The writes then wait as usual. A kernel
// link to a regular file that is no descriptor of ours is only added to, never cut short.
int openInPlace(const std::string& given, const WriteTarget& target) {
    const int append = S_ISREG(target.status->st_mode) ? O_APPEND : 0;
    const int noFollow = target.kernelLink ? 0 : O_NOFOLLOW;
    const int fd = open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | append | noFollow);
    if (fd < 0 && errno == ENXIO && S_ISFIFO(target.status->st_mode)) fail(given, FileProblem::Reason::NoReader, ENXIO);
    if (fd < 0) failWithErrno(given, errno);
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        close(fd);
        failWithErrno(given, error);
    }
    return fd;
}

// Devices and pipes take the bytes as they come; nothing of theirs can be put back.
void writeKernelOrDeviceInPlace(const std::string& given, const WriteTarget& target, const Content& content) {
    const int fd = openInPlace(given, target);
    const bool written = writeAll(fd, content, false);
    const int error = errno;
    const int closeFailure = closeError(fd);
    if (!written) failWithErrno(given, error);
    if (closeFailure != 0) failAfterWriting(given, closeFailure);
}

// /dev/stdout as the shell opened it: through the descriptor itself, so that ">>" keeps appending.
void writeThroughOwnDescriptor(const std::string& given, int fd, const Content& content) {
    if (!writeAll(fd, content, false)) failWithErrno(given, errno);
}

// A regular file overwritten where it stands, its old bytes kept in memory and written back
// when the new ones do not all reach the disk. Only for a file whose owner a replacement could
// not keep.
void writeRegularInPlace(const std::string& given, const WriteTarget& target, const Content& content) {
    const std::optional<std::string> old = ReadFileBytes(target.path);
    const int fd = open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) failWithErrno(given, errno);
    std::size_t size = 0;
    const bool written =
        writeAll(fd, content, true, &size) && ftruncate(fd, static_cast<off_t>(size)) == 0 && fsync(fd) == 0;
    const int error = errno;
    if (!written && old) {
        if (writeAll(fd, contentOf(*old), true) && ftruncate(fd, static_cast<off_t>(old->size())) == 0) fsync(fd);
    }
    const int closeFailure = closeError(fd);
    if (!written) failWithErrno(given, error);
    if (closeFailure != 0) failAfterWriting(given, closeFailure);
}

// A replacement of someone else's file, or of one in a group the user is not in, would change
// hands; false when the owner and group cannot be kept.
bool keepsOwner(int fd, const struct stat& replaced) {
    struct stat made {};
    if (fstat(fd, &made) != 0) return false;
    if (made.st_uid == replaced.st_uid && made.st_gid == replaced.st_gid) return true;
    return fchown(fd, replaced.st_uid, replaced.st_gid) == 0;
}

void flushFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);  // some file systems cannot flush a folder; the rename is done either way
    close(fd);
}

// The bytes, the attributes, the permissions and the disk; the temporary is renamed over the
// file while still locked, so no sweep can take it before.
int writeAndRename(const LockedTemporary& temporary, const WriteTarget& target, const Content& content) {
    const auto keepsAttributes = [&] {
        return !target.status || fchmod(temporary.fd, CarryAttributes(target.path, *target.status, temporary.fd)) == 0;
    };
    const bool written = writeAll(temporary.fd, content, false) && keepsAttributes() && fsync(temporary.fd) == 0 &&
                         rename(temporary.path.c_str(), target.path.c_str()) == 0;
    return written ? 0 : (errno != 0 ? errno : EIO);
}

void replaceRegular(const std::string& given, const WriteTarget& target, const Content& content) {
    const std::string folder = FolderOfPath(target.path);
    SweepStaleTemporaries(folder, NameInPath(target.path));
    // A new file takes the umask as the system applies it; a replacement stays private until it
    // has the permissions of the file it replaces.
    const LockedTemporary temporary = MakeLockedTemporary(folder, target.status ? 0600 : 0666);
    if (temporary.fd < 0) {
        if (target.status) fail(given, FileProblem::Reason::NoTemporary, errno);
        failWithErrno(given, errno);
    }
    if (target.status && !keepsOwner(temporary.fd, *target.status)) {
        unlink(temporary.path.c_str());
        close(temporary.fd);
        return writeRegularInPlace(given, target, content);
    }
    const int error = writeAndRename(temporary, target, content);
    if (error != 0) unlink(temporary.path.c_str());
    const int closeFailure = closeError(temporary.fd);
    if (error != 0) failWithErrno(given, error);
    flushFolder(folder);
    // Renamed, the file is already the new one: a failure now cannot be called a failed write.
    if (closeFailure != 0) failAfterWriting(given, closeFailure);
}

// The shell refuses to write a file the user may not write; so does the program, though a
// replacement in a writable folder could.
void refuseUnwritable(const std::string& given, const WriteTarget& target) {
    if (faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) failWithErrno(given, errno);
}

}  // namespace

void WriteFileAtomically(const std::string& path, const std::function<void(std::ostream&)>& write) {
    if (path.empty() || path.back() == '/') fail(path, FileProblem::Reason::NoFileName);
    const WriteTarget target = ResolveWriteTarget(path);
    if (target.status && S_ISDIR(target.status->st_mode)) fail(path, FileProblem::Reason::IsAFolder);
    if (target.ownDescriptor >= 0) return writeThroughOwnDescriptor(path, target.ownDescriptor, write);
    if (target.status && (target.kernelLink || !S_ISREG(target.status->st_mode)))
        return writeKernelOrDeviceInPlace(path, target, write);
    if (target.status) refuseUnwritable(path, target);
    replaceRegular(path, target, write);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    WriteFileAtomically(path, contentOf(bytes));
}

void WriteLinesFile(const std::string& path, const Lines& lines) { WriteFileAtomically(path, JoinLines(lines)); }

}  // namespace zelmora::base

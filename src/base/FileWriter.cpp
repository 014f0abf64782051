// The one way the program writes a file: documents, exports, settings files and indexes.
//
// A regular file is replaced whole: the new bytes go to a temporary made with mkstemp beside the
// file that is really meant (at the end of any chain of links, so the links stay), get the
// permissions of the file they replace, are flushed to disk, renamed over it, and the folder is
// flushed too. Anything that is not a regular file (a device, a pipe, /dev/stdout) is written in
// place, since replacing it would turn it into a plain file. A regular file whose folder takes no
// temporary is written in place as well, its old bytes put back should that write fail.
#include <dirent.h>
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

#include "base/TextLines.h"

namespace zelmora::base {
namespace {

constexpr int maximumLinksFollowed = 40;
constexpr std::string_view temporaryInfix = ".tmp";
constexpr std::size_t mkstempSuffixLength = 6;
// Earlier versions named their temporaries with up to nine random digits.
constexpr std::size_t longestTemporarySuffix = 9;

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

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// /proc/self/fd/1, and /dev/stdout or /dev/fd/1 that lead there.
bool livesInProc(const std::string& path) {
    char* folder = realpath(folderOf(path).c_str(), nullptr);
    const bool inProc = folder != nullptr && startsWith(folder, "/proc/");
    std::free(folder);
    return inProc;
}

// Where a write of `path` must land. Links are followed to the file they name; a link the
// kernel resolves by itself (/proc/self/fd/1 behind /dev/stdout, to a pipe or a terminal) is
// kept as it is and written through.
struct Target {
    std::string path;
    std::optional<struct stat> status;  // nothing when the file does not exist yet
    bool kernelLink = false;
};

Target resolveTarget(const std::string& given) {
    std::string path = given;
    for (int followed = 0; followed <= maximumLinksFollowed; ++followed) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT) return {path, std::nullopt, false};
            failWithErrno(given, errno);
        }
        if (!S_ISLNK(status.st_mode)) return {path, status, false};
        if (livesInProc(path)) {
            struct stat through {};
            if (stat(path.c_str(), &through) != 0) failWithErrno(given, errno);
            return {path, through, true};
        }
        std::string link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4095) + 1, '\0');
        const ssize_t length = readlink(path.c_str(), link.data(), link.size());
        if (length < 0) failWithErrno(given, errno);
        link.resize(static_cast<std::size_t>(length));
        path = startsWith(link, "/") ? link : folderOf(path) + "/" + link;
    }
    failWithErrno(given, ELOOP);
}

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

// Devices and pipes take the bytes as they come; nothing of theirs can be put back.
void writeNonRegularInPlace(const std::string& given, const Target& target, const Content& content) {
    const int fd = open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) failWithErrno(given, errno);
    const bool written = writeAll(fd, content, false);
    const int error = errno;
    close(fd);
    if (!written) failWithErrno(given, error);
}

// A regular file overwritten where it stands, its old bytes kept in memory and written back
// when the new ones do not all reach the disk.
void writeRegularInPlace(const std::string& given, const Target& target, const Content& content) {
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
    close(fd);
    if (!written) failWithErrno(given, error);
}

// ".name.tmp" followed by mkstemp's six characters, or by the digits an older version used.
bool isTemporaryOf(std::string_view entry, std::string_view prefix) {
    if (!startsWith(entry, prefix)) return false;
    const std::string_view suffix = entry.substr(prefix.size());
    if (suffix.empty() || suffix.size() > longestTemporarySuffix) return false;
    bool digitsOnly = true;
    for (const char c : suffix) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
        digitsOnly = digitsOnly && digit;
    }
    return digitsOnly || suffix.size() == mkstempSuffixLength;
}

// A save cut short (power loss, a killed process) leaves its temporary behind; the next save
// of the same file clears it away.
void removeStaleTemporaries(const std::string& folder, const std::string& name) {
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) return;
    const std::string prefix = "." + name + std::string(temporaryInfix);
    while (const dirent* entry = readdir(listing)) {
        if (!isTemporaryOf(entry->d_name, prefix)) continue;
        const std::string stale = folder + "/" + entry->d_name;
        struct stat status {};
        if (lstat(stale.c_str(), &status) == 0 && S_ISREG(status.st_mode)) unlink(stale.c_str());
    }
    closedir(listing);
}

mode_t permissionsForNewFile() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Only root can give a file to another owner; anyone else's replacement stays their own, as a
// file they write anew would.
void keepOwner(int fd, const struct stat& replaced) {
    if (fchown(fd, replaced.st_uid, replaced.st_gid) != 0) return;
}

void flushFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);  // some file systems cannot flush a folder; the rename is done either way
    close(fd);
}

void replaceRegular(const std::string& given, const Target& target, const Content& content) {
    const std::string folder = folderOf(target.path);
    const std::string name = nameOf(target.path);
    removeStaleTemporaries(folder, name);
    std::string temporary = folder + "/." + name + std::string(temporaryInfix) + std::string(mkstempSuffixLength, 'X');
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        if (target.status) return writeRegularInPlace(given, target, content);
        failWithErrno(given, errno);
    }
    if (target.status) keepOwner(fd, *target.status);
    const mode_t mode = target.status ? (target.status->st_mode & 07777) : permissionsForNewFile();
    bool done = writeAll(fd, content, false) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    int error = errno;
    if (close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && rename(temporary.c_str(), target.path.c_str()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        unlink(temporary.c_str());
        failWithErrno(given, error);
    }
    flushFolder(folder);
}

}  // namespace

void WriteFileAtomically(const std::string& path, const std::function<void(std::ostream&)>& write) {
    if (path.empty() || path.back() == '/') fail(path, FileProblem::Reason::NoFileName);
    const Target target = resolveTarget(path);
    if (target.status && S_ISDIR(target.status->st_mode)) fail(path, FileProblem::Reason::IsAFolder);
    if (target.status && !S_ISREG(target.status->st_mode)) return writeNonRegularInPlace(path, target, write);
    if (target.kernelLink) return writeRegularInPlace(path, target, write);
    replaceRegular(path, target, write);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    WriteFileAtomically(path, contentOf(bytes));
}

void WriteLinesFile(const std::string& path, const Lines& lines) { WriteFileAtomically(path, JoinLines(lines)); }

}  // namespace zelmora::base

#include "base/Temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "base/SameFile.h"

namespace zelmora::base {
namespace {

constexpr std::string_view temporaryPrefix = ".zelmora-";
constexpr std::size_t randomPartLength = 8;
constexpr int creationAttempts = 100;
constexpr std::string_view earlierInfix = ".tmp";
constexpr std::size_t earlierMkstempLength = 6;
constexpr std::size_t earlierLongestSuffix = 9;
constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::string randomPart() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string part(randomPartLength, ' ');
    for (char& c : part) c = letters[pick(generator)];
    return part;
}

// ".name.tmp" followed by mkstemp's six characters, or by up to nine digits.
bool isEarlierTemporaryOf(std::string_view entry, std::string_view prefix) {
    if (entry.substr(0, prefix.size()) != prefix) return false;
    const std::string_view suffix = entry.substr(prefix.size());
    if (suffix.empty() || suffix.size() > earlierLongestSuffix) return false;
    bool digitsOnly = true;
    for (const char c : suffix) {
        if (!isLetterOrDigit(c)) return false;
        digitsOnly = digitsOnly && c >= '0' && c <= '9';
    }
    return digitsOnly || suffix.size() == earlierMkstempLength;
}

// Taken only when its writer is gone; the name is checked again under the lock, since the writer
// may have renamed it into place in between.
void removeIfNobodyHoldsIt(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened {};
    struct stat named {};
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid() &&
        flock(fd, LOCK_EX | LOCK_NB) == 0 && lstat(path.c_str(), &named) == 0 && SameFileStatus(opened, named)) {
        unlink(path.c_str());
    }
    close(fd);
}

}  // namespace

bool IsTemporaryName(std::string_view entry) {
    if (entry.size() != temporaryPrefix.size() + randomPartLength) return false;
    if (entry.substr(0, temporaryPrefix.size()) != temporaryPrefix) return false;
    for (const char c : entry.substr(temporaryPrefix.size()))
        if (!isLetterOrDigit(c)) return false;
    return true;
}

LockedTemporary MakeLockedTemporary(const std::string& folder, mode_t mode) {
    for (int attempt = 0; attempt < creationAttempts; ++attempt) {
        std::string path = folder + "/" + std::string(temporaryPrefix) + randomPart();
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return {};
        // A sweep may have taken the file between its making and the lock; then it has no name.
        // Where the file system has no locks the temporary goes unlocked, and no sweep takes it.
        struct stat status {};
        if (flock(fd, LOCK_EX) == 0 && fstat(fd, &status) == 0 && status.st_nlink == 0) {
            close(fd);
            continue;
        }
        return {fd, std::move(path)};
    }
    errno = EEXIST;
    return {};
}

void SweepStaleTemporaries(const std::string& folder, const std::string& targetName) {
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) return;
    const std::string earlierPrefix = "." + targetName + std::string(earlierInfix);
    while (const dirent* entry = readdir(listing)) {
        if (IsTemporaryName(entry->d_name) || isEarlierTemporaryOf(entry->d_name, earlierPrefix))
            removeIfNobodyHoldsIt(folder + "/" + entry->d_name);
    }
    closedir(listing);
}

}  // namespace zelmora::base

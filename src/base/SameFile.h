// Whether paths name one file, and the first pair of a command's files that do. A command that
// writes two files into one, or over the file it read, loses one of them without a word; this
// is checked before anything is written.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

namespace zelmora::base {

// The same device and inode where both files exist; else the same absolute path, normalised
// ("./a/../b" is "b"), with the folder's links followed as far as they exist.
bool SameFile(const std::string& first, const std::string& second);

// Whether two looks at files saw the same one.
inline bool SameFileStatus(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A file a command names, with what names it ("--rtf", "the sheet").
struct NamedFile {
    std::string role;
    std::string path;
    bool mayReplaceInput = false;  // saving a document over the file it was read from
};

struct FileClash {
    NamedFile first, second;
    bool secondIsTheInput = false;
};

// The first output naming the input (unless it may replace it), or the first two outputs
// naming the same file. Devices
// and pipes (/dev/null, /dev/stdout) are written through, never replaced, so they are let be.
std::optional<FileClash> FirstFileClash(const std::vector<NamedFile>& outputs,
                                        const std::optional<NamedFile>& input = std::nullopt);

}  // namespace zelmora::base

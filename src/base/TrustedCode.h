// The one rule for code this program runs or loads (the HTTP module, the tool's PDF helper): it
// comes only from a file no other user could have put there. The file is opened once, without
// following a link at its name, and judged by what was opened; that open file is then what is
// loaded or run, so neither the dynamic loader's search nor a file swapped in after the check
// can take its place.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace zelmora::base {

// Why a file is no code this program may run or load.
enum class CodeRefusal {
    None,
    Missing,               // no such file, or its folder cannot be opened
    Link,                  // a link stands at its name, wherever it leads
    NotAFile,              // a folder, device, FIFO or socket
    FileOfAnotherUser,     // owned by neither root nor the user
    FileOthersMayWrite,    // its group or all users may write it
    FolderOfAnotherUser,   // a folder on its path is owned by neither root nor the user
    FolderOthersMayWrite,  // its folder may be written by others (sticky or not), or one above it (not sticky)
};

// A file opened and checked as code for one user: owned by root or by that user and written by
// its owner alone, in a folder that, like every folder above it, is the same. Links among the
// folders are followed and the folders reached are judged; a link at the file's own name is
// refused even when it leads to a file that would pass, since what is loaded must be the file
// named. The file stays open, so what was judged is what is used.
class CodeFile {
public:
    CodeFile(const std::filesystem::path& file, uid_t user);
    ~CodeFile();
    CodeFile(const CodeFile&) = delete;
    CodeFile& operator=(const CodeFile&) = delete;

    bool Trusted() const { return refusal_ == CodeRefusal::None; }
    CodeRefusal Refusal() const { return refusal_; }
    // The folder a folder refusal is about, as the file system spells it; else empty.
    const std::filesystem::path& RefusedFolder() const { return refusedFolder_; }

    // The library in the file with every symbol bound at once (nothing fails later, in the
    // middle of a request); nullptr when the file was refused or the loader failed. Loaded
    // through the open file, so the loader searches no folder and tries no other name.
    void* Load() const;
    // Replaces this process by the program in the file, run with argv; returns the system's
    // error when the file was refused (EACCES) or could not be run.
    int Run(char** argv) const;

private:
    CodeRefusal refusal_ = CodeRefusal::Missing;
    std::filesystem::path refusedFolder_;
    int descriptor_ = -1;
};

}  // namespace zelmora::base

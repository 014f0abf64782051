/*
 * Cuts raw input into texts and gives the process one folder of its own for files.
 * WriteWorkingFile goes through WorkingFolder, so whichever is called first creates the folder. A
 * static object owns it and deletes it at normal exit.
 */
#include "FuzzSupport.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace zelmora::fuzz {
namespace fs = std::filesystem;

std::vector<std::string> SplitAtNul(const std::uint8_t* data, std::size_t size) {
    // Starting with one part gives one more part than there are NULs: "a", NUL, NUL, "b" yields
    // "a", "" and "b", and empty input one empty part.
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(data[i]);
        }
    }
    return parts;
}

std::string PartOr(const std::vector<std::string>& parts, std::size_t index) {
    return index < parts.size() ? parts[index] : std::string();
}

namespace {

// Every input writes files; in memory that costs little even when the disk is busy.
fs::path temporaryFolder() {
    std::error_code ec;
    // With the error code, a missing /dev/shm means false instead of an exception.
    if (std::getenv("TMPDIR") == nullptr && fs::is_directory("/dev/shm", ec)) return "/dev/shm";
    return fs::temp_directory_path();
}

struct OwnFolder {
    OwnFolder() {
        std::string pattern = (temporaryFolder() / "zelmora-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern then holds the real name.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a working folder");
        path = pattern;
    }
    ~OwnFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

}  // namespace

const fs::path& WorkingFolder() {
    static const OwnFolder folder;
    return folder.path;
}

void WriteWorkingFile(const std::string& name, std::string_view bytes) {
    // A subfolder in name must already exist; opening a stream creates none.
    std::ofstream out(WorkingFolder() / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Fail(const char* what) {
    std::fprintf(stderr, "fuzz expectation broken: %s\n", what);
    std::abort();
}

}  // namespace zelmora::fuzz

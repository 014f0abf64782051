// The last step of a save failing: close() of the new file reports an error after the rename.
// This test program's own close() stands in for the C library's and fails for the one file the
// test names, so the writer meets the failure exactly where a file system would give it.
#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "base/TextLines.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace {

// The file whose closing fails with EIO; empty: none.
std::string& failingClose() {
    static std::string path;
    return path;
}

bool namesFailingFile(int fd) {
    if (failingClose().empty()) return false;
    char link[PATH_MAX];
    const std::string name = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t size = readlink(name.c_str(), link, sizeof link);
    return size > 0 && std::string(link, static_cast<std::size_t>(size)) == failingClose();
}

}  // namespace

extern "C" int close(int fd) {
    const bool fails = namesFailingFile(fd);
    const long closed = syscall(SYS_close, fd);
    if (!fails || closed != 0) return static_cast<int>(closed);
    errno = EIO;
    return -1;
}

namespace zelmora::base {
namespace {

namespace fs = std::filesystem;

class FileWriterCloseTest : public support::ScratchFolderTest {
protected:
    void TearDown() override { failingClose().clear(); }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The file was replaced: the message says so instead of "cannot write", and no temporary stays.
TEST_F(FileWriterCloseTest, ACloseThatFailsAfterTheRenameSaysTheFileWasWritten) {
    const std::string path = fs::canonical(Folder()).string() + "/doc.zlr_sqr";
    WriteFileAtomically(path, "old");
    failingClose() = path;
    try {
        WriteFileAtomically(path, "new");
        FAIL() << "the failed close went unsaid";
    } catch (const FileError& error) {
        ASSERT_TRUE(error.Problem());
        EXPECT_EQ(error.Problem()->kind, FileProblem::Kind::WrittenButNotClosed) << error.what();
        EXPECT_EQ(error.Problem()->systemError, EIO);
        EXPECT_EQ(std::string(error.what()).find("Cannot write"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("has been written"), std::string::npos) << error.what();
    }
    failingClose().clear();
    EXPECT_EQ(support::BytesOrMissing(path), "new");
    EXPECT_EQ(Entries(), std::vector<std::string>{"doc.zlr_sqr"});
}

}  // namespace
}  // namespace zelmora::base

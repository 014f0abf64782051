// Code is run or loaded only from a file no other user could have put there: the file and every
// folder it really lies in belong to root or the user and only their owner may write them; a
// link at the file's name is refused wherever it leads.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "base/TrustedCode.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::base {
namespace {

namespace fs = std::filesystem;
using fs::perms;

constexpr uid_t nobody = 65534;
constexpr perms ownerOnly =
    perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;

class TrustedCodeTest : public ::testing::Test {
protected:
    fs::path Make(const fs::path& relative) {
        const fs::path file = Folder() / relative;
        fs::create_directories(file.parent_path());
        support::WriteBytes(file.string(), "code");
        fs::permissions(file, perms::owner_all);
        return file;
    }
    const fs::path& Folder() const { return folder_.Path(); }

private:
    support::ScratchFolder folder_{support::ScratchFolder::Place::Private};
};

struct TrustRow {
    const char* name;
    perms folder;
    perms file;
    CodeRefusal refusal;
};

class CodeTrust : public TrustedCodeTest, public ::testing::WithParamInterface<TrustRow> {};

TEST_P(CodeTrust, OnlyItsOwnerMayWriteTheFileAndEveryFolderOnItsPath) {
    const fs::path code = Make("runtime/zelmora-sqrt-cli-pdf");
    fs::permissions(code, GetParam().file);
    fs::permissions(code.parent_path(), GetParam().folder);
    const CodeFile checked(code, geteuid());
    EXPECT_EQ(checked.Refusal(), GetParam().refusal);
    const bool aboutTheFolder = GetParam().refusal == CodeRefusal::FolderOthersMayWrite;
    EXPECT_EQ(checked.RefusedFolder(), aboutTheFolder ? fs::canonical(code.parent_path()) : fs::path());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CodeTrust,
    ::testing::Values(TrustRow{"OwnersAlone", ownerOnly, perms::owner_read | perms::owner_exec, CodeRefusal::None},
                      TrustRow{"FileWritableByAll", ownerOnly, perms::all, CodeRefusal::FileOthersMayWrite},
                      TrustRow{"FileWritableByTheGroup", ownerOnly, perms::owner_all | perms::group_write,
                               CodeRefusal::FileOthersMayWrite},
                      TrustRow{"FolderWritableByAll", perms::all, perms::owner_all, CodeRefusal::FolderOthersMayWrite},
                      TrustRow{"FolderWritableByTheGroup", ownerOnly | perms::group_write, perms::owner_all,
                               CodeRefusal::FolderOthersMayWrite},
                      // Anyone may add names to a sticky folder: a haswell folder beside a module, a missing helper.
                      TrustRow{"StickyFolderWritableByAll", perms::all | perms::sticky_bit, perms::owner_all,
                               CodeRefusal::FolderOthersMayWrite}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrustedCodeTest, AFolderOpenToAllHigherUpIsRefusedAndNamed) {
    const fs::path code = Make("shared/runtime/zelmora-sqrt-http.so");
    fs::permissions(Folder() / "shared", perms::all);
    const CodeFile checked(code, geteuid());
    EXPECT_EQ(checked.Refusal(), CodeRefusal::FolderOthersMayWrite);
    EXPECT_EQ(checked.RefusedFolder(), fs::canonical(Folder() / "shared"));
}

// No one but its owner may move the folder below a sticky one, so a sticky folder higher up
// leaves the code as it was checked.
TEST_F(TrustedCodeTest, AStickyFolderHigherUpIsNoRisk) {
    const fs::path code = Make("shared/runtime/zelmora-sqrt-http.so");
    fs::permissions(Folder() / "shared", perms::all | perms::sticky_bit);
    EXPECT_TRUE(CodeFile(code, geteuid()).Trusted());
    fs::permissions(code.parent_path(), perms::all | perms::sticky_bit);
    EXPECT_EQ(CodeFile(code, geteuid()).Refusal(), CodeRefusal::FolderOthersMayWrite);
}

TEST_F(TrustedCodeTest, TheSystemsTemporaryFolderHoldsNoCodeButMayHoldItsFolder) {
    struct stat temporary {};
    ASSERT_EQ(stat(fs::temp_directory_path().c_str(), &temporary), 0);
    if ((temporary.st_mode & S_IWOTH) == 0) GTEST_SKIP() << "this temporary folder is not open to all";
    const support::ScratchFolder shared;
    const fs::path code = shared.Path() / "zelmora-sqrt-http.so";
    support::WriteBytes(code.string(), "code");
    fs::permissions(code, perms::owner_all);
    EXPECT_TRUE(CodeFile(code, geteuid()).Trusted()) << "a private folder in " << fs::temp_directory_path();
    const fs::path loose = fs::temp_directory_path() / ("zelmora-code-" + std::to_string(getpid()) + ".so");
    support::WriteBytes(loose.string(), "code");
    fs::permissions(loose, perms::owner_all);
    EXPECT_EQ(CodeFile(loose, geteuid()).Refusal(), CodeRefusal::FolderOthersMayWrite);
    fs::remove(loose);
}

// Even a link to a file that would pass: the loader must get the file that was named.
TEST_F(TrustedCodeTest, ALinkAtItsNameIsRefusedWhereverItLeads) {
    const fs::path real = Make("lib/zelmora-sqrt-http.so");
    ASSERT_TRUE(CodeFile(real, geteuid()).Trusted());
    fs::create_directories(Folder() / "runtime");
    fs::create_symlink(real, Folder() / "runtime/zelmora-sqrt-http.so");
    EXPECT_EQ(CodeFile(Folder() / "runtime/zelmora-sqrt-http.so", geteuid()).Refusal(), CodeRefusal::Link);
}

// A link among the folders leads to the folders judged: those the file really lies in.
TEST_F(TrustedCodeTest, ALinkedFolderIsJudgedByTheFolderItLeadsTo) {
    Make("install/runtime/zelmora-sqrt-http.so");
    fs::create_symlink(Folder() / "install/runtime", Folder() / "runtime");
    EXPECT_TRUE(CodeFile(Folder() / "runtime/zelmora-sqrt-http.so", geteuid()).Trusted());

    fs::permissions(Folder() / "install", perms::all);
    const CodeFile checked(Folder() / "runtime/zelmora-sqrt-http.so", geteuid());
    EXPECT_EQ(checked.Refusal(), CodeRefusal::FolderOthersMayWrite);
    EXPECT_EQ(checked.RefusedFolder(), fs::canonical(Folder() / "install"));
}

TEST_F(TrustedCodeTest, AFileOrAFolderOfAnotherUserIsRefused) {
    const fs::path code = Make("runtime/zelmora-sqrt-cli-pdf");
    if (geteuid() != 0) {
        EXPECT_EQ(CodeFile(code, geteuid() + 1).Refusal(), CodeRefusal::FileOfAnotherUser);
        return;
    }
    ASSERT_EQ(chown(code.c_str(), nobody, nobody), 0);
    EXPECT_EQ(CodeFile(code, 0).Refusal(), CodeRefusal::FileOfAnotherUser);
    EXPECT_TRUE(CodeFile(code, nobody).Trusted()) << "the user's own file, in root's folders";

    ASSERT_EQ(chown(code.c_str(), 0, 0), 0);
    ASSERT_EQ(chown(code.parent_path().c_str(), nobody, nobody), 0);
    const CodeFile checked(code, 0);
    EXPECT_EQ(checked.Refusal(), CodeRefusal::FolderOfAnotherUser);
    EXPECT_EQ(checked.RefusedFolder(), fs::canonical(code.parent_path()));
}

TEST_F(TrustedCodeTest, NothingButARegularFileIsCode) {
    EXPECT_EQ(CodeFile(Folder() / "missing.so", geteuid()).Refusal(), CodeRefusal::Missing);
    EXPECT_EQ(CodeFile(Folder() / "no-folder/x.so", geteuid()).Refusal(), CodeRefusal::Missing);
    fs::create_directory(Folder() / "folder.so");
    EXPECT_EQ(CodeFile(Folder() / "folder.so", geteuid()).Refusal(), CodeRefusal::NotAFile);
    // Checked without being opened for reading, so a FIFO nobody writes to does not block.
    ASSERT_EQ(mkfifo((Folder() / "fifo.so").c_str(), 0700), 0);
    EXPECT_EQ(CodeFile(Folder() / "fifo.so", geteuid()).Refusal(), CodeRefusal::NotAFile);
}

// The program runs from the checked file; a refused one is never started.
TEST_F(TrustedCodeTest, RunStartsOnlyAFileThatPassed) {
    const fs::path program = Folder() / "false";
    fs::copy_file("/usr/bin/false", program);
    fs::permissions(program, perms::owner_all);
    const auto statusOfRun = [&program] {
        const pid_t child = fork();
        if (child == 0) {
            char name[] = "false";
            char* argv[] = {name, nullptr};
            const int error = CodeFile(program, geteuid()).Run(argv);
            _exit(error == EACCES ? 13 : 99);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(statusOfRun(), 1) << "false itself ran";
    fs::permissions(program, perms::all);
    EXPECT_EQ(statusOfRun(), 13) << "refused, not run";
}

}  // namespace
}  // namespace zelmora::base

// The tool's PDF files (--pdf, --sheet, --key) go through the program's one file writer: what
// another user planted at the name, a device, a pipe, someone else's file, a failed sync, a
// file size limit and a full disk, each through the real tool.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::cli::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t nobody = 65534;
constexpr int childCannotSetUp = 77;

struct PdfTarget {
    const char* name;
    std::string arguments;  // FILE stands for the target
};

std::ostream& operator<<(std::ostream& out, const PdfTarget& target) { return out << target.name; }

const std::vector<PdfTarget> pdfTargets = {
    {"Pdf", "2 --pdf FILE"},
    {"Sheet", "--exercises 2 --seed 5 --sheet FILE --key other-key.pdf"},
    {"Key", "--exercises 2 --seed 5 --sheet other-sheet.pdf --key FILE"},
};

// Runs `work` in a child that first calls `prepare`; the child's exit status, or
// childCannotSetUp when prepare failed.
int inChild(const std::function<bool()>& prepare, const std::function<int()>& work) {
    const pid_t child = fork();
    if (child == 0) _exit(prepare() ? work() : childCannotSetUp);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool becomeNobody() { return setgid(nobody) == 0 && setuid(nobody) == 0; }

// fsync and fdatasync fail with EIO from now on, in this process and what it starts, as on a
// disk that has gone bad.
bool failSyncs() {
#if defined(__x86_64__)
    constexpr std::uint32_t arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr std::uint32_t arch = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fsync, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fdatasync, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

class PdfSafetyCliTest : public ::testing::TestWithParam<PdfTarget> {
protected:
    struct Run {
        int status;
        std::string err;
    };

    // The tool in the test's folder through the shell, PDF arguments with FILE as target; it
    // is stopped after a minute, so a write that waits for ever fails the test instead of
    // holding it.
    Run Tool(const std::string& target, const std::string& before = "") {
        std::string arguments = GetParam().arguments;
        arguments.replace(arguments.find("FILE"), 4, target);
        const std::string command = "cd '" + dir_.string() + "' && { " + before +
                                    " env -u LC_ALL -u LC_MESSAGES -u LANG timeout 60 '" ZELMORA_CLI "' " + arguments +
                                    " ; } >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Bytes("err.txt")};
    }
    std::string Bytes(const std::string& name) const { return support::BytesOrMissing((dir_ / name).string()); }
    // What the folder holds besides the tool's output and the other PDF of a sheet.
    std::vector<std::string> Entries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name != "out.txt" && name != "err.txt" && !name.starts_with("other-")) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // S: a folder everybody may write, with the sticky bit, as /tmp.
    fs::path SharedFolder() {
        fs::permissions(dir_, fs::perms::all);
        fs::create_directory(dir_ / "S");
        fs::permissions(dir_ / "S", fs::perms::all | fs::perms::sticky_bit);
        return dir_ / "S";
    }
    static struct stat StatusOf(const fs::path& path) {
        struct stat status {};
        lstat(path.c_str(), &status);
        return status;
    }

    support::ScratchFolder folder_;
    const fs::path dir_ = folder_.Path();
};

TEST_P(PdfSafetyCliTest, ALinkAnotherUserPlantedInAStickyFolderIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can plant a link as nobody";
    const fs::path shared = SharedFolder();
    support::WriteBytes((dir_ / "important.txt").string(), "keep me");
    const int planted = inChild(becomeNobody, [&] {
        return symlink((dir_ / "important.txt").c_str(), (shared / "out.pdf").c_str()) == 0 ? 0 : 1;
    });
    if (planted != 0) GTEST_SKIP() << "nobody could not plant the link";

    const Run run = Tool("S/out.pdf");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
    EXPECT_EQ(Bytes("important.txt"), "keep me");
    EXPECT_TRUE(fs::is_symlink(shared / "out.pdf"));
}

// A copy of /dev/null: written through, still a device afterwards.
TEST_P(PdfSafetyCliTest, ADeviceIsWrittenInPlaceAndStaysADevice) {
    if (mknod((dir_ / "null.pdf").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "no device node can be made here";
    const Run run = Tool("null.pdf");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_character_file(dir_ / "null.pdf"));
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"null.pdf"});
}

TEST_P(PdfSafetyCliTest, APipeNobodyReadsIsRefusedAtOnce) {
    ASSERT_EQ(mkfifo((dir_ / "pipe.pdf").c_str(), 0600), 0);
    const Run run = Tool("pipe.pdf");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("it is a pipe that no program is reading"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe.pdf"));
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"pipe.pdf"});
}

// The reader is there before the tool starts and reads all along.
TEST_P(PdfSafetyCliTest, APipeWithAReaderGetsThePdf) {
    ASSERT_EQ(mkfifo((dir_ / "pipe.pdf").c_str(), 0600), 0);
    const int reader = open((dir_ / "pipe.pdf").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    auto read = std::async(std::launch::async, [reader] {
        std::string bytes;
        char buffer[65536];
        for (pollfd ready{reader, POLLIN, 0}; poll(&ready, 1, -1) > 0;) {
            const ssize_t got = ::read(reader, buffer, sizeof buffer);
            if (got <= 0) break;  // the writer has closed its end
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        return bytes;
    });
    const Run run = Tool("pipe.pdf");
    // Should the tool never have opened the pipe, a writer that comes and goes ends the reading.
    const int writer = open((dir_ / "pipe.pdf").c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
    const std::string pdf = read.get();
    close(reader);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(pdf.starts_with("%PDF-")) << pdf.substr(0, 16);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe.pdf"));
}

// nobody's PDF in a sticky folder, replaced by root, stays nobody's.
TEST_P(PdfSafetyCliTest, AnotherUsersFileInAStickyFolderKeepsItsOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can write a file of nobody's";
    const fs::path shared = SharedFolder();
    const int made = inChild(becomeNobody, [&] {
        const int fd = open((shared / "theirs.pdf").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        return fd >= 0 && write(fd, "old", 3) == 3 && close(fd) == 0 ? 0 : 1;
    });
    if (made != 0) GTEST_SKIP() << "nobody could not make a file";

    const Run run = Tool("S/theirs.pdf");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Bytes("S/theirs.pdf").starts_with("%PDF-"));
    EXPECT_EQ(StatusOf(shared / "theirs.pdf").st_uid, nobody);
    EXPECT_EQ(StatusOf(shared / "theirs.pdf").st_gid, nobody);
    EXPECT_EQ(Entries(shared), std::vector<std::string>{"theirs.pdf"});
}

// What a killed run left beside the PDF goes at the next one; a file of the user's that only
// looks like it stays.
TEST_P(PdfSafetyCliTest, ATemporaryAKilledRunLeftIsSwept) {
    support::WriteBytes((dir_ / ".zelmora-Ab3dEf12").string(), "%PDF-1.4 half");
    support::WriteBytes((dir_ / ".zelmora-notes").string(), "mine");
    const Run run = Tool("out.pdf");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Entries(dir_), (std::vector<std::string>{".zelmora-notes", "out.pdf"}));
}

// The disk reports that the new file cannot be flushed: the old PDF stays, the failure is said.
// (With the key as target, the sheet before it meets the failure first.)
TEST_P(PdfSafetyCliTest, AFailedSyncKeepsTheOldFile) {
    support::WriteBytes((dir_ / "old.pdf").string(), "old pdf");
    const int status = inChild(failSyncs, [&] {
        const Run run = Tool("old.pdf");
        return run.status == 1 && run.err.find("\": Input/output error") != std::string::npos ? 0 : 1;
    });
    if (status == childCannotSetUp) GTEST_SKIP() << "no seccomp filter can be set here";
    EXPECT_EQ(status, 0) << Bytes("err.txt");
    EXPECT_EQ(Bytes("old.pdf"), "old pdf");
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"old.pdf"});
}

TEST_P(PdfSafetyCliTest, AFileSizeLimitIsSaidAsSuch) {
    const Run run = Tool("big.pdf", "ulimit -f 4;");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("\": File too large"), std::string::npos) << run.err;
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{});
}

// A tiny file system of its own, filled up, in a mount namespace of a child.
TEST_P(PdfSafetyCliTest, AFullDiskIsSaidAsSuch) {
    const fs::path disk = dir_ / "disk";
    fs::create_directory(disk);
    const auto mountFullDisk = [&] {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
            return false;
        const int fd = open((disk / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string chunk(4096, 'f');
        while (fd >= 0 && write(fd, chunk.data(), chunk.size()) > 0) {}
        while (fd >= 0 && write(fd, chunk.data(), 1) > 0) {}
        return fd >= 0 && close(fd) == 0;
    };
    const int status = inChild(mountFullDisk, [&] {
        const Run run = Tool("disk/full.pdf");
        const bool said = run.status == 1 && run.err.find("full.pdf\": No space left on device") != std::string::npos;
        return said && Entries(disk) == std::vector<std::string>{"filler"} ? 0 : 1;
    });
    if (status == childCannotSetUp) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(status, 0) << Bytes("err.txt");
}

INSTANTIATE_TEST_SUITE_P(Targets, PdfSafetyCliTest, ::testing::ValuesIn(pdfTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::cli::test

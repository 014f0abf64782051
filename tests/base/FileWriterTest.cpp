// The program's one file writer on real files: links, permissions, devices, pipes, stale
// temporaries, and writes that fail (a read-only folder, a full device) keeping the old bytes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "base/TextLines.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::base {
namespace {

namespace fs = std::filesystem;

// What is waiting in an open pipe, up to its end or to what has not come yet.
std::string BytesOfDescriptor(int fd) {
    std::string bytes;
    char buffer[256];
    // read gives 0 once the writing end is closed and -1 when a non-blocking descriptor has
    // nothing more for now; both end the loop. On a blocking descriptor whose writer stays open it
    // would wait.
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(got));
    return bytes;
}

// Prepares its files with the writer under test and reads the outcome back by other means. The
// folder keeps the mode it was given, so tests that send in another user open or lock it
// themselves.
class FileWriterTest : public support::ScratchFolderTest {
protected:
    static std::string BytesOf(const std::string& path) { return support::BytesOrMissing(path); }
    // fs::status follows links, so a link's name gives the permissions of its target.
    static fs::perms PermissionsOf(const std::string& path) { return fs::status(path).permissions() & fs::perms::mask; }
    // The names in the folder, sorted.
    std::vector<std::string> Entries() const {
        // Lists one level only: a subfolder appears as a name, its contents do not.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Permissions are set after the write, so the umask has no say in them. A subfolder in the
    // name must exist already.
    void Make(const std::string& name, const std::string& bytes, fs::perms permissions) {
        WriteFileAtomically(PathOf(name), bytes);
        fs::permissions(PathOf(name), permissions);
    }

    const fs::path folder_ = Folder();
};

TEST_F(FileWriterTest, SavingThroughALinkReplacesTheFileItPointsToAndKeepsTheLink) {
    fs::create_directories(folder_ / "real");
    // Mode 0600 is not what a new file gets under a usual umask of 022, which would be 0644, so
    // the check below can tell kept permissions from fresh ones.
    Make("real/doc.zlr_sqr", "old\r\n", fs::perms::owner_read | fs::perms::owner_write);
    // The target is relative and counts from the link's own folder, not from the directory the
    // tests run in.
    fs::create_symlink("real/doc.zlr_sqr", folder_ / "relative");
    // Two hops: chain leads by a full path to relative, which leads to real/doc.zlr_sqr. A writer
    // that resolved only the first would replace the second link with a file.
    fs::create_symlink(folder_ / "relative", folder_ / "chain");

    WriteFileAtomically(PathOf("chain"), "new\r\n");

    EXPECT_TRUE(fs::is_symlink(folder_ / "chain"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "relative"));
    EXPECT_EQ(fs::read_symlink(folder_ / "relative"), fs::path("real/doc.zlr_sqr"));
    EXPECT_EQ(BytesOf(PathOf("real/doc.zlr_sqr")), "new\r\n");
    EXPECT_EQ(PermissionsOf(PathOf("real/doc.zlr_sqr")), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"chain", "real", "relative"}));
}

TEST_F(FileWriterTest, ALinkToAFileNotYetThereCreatesThatFile) {
    // The link dangles, so its target has to be worked out by name beside the link, as there is no
    // file to ask.
    fs::create_symlink("later.html", folder_ / "page.html");
    WriteFileAtomically(PathOf("page.html"), "<html>");
    EXPECT_TRUE(fs::is_symlink(folder_ / "page.html"));
    EXPECT_EQ(BytesOf(PathOf("later.html")), "<html>");
}

TEST_F(FileWriterTest, AReplacedFileKeepsItsPermissionsAndANewOneFollowsTheUmask) {
    Make("private.zlr_sqr", "1\r\n1\r\n\r\n", fs::perms::owner_read | fs::perms::owner_write);
    // Mode 0744 has an execute bit, which a file created from 0666 would lack whatever the umask.
    Make("shared.zlr_sqr", "1\r\n1\r\n\r\n", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    WriteFileAtomically(PathOf("private.zlr_sqr"), "2\r\n");
    WriteFileAtomically(PathOf("shared.zlr_sqr"), "2\r\n");
    EXPECT_EQ(PermissionsOf(PathOf("private.zlr_sqr")), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(PermissionsOf(PathOf("shared.zlr_sqr")),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);

    // A new file gets 0666 without the bits of 027, which is 0640: read and write for the owner,
    // read for the group, nothing for others.
    const mode_t mask = umask(027);
    WriteFileAtomically(PathOf("fresh.zlr_sqr"), "3\r\n");
    // Put back before the expectation, as the umask is shared by the process and would reach the
    // tests that follow.
    umask(mask);
    EXPECT_EQ(PermissionsOf(PathOf("fresh.zlr_sqr")),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FileWriterTest, DevicesAreWrittenInPlaceNeverReplaced) {
    // Run as root, a rename over this name would turn the device into a regular file for the whole
    // system.
    WriteFileAtomically("/dev/null", "nothing kept\r\n");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    try {
        // This device can be opened, but each write fails with ENOSPC, so the error shows only
        // once bytes are really pushed out.
        WriteFileAtomically("/dev/full", "no room\r\n");
        FAIL() << "a full device took the bytes";
    } catch (const FileError& error) {
        // The message must carry both the path and the system's own reason.
        EXPECT_NE(std::string(error.what()).find("/dev/full"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(std::strerror(ENOSPC)), std::string::npos) << error.what();
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// The reader is there before the write (opened without waiting for a writer); the bytes fit
// the pipe, so nothing has to run beside the write.
TEST_F(FileWriterTest, APipeGetsTheBytesAndStaysAPipe) {
    ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0600), 0);
    const int reader = open(PathOf("pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    WriteFileAtomically(PathOf("pipe"), "through\r\n");
    EXPECT_EQ(BytesOfDescriptor(reader), "through\r\n");
    close(reader);
    EXPECT_TRUE(fs::is_fifo(folder_ / "pipe"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"pipe"});
}

// More than a pipe holds: the write waits for the reader, as a shell's does.
TEST_F(FileWriterTest, APipeTakesMoreThanItHoldsWhileItsReaderReads) {
    ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0600), 0);
    const int reader = open(PathOf("pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // 1 << 20 is 1,048,576 bytes, against 65,536 that a Linux pipe holds by default.
    const std::string bytes(1 << 20, 'p');
    // Runs on a thread of its own, because the write cannot finish until the loop below has
    // emptied the pipe many times.
    auto written = std::async(std::launch::async, [&] { WriteFileAtomically(PathOf("pipe"), bytes); });
    std::string read;
    char buffer[65536];
    while (read.size() < bytes.size()) {
        // Waits without a time limit for bytes or for the writer to hang up, so the loop does not
        // spin on a non-blocking descriptor.
        pollfd ready{reader, POLLIN, 0};
        ASSERT_GT(poll(&ready, 1, -1), 0);
        // The leading :: is needed, since the local string read hides the function.
        const ssize_t got = ::read(reader, buffer, sizeof buffer);
        if (got > 0) read.append(buffer, static_cast<std::size_t>(got));
        // A read of 0 means only that no writer has the pipe open now. The loop gives up early
        // only when the save has ended as well; the size check then reports what is missing.
        if (got == 0 && written.wait_for(std::chrono::seconds(0)) == std::future_status::ready) break;
    }
    // Rethrows here a FileError from the other thread, which would otherwise go unnoticed.
    written.get();
    close(reader);
    EXPECT_EQ(read.size(), bytes.size());
}

// Nobody reads the pipe: the write would wait for ever, so it is refused at once and says why.
TEST_F(FileWriterTest, APipeThatNoProgramReadsIsRefusedAtOnce) {
    ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0600), 0);
    try {
        WriteFileAtomically(PathOf("pipe"), "nobody reads\r\n");
        FAIL() << "a pipe without a reader took the bytes";
    } catch (const FileError& error) {
        ASSERT_TRUE(error.Problem());
        EXPECT_EQ(error.Problem()->reason, FileProblem::Reason::NoReader) << error.what();
        EXPECT_NE(std::string(error.what()).find("no program is reading"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(fs::is_fifo(folder_ / "pipe"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"pipe"});
}

// As `--rtf /dev/stdout` does when standard output is a pipe.
TEST_F(FileWriterTest, AnOpenPipeIsWrittenThroughItsDescriptorsName) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    WriteFileAtomically("/dev/fd/" + std::to_string(ends[1]), "through the descriptor");
    close(ends[1]);
    std::string read(64, '\0');
    // A failed read gives -1, which as an unsigned size would be enormous; max turns it into 0, so
    // the test fails on the comparison instead. The 22 bytes fit the 64 of the string.
    read.resize(static_cast<std::size_t>(std::max<ssize_t>(0, ::read(ends[0], read.data(), read.size()))));
    close(ends[0]);
    EXPECT_EQ(read, "through the descriptor");
}

TEST_F(FileWriterTest, AStaleTemporaryOfOursIsRemovedAtTheNextSave) {
    Make("doc.zlr_sqr", "old", fs::perms::owner_read | fs::perms::owner_write);
    // Two of these six go: the one ending in Ab3dEf and the one ending in digits only. The others
    // each miss the pattern: a hyphen, seven letters, another file's name, no leading dot.
    for (const char* name : {".doc.zlr_sqr.tmpAb3dEf", ".doc.zlr_sqr.tmp123456789", ".doc.zlr_sqr.tmp-mine",
                             ".doc.zlr_sqr.tmpABCDEFG", ".other.tmpAb3dEf", "doc.zlr_sqr.tmpAb3dEf"}) {
        WriteFileAtomically(PathOf(name), "left over");
    }
    WriteFileAtomically(PathOf("doc.zlr_sqr"), "new");
    EXPECT_EQ(Entries(), (std::vector<std::string>{".doc.zlr_sqr.tmp-mine", ".doc.zlr_sqr.tmpABCDEFG",
                                                   ".other.tmpAb3dEf", "doc.zlr_sqr", "doc.zlr_sqr.tmpAb3dEf"}));
    EXPECT_EQ(BytesOf(PathOf("doc.zlr_sqr")), "new");
}

// A torn file is worse than a refused save: a writable file in a folder that takes no temporary
// keeps its old bytes.
TEST_F(FileWriterTest, InAReadOnlyFolderEveryWriteIsRefusedAndTheOldBytesStay) {
    fs::permissions(folder_, fs::perms::all);
    Make("writable.zlr_sqr", "old writable", fs::perms::all);
    Make("locked.zlr_sqr", "old locked", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Mode 0755: nobody may enter and list the folder but not add, rename or remove names, so no
    // temporary can be made beside the file.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    const auto writing = [this](const char* name, const char* bytes) {
        return ExitStatusOfChild(BecomeOrdinaryUser, [this, name, bytes] { WriteFileAtomically(PathOf(name), bytes); });
    };
    // The file itself is open to all, so writing in place would have worked; the refusal is a
    // choice to protect the old bytes.
    EXPECT_EQ(writing("writable.zlr_sqr", "new"), 1);
    EXPECT_EQ(writing("locked.zlr_sqr", "new"), 1);
    EXPECT_EQ(writing("absent.zlr_sqr", "new"), 1);

    EXPECT_EQ(BytesOf(PathOf("writable.zlr_sqr")), "old writable");
    EXPECT_EQ(BytesOf(PathOf("locked.zlr_sqr")), "old locked");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"locked.zlr_sqr", "writable.zlr_sqr"}));
}

TEST_F(FileWriterTest, TheRefusalOfAFileInAReadOnlyFolderSaysTheFileIsLeftAsItWas) {
    fs::permissions(folder_, fs::perms::all);
    Make("writable.zlr_sqr", "old", fs::perms::all);
    // Mode 0505 withholds writing from the folder's owner too, which matters when the tests do not
    // run as root: the child then stays the same user.
    fs::permissions(folder_,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    const int status = ExitStatusOfChild(BecomeOrdinaryUser, [this] {
        try {
            WriteFileAtomically(PathOf("writable.zlr_sqr"), "new");
        } catch (const FileError& error) {
            const bool said = error.Problem() && error.Problem()->reason == FileProblem::Reason::NoTemporary &&
                              std::string(error.what()).find("left as it was") != std::string::npos;
            // The message lives in the child and only a number gets out: 1 for a refusal with the
            // right reason and words, 2 for any other FileError. A write that succeeds ends with
            // 0.
            _exit(said ? 1 : 2);
        }
    });
    EXPECT_EQ(status, 1) << "2: refused without saying why";
}

// A file size limit makes the disk as good as full for the child: its writes stop with EFBIG.
TEST_F(FileWriterTest, AWriteThatRunsOutOfRoomKeepsTheOldBytesAndLeavesNoTemporary) {
    const std::string old(100, 'o');
    Make("doc.zlr_sqr", old, fs::perms::owner_read | fs::perms::owner_write);
    const auto limitFileSize = [] {
        // By default SIGXFSZ kills the process, and the status would be 128 plus the signal's
        // number. Ignored, it lets the write return an error that the writer can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Of the 4096 new bytes at most 512 fit, so the write fails partway and not at its start.
        // The limit is set in the child and leaves the test process alone.
        const rlimit limit{512, 512};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    const std::string tooLong(4096, 'n');
    EXPECT_EQ(ExitStatusOfChild(limitFileSize, [&] { WriteFileAtomically(PathOf("doc.zlr_sqr"), tooLong); }), 1);
    EXPECT_EQ(BytesOf(PathOf("doc.zlr_sqr")), old);
    EXPECT_EQ(Entries(), std::vector<std::string>{"doc.zlr_sqr"});
}

// Fills the file system of `folder` to the last byte it takes.
void FillUp(const std::string& folder) {
    const int fd = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string chunk(4096, 'f');
    // Big chunks fill most of the space and single bytes the rest, each loop ending at the first
    // write that fails. The file stays, as removing it would free the room again.
    while (fd >= 0 && write(fd, chunk.data(), chunk.size()) > 0) {}
    while (fd >= 0 && write(fd, chunk.data(), 1) > 0) {}
    if (fd >= 0) close(fd);
}

// A tiny file system of its own, filled up, in a mount namespace of the child (so nothing stays
// mounted): both the replacing way and the in-place way keep the old bytes.
TEST_F(FileWriterTest, OnAFullFileSystemBothWaysOfWritingKeepTheOldBytes) {
    const std::string disk = PathOf("disk");
    fs::create_directories(disk);
    const std::string old(1000, 'o');
    const auto mountFullDisk = [&] {
        // The order matters: first a mount namespace of its own, then every mount made private so
        // that nothing spreads back, and only then the small disk. Without the rights for this the
        // child reports childCannotSetUp and the test is skipped.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k,mode=0777") != 0)
            return false;
        // Has to follow the mount, or the files would land in the folder underneath and be hidden
        // by it.
        fs::create_directories(disk + "/locked");
        WriteFileAtomically(disk + "/doc.zlr_sqr", old);
        WriteFileAtomically(disk + "/locked/doc.zlr_sqr", old);
        fs::permissions(disk + "/locked/doc.zlr_sqr", fs::perms::all);
        // Mode 0555 lets nobody reach the file, itself open to all, but make no temporary beside
        // it.
        fs::permissions(disk + "/locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                              fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
        FillUp(disk);
        // Comes last because mounting needs root, and the writes must meet the permission bits
        // that root ignores.
        return BecomeOrdinaryUser();
    };
    const int status = ExitStatusOfChild(mountFullDisk, [&] {
        // Adds up faults by their weight, so one status names them: a write that was taken and
        // also lost the old bytes gives 11.
        int wrong = 0;
        for (const std::string& path : {disk + "/doc.zlr_sqr", disk + "/locked/doc.zlr_sqr"}) {
            try {
                // 65,536 bytes are as much as the whole 64k disk, so they cannot fit beside what
                // is already there.
                WriteFileAtomically(path, std::string(64 * 1024, 'n'));
                wrong += 1;
            } catch (const FileError&) {}
            wrong += BytesOf(path) == old ? 0 : 10;
        }
        for (const std::string& folder : {disk, disk + "/locked"}) {
            // A leading dot marks a temporary; none of the files prepared here has one.
            for (const auto& entry : fs::directory_iterator(folder))
                wrong += entry.path().filename().string().starts_with(".") ? 100 : 0;
        }
        _exit(wrong);
    });
    if (status == childCannotSetUp) GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(status, 0) << "1: a write was taken, 10: old bytes lost, 100: a temporary left";
}

}  // namespace
}  // namespace zelmora::base

// The file writer where others share the folder or the file: links planted in sticky folders,
// files the user may not write or does not own, two saves of one file at once, long names and
// the umask of a process that saves from several threads.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "base/LinkRuleRead.h"
#include "base/TextLines.h"
#include "base/WriteTarget.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::base {
namespace {

namespace fs = std::filesystem;

// Drives WriteFileAtomically and the readers that obey the link rule on real files in a scratch
// folder, then judges them by what is left there: bytes, inode, owner, mode and names. An
// unchanged inode means the file was written where it stood, a new one that it was replaced. Cases
// that need a second user act in a forked child that becomes nobody first, and are skipped unless
// the tests run as root. The parent does the checking, because only an exit status comes back from
// the child. The link rule itself is also tested alone, on stat records filled by hand.
class FileWriterSafetyTest : public support::ScratchFolderTest {
protected:
    // Mode 0777 without the sticky bit: a child running as nobody can create and rename files
    // here, so a refusal has to come from the file or link under test.
    void SetUp() override { fs::permissions(folder_, fs::perms::all); }
    static std::string BytesOf(const std::string& path) { return support::BytesOrMissing(path); }
    // Sorted because a directory iterator promises no order and the tests compare whole lists.
    // Names with a leading dot are included, which is how a forgotten temporary shows up.
    std::vector<std::string> Entries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Uses lstat, so a link is described itself and not its target. When the call fails the record
    // stays all zero.
    static struct stat StatusOf(const std::string& path) {
        struct stat status {};
        lstat(path.c_str(), &status);
        return status;
    }

    // Set while the fixture is constructed, before SetUp runs, so the base class must know its
    // folder by then.
    const fs::path folder_ = Folder();
};

// One row of the rule's table. folderMode holds only the permission and sticky bits, since the
// test adds the directory type; name becomes part of the test's name, so it must be letters,
// digits or underscores.
struct LinkCase {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool followed;
};

class MayFollowLinkTest : public ::testing::TestWithParam<LinkCase> {};

// These ids only go into stat records, so no such accounts need exist. Both differ from 0, which
// the table uses for root.
constexpr uid_t user = 1000;
constexpr uid_t other = 1001;

TEST_P(MayFollowLinkTest, AsTheKernelsLinkProtection) {
    // Both records start as zeros, so the answer can rest only on the two owners and the folder's
    // mode set below.
    struct stat link {};
    struct stat folder {};
    link.st_uid = GetParam().linkOwner;
    folder.st_uid = GetParam().folderOwner;
    folder.st_mode = S_IFDIR | GetParam().folderMode;
    EXPECT_EQ(MayFollowLink(link, folder, user), GetParam().followed);
}

// Refusal takes three things at once: a sticky folder, writable by all, and a link owned by
// neither the user nor the folder's owner. The fourth row has them: mode 01777, folder owner 0,
// link owner 1001, user 1000. Each other row lacks at least one; in the last, link and folder both
// belong to 1001.
INSTANTIATE_TEST_SUITE_P(
    Rows, MayFollowLinkTest,
    ::testing::Values(LinkCase{"OthersLinkInAnOrdinaryFolder", 0755, other, other, true},
                      LinkCase{"OthersLinkInAWorldWritableFolderWithoutStickyBit", 0777, 0, other, true},
                      LinkCase{"OthersLinkInAStickyFolderOnlyTheOwnerWrites", 01755, 0, other, true},
                      LinkCase{"OthersLinkInAStickyFolderAllWrite", 01777, 0, other, false},
                      LinkCase{"OwnLinkInAStickyFolderAllWrite", 01777, 0, user, true},
                      LinkCase{"FolderOwnersLinkInAStickyFolderAllWrite", 01777, other, other, true}),
    [](const auto& info) { return std::string(info.param.name); });

// As root in /tmp: nobody's link to a file of root's is refused with the shell's reason, and the
// file stays as it was.
TEST_F(FileWriterSafetyTest, ALinkAnotherUserPlantedInAStickyFolderIsRefused) {
    if (!CanActAsAnotherUser()) GTEST_SKIP() << "only root can plant a link as nobody";
    const fs::path shared = folder_ / "S";
    fs::create_directory(shared);
    // Set apart from the creation, because the umask would take bits from a new directory's mode.
    // The result is 01777.
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    WriteFileAtomically(PathOf("important.txt"), "keep me");
    const std::string link = (shared / "report.zlr_sqr").string();
    // Leaving with 3 from inside the action skips the child's normal exit with 0. Any status but
    // 0, a failed change of user included, skips the test.
    const int planted = ExitStatusOfChild(BecomeOrdinaryUser, [&] {
        if (symlink(PathOf("important.txt").c_str(), link.c_str()) != 0) _exit(3);
    });
    if (planted != 0) GTEST_SKIP() << "nobody could not plant the link";

    try {
        // The writer runs as root here, whom permission bits do not stop, so EACCES points to the
        // link rule.
        WriteFileAtomically(link, "1\r\n1\r\n\r\n");
        FAIL() << "the planted link was followed";
    } catch (const FileError& error) {
        ASSERT_TRUE(error.Problem());
        EXPECT_EQ(error.Problem()->systemError, EACCES) << error.what();
    }
    EXPECT_EQ(BytesOf(PathOf("important.txt")), "keep me");
    // The link must also not have been replaced by a regular file.
    EXPECT_TRUE(fs::is_symlink(link));
}

// Settings files are read by the writer's rule: nobody's link to root's file gives nothing, the
// user's own link its file.
TEST_F(FileWriterSafetyTest, AFileIsReadOnlyThroughALinkTheWriterWouldFollow) {
    if (!CanActAsAnotherUser()) GTEST_SKIP() << "only root can plant a link as nobody";
    const fs::path shared = folder_ / "S";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    WriteFileAtomically(PathOf("secret.txt"), "root's letters");
    const std::string planted = (shared / "CONFIG.INI").string();
    if (ExitStatusOfChild(BecomeOrdinaryUser, [&] {
            if (symlink(PathOf("secret.txt").c_str(), planted.c_str()) != 0) _exit(3);
        }) != 0)
        GTEST_SKIP() << "nobody could not plant the link";
    // Made by the parent, so root owns it. Folder and target are the same as for the planted link;
    // only the owner differs between the two reads.
    fs::create_symlink(PathOf("secret.txt"), shared / "LC.INI");

    EXPECT_EQ(ReadFileBytesByLinkRule(planted), std::nullopt);
    EXPECT_EQ(ReadFileBytesByLinkRule((shared / "LC.INI").string()), "root's letters");
    EXPECT_EQ(ReadLinesFileByLinkRule(PathOf("secret.txt")), Lines{"root's letters"});
    EXPECT_EQ(ReadFileBytesByLinkRule(PathOf("missing.txt")), std::nullopt);
    // A folder gives nothing, like a missing file, and not an empty string.
    EXPECT_EQ(ReadFileBytesByLinkRule(folder_.string()), std::nullopt);
}

// Needs no second user: the process that saves owns the link.
TEST_F(FileWriterSafetyTest, TheUsersOwnLinkInAStickyFolderIsFollowed) {
    const fs::path shared = folder_ / "S";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    WriteFileAtomically(PathOf("real.zlr_sqr"), "old");
    fs::create_symlink(PathOf("real.zlr_sqr"), shared / "mine.zlr_sqr");
    WriteFileAtomically((shared / "mine.zlr_sqr").string(), "new");
    EXPECT_EQ(BytesOf(PathOf("real.zlr_sqr")), "new");
    EXPECT_TRUE(fs::is_symlink(shared / "mine.zlr_sqr"));
}

// nobody meets a 0444 file of its own, and root's 0644 file in a folder nobody may write.
TEST_F(FileWriterSafetyTest, AFileTheUserMayNotWriteIsRefusedAsTheShellRefusesIt) {
    if (!CanActAsAnotherUser()) GTEST_SKIP() << "only root can hand files to nobody";
    WriteFileAtomically(PathOf("keep.zlr_sqr"), "read only");
    // The open folder would let nobody rename a new file over either of these, so the refusal must
    // come from the file's own rights.
    fs::permissions(PathOf("keep.zlr_sqr"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_EQ(chown(PathOf("keep.zlr_sqr").c_str(), nobody, nobody), 0);
    WriteFileAtomically(PathOf("roots.zlr_sqr"), "root's");
    fs::permissions(PathOf("roots.zlr_sqr"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);

    for (const char* name : {"keep.zlr_sqr", "roots.zlr_sqr"}) {
        SCOPED_TRACE(name);
        // Exactly 1 is expected, so a child that could not become nobody, or was killed, does not
        // pass as a refusal.
        EXPECT_EQ(ExitStatusOfChild(BecomeOrdinaryUser, [&] { WriteFileAtomically(PathOf(name), "replaced"); }), 1);
    }
    EXPECT_EQ(BytesOf(PathOf("keep.zlr_sqr")), "read only");
    EXPECT_EQ(BytesOf(PathOf("roots.zlr_sqr")), "root's");
    EXPECT_EQ(StatusOf(PathOf("roots.zlr_sqr")).st_uid, 0u);
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"keep.zlr_sqr", "roots.zlr_sqr"}));
}

TEST_F(FileWriterSafetyTest, AReplacedFileKeepsItsOwnerAndGroup) {
    if (!CanActAsAnotherUser()) GTEST_SKIP() << "only root can hand files to nobody";
    WriteFileAtomically(PathOf("theirs.zlr_sqr"), "old");
    ASSERT_EQ(chown(PathOf("theirs.zlr_sqr").c_str(), nobody, nobody), 0);
    const ino_t before = StatusOf(PathOf("theirs.zlr_sqr")).st_ino;
    WriteFileAtomically(PathOf("theirs.zlr_sqr"), "new");
    const struct stat after = StatusOf(PathOf("theirs.zlr_sqr"));
    EXPECT_EQ(BytesOf(PathOf("theirs.zlr_sqr")), "new");
    EXPECT_EQ(after.st_uid, nobody);
    EXPECT_EQ(after.st_gid, nobody);
    // Without this check a write in place would pass, as it keeps the owner anyway.
    EXPECT_NE(after.st_ino, before) << "replaced, not written in place";
}

// nobody may write root's shared file but cannot give a replacement to root: the file is
// written where it stands and stays root's.
TEST_F(FileWriterSafetyTest, AFileWhoseOwnerCannotBeKeptIsWrittenInPlace) {
    if (!CanActAsAnotherUser()) GTEST_SKIP() << "only root can hand files to nobody";
    // Longer than the new text on purpose: a write in place that did not shorten the file would
    // leave "new and longer".
    WriteFileAtomically(PathOf("shared.zlr_sqr"), "old and longer");
    fs::permissions(PathOf("shared.zlr_sqr"), fs::perms::all);
    const ino_t before = StatusOf(PathOf("shared.zlr_sqr")).st_ino;
    EXPECT_EQ(ExitStatusOfChild(BecomeOrdinaryUser, [&] { WriteFileAtomically(PathOf("shared.zlr_sqr"), "new"); }), 0);
    const struct stat after = StatusOf(PathOf("shared.zlr_sqr"));
    EXPECT_EQ(BytesOf(PathOf("shared.zlr_sqr")), "new");
    EXPECT_EQ(after.st_uid, 0u);
    EXPECT_EQ(after.st_ino, before);
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"shared.zlr_sqr"});
}

// One save stops halfway through its temporary; a second save of the same file sweeps the
// folder meanwhile. The stopped one goes on and both end whole.
TEST_F(FileWriterSafetyTest, TwoSavesOfOneFileBothEndWhole) {
    const std::string path = PathOf("doc.zlr_sqr");
    WriteFileAtomically(path, "first");
    // Forked directly because ExitStatusOfChild waits for the child's end, and this test has to
    // act while the child is halfway.
    const pid_t writer = fork();
    if (writer == 0) {
        try {
            WriteFileAtomically(path, [](std::ostream& out) {
                out << "stopped ";
                out.flush();
                // SIGSTOP can be neither caught nor ignored, so the child stands still here until
                // SIGCONT and the order needs no sleeping.
                raise(SIGSTOP);
                out << "writer";
            });
        } catch (const FileError&) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    // WUNTRACED reports a stopped child too; without it this would wait for an end that cannot
    // come before SIGCONT.
    ASSERT_EQ(waitpid(writer, &status, WUNTRACED), writer);
    ASSERT_TRUE(WIFSTOPPED(status));
    EXPECT_EQ(Entries(folder_).size(), 2u) << "the stopped writer's temporary is there";

    WriteFileAtomically(path, "second writer");
    EXPECT_EQ(BytesOf(path), "second writer");

    kill(writer, SIGCONT);
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the stopped writer lost its temporary";
    // The save that finishes last wins: the bytes go from "first" to "second writer" to "stopped
    // writer".
    EXPECT_EQ(BytesOf(path), "stopped writer");
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"doc.zlr_sqr"});
}

TEST_F(FileWriterSafetyTest, ATemporaryNobodyHoldsIsSweptAtTheNextSave) {
    // Eight letters and digits follow the prefix here and the file is already closed, so it goes;
    // the five letters of "short" do not fit, so that file stays.
    WriteFileAtomically(PathOf(".zelmora-Ab3dEf12"), "left by a killed save");
    WriteFileAtomically(PathOf(".zelmora-short"), "not ours");
    WriteFileAtomically(PathOf("doc.zlr_sqr"), "saved");
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{".zelmora-short", "doc.zlr_sqr"}));
}

// 250 bytes is a legal name; the temporary beside it must not be longer than names may be.
TEST_F(FileWriterSafetyTest, AFileWithALongNameIsReplacedThroughAShortTemporary) {
    // 242 letters and the 8 bytes of the ending make 250. Linux allows 255, so adding more than 5
    // bytes to this name for a temporary would fail.
    const std::string name = std::string(242, 'n') + ".zlr_sqr";
    WriteFileAtomically(PathOf(name), "old");
    const ino_t before = StatusOf(PathOf(name)).st_ino;
    WriteFileAtomically(PathOf(name), "new");
    EXPECT_EQ(BytesOf(PathOf(name)), "new");
    EXPECT_NE(StatusOf(PathOf(name)).st_ino, before) << "written in place";
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{name});
}

TEST_F(FileWriterSafetyTest, SavesFromSeveralThreadsLeaveTheUmaskAsItWas) {
    // The umask belongs to the whole process, so a thread that changed it even briefly would
    // affect the files of the others.
    const mode_t previous = umask(022);
    std::vector<std::thread> savers;
    for (int thread = 0; thread < 4; ++thread) {
        savers.emplace_back([this, thread] {
            for (int save = 0; save < 50; ++save)
                WriteFileAtomically(PathOf(std::to_string(thread) + "-" + std::to_string(save)), "x");
        });
    }
    for (std::thread& saver : savers) saver.join();
    // umask can only be read by setting it: this one call fetches the value and restores the
    // earlier one. It must follow the joins.
    const mode_t after = umask(previous);
    EXPECT_EQ(after, 022);
    for (const auto& entry : fs::directory_iterator(folder_)) {
        // Catches a umask cleared for a moment and put back, which the value at the end would not
        // show: such a file could be writable for its group or others.
        EXPECT_EQ(entry.status().permissions() & (fs::perms::others_write | fs::perms::group_write), fs::perms::none)
            << entry.path();
    }
}

// `--rtf /dev/stdout >> a.log`: the bytes go through the descriptor, which appends.
TEST_F(FileWriterSafetyTest, AFileOpenedForAppendingIsAppendedToThroughItsDescriptor) {
    WriteFileAtomically(PathOf("a.log"), "earlier\n");
    const int fd = open(PathOf("a.log").c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    // Names the descriptor opened above. Replacing a.log instead would leave only "later\n" in it.
    WriteFileAtomically("/dev/fd/" + std::to_string(fd), "later\n");
    close(fd);
    EXPECT_EQ(BytesOf(PathOf("a.log")), "earlier\nlater\n");
}

}  // namespace
}  // namespace zelmora::base

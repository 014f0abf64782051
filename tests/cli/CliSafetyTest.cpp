// The real tool where files, folders and output are not what they seem: a link another user
// planted (at a save, at the settings files), a planted PDF helper where /proc is missing, a file size limit, standard
// output appended to or full, and a radicand that holds terminal escape sequences.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/ShownArgument.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::cli::test {
namespace {

namespace fs = std::filesystem;

// Used as user id and as group id.
constexpr uid_t nobody = 65534;
// The status a forked child ends with when its preparations fail, which skips the test. It must
// differ from the statuses 0, 1 and 2 that the tests expect of the tool.
constexpr int childCannotSetUp = 77;

// Unlike CliRunTest::Cli, Shell takes a whole shell line, so a test can put ulimit or redirections
// around the tool, and it leaves the locale variables as they are.
class CliSafetyTest : public ::testing::Test {
protected:
    struct Run {
        int status;
        std::string out, err;
    };

    // commandLine runs in the test's folder through the shell; TOOL stands for the tool.
    Run Shell(const std::string& commandLine) {
        std::string line = commandLine;
        // The line must contain TOOL: without it find returns npos and replace throws. Only the
        // first one is replaced.
        line.replace(line.find("TOOL"), 4, "'" ZELMORA_CLI "'");
        // The braces let a redirection inside the line, such as >> a.log, win for the tool, while
        // what is not redirected lands in out.txt and err.txt.
        const std::string command = "cd '" + dir_.string() + "' && { " + line + " ; } >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Bytes("out.txt"), Bytes("err.txt")};
    }
    std::string Bytes(const std::string& name) const { return support::BytesOrMissing((dir_ / name).string()); }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
        // The order in which a folder is read is unspecified, so the names are sorted before they
        // are compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    support::ScratchFolder folder_;
    // Must stay below folder_, since members are initialised in the order they are declared.
    const fs::path dir_ = folder_.Path();
};

// As root: nobody links S/report.zlr_sqr to a file of root's; the save is refused as the shell
// refuses `echo x > S/report.zlr_sqr`.
TEST_F(CliSafetyTest, ASaveThroughALinkAnotherUserPlantedIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can plant a link as nobody";
    // nobody has to pass through the scratch folder to reach S.
    fs::permissions(dir_, fs::perms::all);
    fs::create_directory(dir_ / "S");
    // Writable by everyone and sticky, as /tmp is. Where Linux protects links in such folders, one
    // is followed only by its owner or if the folder's owner made it; here root follows a link of
    // nobody's in root's folder.
    fs::permissions(dir_ / "S", fs::perms::all | fs::perms::sticky_bit);
    support::WriteBytes((dir_ / "important.txt").string(), "keep me");
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user id is given up, the process may no longer change its
        // group.
        const bool planted = setgid(nobody) == 0 && setuid(nobody) == 0 &&
                             symlink((dir_ / "important.txt").c_str(), (dir_ / "S/report.zlr_sqr").c_str()) == 0;
        // _exit leaves the child without running the exit handlers and buffer flushes it inherited
        // from the test program.
        _exit(planted ? 0 : childCannotSetUp);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) GTEST_SKIP() << "nobody could not plant the link";

    const Run run = Shell("TOOL 2 --save S/report.zlr_sqr");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
    EXPECT_EQ(Bytes("important.txt"), "keep me");
}

// CONFIG.INI and LC.INI in a sticky working folder, linked to files of root's: nobody's links
// are not followed (the defaults hold), root's own are.
TEST_F(CliSafetyTest, SettingsFilesAreReadOnlyThroughLinksTheKernelWouldFollow) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can plant links as nobody";
    fs::permissions(dir_, fs::perms::all);
    support::WriteBytes((dir_ / "roots-format").string(), ".3N,10\r\n");
    support::WriteBytes((dir_ / "roots-language").string(), "ES\r\nAR\r\n");
    for (const char* folder : {"planted", "own"}) {
        fs::create_directory(dir_ / folder);
        fs::permissions(dir_ / folder, fs::perms::all | fs::perms::sticky_bit);
    }
    const pid_t child = fork();
    if (child == 0) {
        const bool planted = setgid(nobody) == 0 && setuid(nobody) == 0 &&
                             symlink((dir_ / "roots-format").c_str(), (dir_ / "planted/CONFIG.INI").c_str()) == 0 &&
                             symlink((dir_ / "roots-language").c_str(), (dir_ / "planted/LC.INI").c_str()) == 0;
        _exit(planted ? 0 : childCannotSetUp);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) GTEST_SKIP() << "nobody could not plant the links";
    fs::create_symlink(dir_ / "roots-format", dir_ / "own/CONFIG.INI");
    fs::create_symlink(dir_ / "roots-language", dir_ / "own/LC.INI");

    const Run planted = Shell("cd planted && env -u LANG -u LC_ALL -u LC_MESSAGES TOOL 2");
    EXPECT_EQ(planted.status, 0) << planted.err;
    EXPECT_TRUE(planted.out.starts_with("N\xc2\xba[1] Extraction of square root\n")) << planted.out.substr(0, 60);
    EXPECT_NE(planted.out.find("| 1,41\n"), std::string::npos) << planted.out.substr(0, 60);

    const Run own = Shell("cd own && env -u LANG -u LC_ALL -u LC_MESSAGES TOOL 2");
    EXPECT_EQ(own.status, 0) << own.err;
    EXPECT_TRUE(own.out.starts_with("N\xc2\xba[1] Extracci\xc3\xb3n de ra\xc3\xadz cuadrada\n"))
        << own.out.substr(0, 60);
    EXPECT_NE(own.out.find("| 1.410\n"), std::string::npos) << own.out.substr(0, 60);
}

struct PipeRow {
    const char* name;
    std::string arguments;
    std::string pipe;  // the target that is a pipe nobody reads
};

class PipeTargetTest : public CliSafetyTest, public ::testing::WithParamInterface<PipeRow> {};

// Every file the tool writes meets a pipe nobody reads the same way: refused at once, with the
// reason; the pipe stays, and an HTML page whose logo cannot be written is not written either.
TEST_P(PipeTargetTest, IsRefusedAtOnceAndStaysAPipe) {
    ASSERT_EQ(mkfifo((dir_ / GetParam().pipe).c_str(), 0600), 0);
    const Run run = Shell("timeout 60 TOOL 2 " + GetParam().arguments);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("Cannot write \"" + GetParam().pipe + "\": it is a pipe that no program is reading"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::is_fifo(dir_ / GetParam().pipe));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"err.txt", "out.txt", GetParam().pipe}));
}

INSTANTIATE_TEST_SUITE_P(Rows, PipeTargetTest,
                         ::testing::Values(PipeRow{"Save", "--save pipe.zlr_sqr", "pipe.zlr_sqr"},
                                           PipeRow{"Rtf", "--rtf pipe.rtf", "pipe.rtf"},
                                           PipeRow{"HtmlPage", "--html pipe.html", "pipe.html"},
                                           PipeRow{"HtmlLogo", "--html page.html", "page.bmp"},
                                           PipeRow{"Pdf", "--pdf pipe.pdf", "pipe.pdf"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without /proc the tool cannot tell its own folder from a relative start; the helper of the
// same name in the working folder must not run.
TEST_F(CliSafetyTest, APdfHelperPlantedInTheWorkingFolderNeverRuns) {
    const std::string helper = (dir_ / "zelmora-sqrt-cli-pdf").string();
    support::WriteBytes(helper, "#!/bin/sh\ntouch planted-helper-ran\n");
    fs::permissions(helper, fs::perms::owner_all);
    // Started by a relative path, the tool gets no absolute folder from its own name either.
    const std::string relativeTool = fs::relative(ZELMORA_CLI, dir_).string();
    const pid_t child = fork();
    if (child == 0) {
        // The new mount namespace, made private down the tree, keeps the empty /proc away from the
        // rest of the system. chdir comes before execl because relativeTool counts from the test's
        // folder.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", "/proc", "tmpfs", 0, nullptr) != 0 || chdir(dir_.c_str()) != 0)
            _exit(childCannotSetUp);
        if (!freopen("err.txt", "w", stderr)) _exit(childCannotSetUp);
        execl(relativeTool.c_str(), relativeTool.c_str(), "--pdf", "out.pdf", "4", static_cast<char*>(nullptr));
        // Reached only if execl fails. 78 is not the status that skips, so the test then fails.
        _exit(childCannotSetUp + 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == childCannotSetUp) GTEST_SKIP() << "/proc cannot be hidden here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_FALSE(fs::exists(dir_ / "planted-helper-ran"));
    EXPECT_NE(Bytes("err.txt").find("zelmora-sqrt-cli-pdf is not started"), std::string::npos) << Bytes("err.txt");
}

// `>>` keeps appending when the export goes to /dev/stdout.
TEST_F(CliSafetyTest, AnExportToStandardOutputAppendsWhereTheShellAppends) {
    support::WriteBytes((dir_ / "a.log").string(), "earlier\n");
    const Run run = Shell("TOOL 4 --rtf /dev/stdout >> a.log");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string log = Bytes("a.log");
    EXPECT_TRUE(log.starts_with("earlier\n{\\rtf")) << log.substr(0, 40);
}

TEST_F(CliSafetyTest, AFileSizeLimitIsAWriteErrorAndLeavesNoTemporary) {
    // A write past the limit raises SIGXFSZ, which by default ends the process. Status 1 with a
    // message naming doc.rtf requires the tool to outlive the signal and report the write.
    const Run run = Shell("ulimit -f 1; TOOL 2 3 5 7 39601 --rtf doc.rtf");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("doc.rtf"), std::string::npos) << run.err;
    EXPECT_EQ(Entries(), (std::vector<std::string>{"err.txt", "out.txt"}));
}

TEST_F(CliSafetyTest, PracticeThatCannotBeShownFails) {
    // /dev/full refuses each write for lack of space, and the empty input gives no answers.
    const Run run = Shell("TOOL --practice 4 </dev/null >/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Cannot write standard output"), std::string::npos) << run.err;
}

TEST_F(CliSafetyTest, ARejectedRadicandIsQuotedShortAndWithoutItsEscapes) {
    const Run run = Shell("TOOL \"$(printf '\\033[2J\\033]0;owned\\007')$(printf 'x%.0s' $(seq 200))\"");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.find('\033'), std::string::npos) << run.err;
    // The quote stops after 40 characters of the argument. The two sequences take 14 of them, each
    // control character counting as one though it is shown as four, so 26 of the 200 x remain.
    const std::string quoted = "\\x1b[2J\\x1b]0;owned\\x07" + std::string(26, 'x') + "...";
    EXPECT_NE(run.err.find("radicand \"" + quoted + "\" is not a number"), std::string::npos) << run.err;
}

struct ShownRow {
    const char* name;
    std::string argument;
    std::string shown;
};

// "a" then "í" (two bytes in UTF-8) by turns.
std::string Accented(int characters) {
    std::string text;
    for (int i = 0; i < characters; ++i) text += i % 2 == 0 ? "a" : "\xc3\xad";
    return text;
}

class ShownArgumentTest : public ::testing::TestWithParam<ShownRow> {};

TEST_P(ShownArgumentTest, IsShortAndHarmless) { EXPECT_EQ(ShownArgument(GetParam().argument), GetParam().shown); }

// The limit counts characters: Accented(50) is 75 bytes and is cut to 40 characters, which are 60
// bytes. A C1 control is valid UTF-8 and still escaped byte by byte, as is a byte that forms no
// character. Its literal is split because "\x9b2J" would read the 2 as one more hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShownArgumentTest,
    ::testing::Values(ShownRow{"Plain", "12a", "12a"}, ShownRow{"Forty", std::string(40, 'a'), std::string(40, 'a')},
                      ShownRow{"LongerShortened", std::string(41, 'a'), std::string(40, 'a') + "..."},
                      ShownRow{"Escape", "\x1b[2J", "\\x1b[2J"}, ShownRow{"Delete", "a\x7f", "a\\x7f"},
                      ShownRow{"C1Control",
                               "a\xc2\x9b"
                               "2J",
                               "a\\xc2\\x9b2J"},
                      ShownRow{"AccentedLetterKept", "ra\xc3\xadz", "ra\xc3\xadz"},
                      ShownRow{"ByteOfNoCharacter", "a\xe9", "a\\xe9"},
                      ShownRow{"CharactersCountedNotBytes", Accented(50), Accented(40) + "..."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::cli::test

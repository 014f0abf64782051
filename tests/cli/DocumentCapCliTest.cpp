// The document cap through the real tool: a file or a pipe past it is refused while it is read,
// with the memory of the cap at most, and --open - keeps no copy of standard input anywhere.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliRunTest.h"
#include "support/Sanitized.h"

namespace zelmora::cli::test {
namespace {

namespace fs = std::filesystem;

// The cap is 256 MB; what the tool holds besides the bytes read stays far below the rest.
constexpr long PeakKilobytesAllowed = 300L * 1024;
const std::string Refusal =
    "is not a Zelmora - Square Root document: it is larger than 256 MB, which no document reaches.";

// A document of `count` calculations, each numbered as the tool writes it.
std::string documentOf(int count) {
    std::string text = std::to_string(count) + "\r\n";
    for (int k = 1; k <= count; ++k) text += std::to_string(k) + "\r\n" + std::to_string(1000 + 7 * k) + "\r\n";
    return text;
}

class DocumentCapCli : public CliRunTest {
protected:
    struct MeasuredRun {
        int status;
        std::string err;
        long peakKilobytes;  // the largest of the processes of the command line
    };

    // The command line in the scratch folder through sh, waited for with the resources it used:
    // the shell waits for every process of a pipeline, so its peak is theirs.
    MeasuredRun measured(const std::string& commandLine) {
        const std::string command = "cd '" + dir_.string() + "' && " + commandLine + " >out.txt 2>err.txt";
        const pid_t child = fork();
        if (child == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, support::BytesOf(dir_ / "err.txt"), usage.ru_maxrss};
    }

    // The tool started on `--open -` with standard input from `input`, standard output into a
    // pipe of the test's and TMPDIR a folder of the test's.
    pid_t startOpeningStandardInput(int input, int output, const std::vector<const char*>& more) {
        fs::create_directory(temporaries());
        const std::string tmpdir = "TMPDIR=" + temporaries().string();
        const pid_t child = fork();
        if (child == 0) {
            if (chdir(dir_.c_str()) != 0 || dup2(input, STDIN_FILENO) < 0 || dup2(output, STDOUT_FILENO) < 0)
                _exit(127);
            std::vector<const char*> arguments{ZELMORA_CLI, "--open", "-"};
            arguments.insert(arguments.end(), more.begin(), more.end());
            arguments.push_back(nullptr);
            const char* environment[] = {tmpdir.c_str(), "PATH=/usr/bin:/bin", nullptr};
            execve(ZELMORA_CLI, const_cast<char* const*>(arguments.data()), const_cast<char* const*>(environment));
            _exit(127);
        }
        return child;
    }

    fs::path temporaries() const { return dir_ / "tmp"; }

    std::vector<std::string> leftInTemporaries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(temporaries())) names.push_back(entry.path().filename());
        return names;
    }

    static void killAndWait(pid_t child) {
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the tool ended before it was killed";
    }
};

struct CapRow {
    const char* name;
    const char* commandLine;  // TOOL stands for the tool
    const char* shown;        // how the refusal names what was read
};

class DocumentCapRows : public DocumentCapCli, public ::testing::WithParamInterface<CapRow> {};

// A sparse file with a document's head: 2 GB that cost nothing to make, and the tool cannot tell
// from a real one but by its size. The pipe brings 600 MB of document lines, more than the cap.
TEST_P(DocumentCapRows, PastTheCapIsRefusedHoldingNoMoreThanTheCap) {
    support::WriteBytes(dir_ / "huge.zlr_sqr", documentOf(3));
    fs::resize_file(dir_ / "huge.zlr_sqr", std::uintmax_t{2} << 30);
    std::string commandLine = GetParam().commandLine;
    commandLine.replace(commandLine.find("TOOL"), 4, std::string("'") + ZELMORA_CLI + "'");
    const MeasuredRun run = measured(commandLine);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("\"" + std::string(GetParam().shown) + "\" " + Refusal), std::string::npos) << run.err;
    EXPECT_EQ(support::BytesOf(dir_ / "out.txt"), "");
    if (support::SanitizedBuild) return;  // the sanitizer's own memory would be measured too
    EXPECT_LT(run.peakKilobytes, PeakKilobytesAllowed) << "peak " << run.peakKilobytes / 1024 << " MB";
}

INSTANTIATE_TEST_SUITE_P(Rows, DocumentCapRows,
                         ::testing::Values(CapRow{"NamedFile", "TOOL --open huge.zlr_sqr 4", "huge.zlr_sqr"},
                                           CapRow{"FileAsStandardInput", "TOOL --open - 4 <huge.zlr_sqr",
                                                  "standard input"},
                                           CapRow{"Pipe",
                                                  "{ printf '60000000\\r\\n'; yes \"$(printf '1\\r\\n49\\r')\"; } | "
                                                  "head -c 600000000 | TOOL --open - 4",
                                                  "standard input"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Killed while standard input still comes: the tool has taken more than a pipe holds, so it is
// reading, and nothing of it is in the temporary folder.
TEST_F(DocumentCapCli, KilledWhileReadingStandardInputItLeavesNothingBehind) {
    int input[2], output[2];
    ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
    const pid_t tool = startOpeningStandardInput(input[0], output[1], {});
    close(input[0]);
    close(output[1]);
    const std::string head = documentOf(40000);
    ASSERT_GT(head.size(), 4u * 65536);
    for (std::size_t at = 0; at < head.size();) {  // returns once the tool has read most of it
        const ssize_t n = write(input[1], head.data() + at, head.size() - at);
        ASSERT_GT(n, 0);
        at += static_cast<std::size_t>(n);
    }
    EXPECT_EQ(leftInTemporaries(), std::vector<std::string>{});
    killAndWait(tool);
    close(input[1]);
    close(output[0]);
    EXPECT_EQ(leftInTemporaries(), std::vector<std::string>{});
}

// Killed once the document is read and its export is under way: the export waits on a full pipe
// the test does not empty, and standard input has left no copy behind either.
TEST_F(DocumentCapCli, KilledWhileExportingADocumentFromStandardInputItLeavesNothingBehind) {
    int output[2];
    ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
    // Standard input a pipe too, as in "cat d.zlr_sqr | tool", not a file the tool could measure.
    int piped[2];
    ASSERT_EQ(pipe2(piped, O_CLOEXEC), 0);
    const pid_t tool = startOpeningStandardInput(piped[0], output[1], {"--rtf", "-"});
    close(piped[0]);
    close(output[1]);
    const std::string document = documentOf(400);
    ASSERT_EQ(write(piped[1], document.data(), document.size()), static_cast<ssize_t>(document.size()));
    close(piped[1]);
    pollfd exported{.fd = output[0], .events = POLLIN, .revents = 0};
    ASSERT_EQ(poll(&exported, 1, 120000), 1) << "the export never began";
    EXPECT_EQ(leftInTemporaries(), std::vector<std::string>{});
    killAndWait(tool);
    close(output[0]);
    EXPECT_EQ(leftInTemporaries(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zelmora::cli::test

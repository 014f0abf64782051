// "-" for a file through the real tool: --open - reads the document from standard input, --rtf -
// and --pdf - write to standard output (a file or a pipe) the bytes the file export holds, and
// what cannot work is a usage error; never a file named "-".
#include <gtest/gtest.h>

#include "CliRunTest.h"
#include "support/PdfText.h"

namespace zelmora::cli::test {
namespace {

class StandardStreamsCli : public CliRunTest {
protected:
    void TearDown() override { EXPECT_FALSE(std::filesystem::exists(dir_ / "-")) << "a file named -"; }
    std::string bytesOf(const char* name) const { return support::BytesOf(dir_ / name); }
    // The tool with its standard output through a pipe into a file; the status is the tool's.
    Run piped(const std::string& arguments, const char* into) {
        Run run = Run_("true; { '" + std::string(ZELMORA_CLI) + "' " + arguments +
                           " 2>piped-err.txt; echo $? >status.txt; } | (cat >" + into + ")",
                       "");
        run.status = std::stoi("0" + bytesOf("status.txt"));
        run.err = bytesOf("piped-err.txt");
        return run;
    }
};

TEST_F(StandardStreamsCli, OpenReadsTheDocumentFromStandardInput) {
    ASSERT_EQ(Cli("--format ,2N.10 --save d.zlr_sqr 2 39601").status, 0);
    const Run fromFile = Cli("--format ,2N.10 --open d.zlr_sqr 5");
    const Run fromInput = Cli("--format ,2N.10 --open - 5 <d.zlr_sqr");
    ASSERT_EQ(fromInput.status, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, fromFile.out);
    EXPECT_NE(fromInput.out.find("199"), std::string::npos);  // the root of 39601, read from the document
    // The document read may be saved to a file of its own.
    ASSERT_EQ(Cli("--open - --save copy.zlr_sqr <d.zlr_sqr").status, 0);
    EXPECT_EQ(bytesOf("copy.zlr_sqr"), bytesOf("d.zlr_sqr"));
}

TEST_F(StandardStreamsCli, OpenRefusesWhatIsNoDocumentNamingStandardInput) {
    support::WriteBytes(dir_ / "passwd", "root:x:0:0:root:/root:/bin/bash\n");
    const Run run = Cli("--open - <passwd");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("\"standard input\" is not a"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    // The document's own error for an empty file names standard input too, not a temporary.
    const Run empty = Cli("--open - </dev/null");
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.err.find("\"standard input\" is not a"), std::string::npos) << empty.err;
}

TEST_F(StandardStreamsCli, RtfOnStandardOutputIsTheFileExport) {
    ASSERT_EQ(Cli("--format ,2N.10 --rtf file.rtf 2 39601").status, 0);
    const Run redirected = Cli("--format ,2N.10 --rtf - 2 39601");
    ASSERT_EQ(redirected.status, 0) << redirected.err;
    EXPECT_EQ(redirected.out, bytesOf("file.rtf"));
    const Run throughPipe = piped("--format ,2N.10 --rtf - 2 39601", "piped.rtf");
    ASSERT_EQ(throughPipe.status, 0) << throughPipe.err;
    EXPECT_EQ(bytesOf("piped.rtf"), bytesOf("file.rtf"));
}

TEST_F(StandardStreamsCli, PdfOnStandardOutputHoldsThePages) {
    const Run throughPipe = piped("--lang EN --format ,2N.10 --pdf - 39601", "piped.pdf");
    ASSERT_EQ(throughPipe.status, 0) << throughPipe.err;
    ASSERT_EQ(bytesOf("piped.pdf").rfind("%PDF-", 0), 0u);
    const std::vector<std::string> pages = pages::test::PdfPages((dir_ / "piped.pdf").string());
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages.front().find("199"), std::string::npos);
}

struct RefusedRow {
    const char* name;
    const char* arguments;
    const char* message;
};

const RefusedRow RefusedRows[] = {
    {"TwoOutputsOnStandardOutput", "--rtf - --pdf - 2", "both write to standard output"},
    {"DocumentFileOnStandardOutput", "--save - 2", "--save takes a file name, not -"},
    {"WebPageWhoseLogoHasNoFolder", "--html - 2", "--html takes a file name, not -"},
    {"DocumentAndRadicandsFromStandardInput", "--open - -", "cannot come from it too"},
    {"DocumentAndStdinRadicands", "--open - --stdin", "cannot come from it too"},
    {"SheetOnStandardOutput", "--exercises 2 --sheet - --key k.pdf", "-"},
};

class RefusedStream : public StandardStreamsCli, public ::testing::WithParamInterface<RefusedRow> {};

TEST_P(RefusedStream, IsAUsageErrorAndWritesNothing) {
    const Run run = Cli(std::string(GetParam().arguments) + " </dev/null");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Commands, RefusedStream, ::testing::ValuesIn(RefusedRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::cli::test

// The tool's checks of what it reads and writes, through the real binary: outputs that would
// land in one file, a file that is not a document, radicands whose grouping marks are out of
// place, and worksheets that reach a pipe before the input ends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/CliRunTest.h"
#include "support/Bytes.h"

namespace zelmora::cli::test {
namespace {

namespace fs = std::filesystem;

using support::BytesOf;
using support::WriteBytes;

// A document of one calculation: the count, then the calculation's number and its radicand, each
// on a line ending in CR LF.
const std::string Document = "1\r\n1\r\n7\r\n";

// The problem is the bare sentence; the test adds the tool's name before it and the help hint
// after it.
struct ClashRow {
    const char* name;
    std::string arguments;
    std::string problem;
};

// GoogleTest prints a parameter through this operator when a test fails, so a row shows as its
// name.
std::ostream& operator<<(std::ostream& os, const ClashRow& row) { return os << row.name; }

class OutputClashTest : public CliRunTest, public ::testing::WithParamInterface<ClashRow> {};

TEST_P(OutputClashTest, IsAUsageErrorBeforeAnythingIsWritten) {
    WriteBytes(dir_ / "d.zlr_sqr", Document);
    // Three more names for the one document. The hard link is the hardest to notice: its path
    // resolves to itself, so only the identity of the file shows the clash. The name page.bmp is
    // where the logo of page.html would go.
    fs::create_symlink("d.zlr_sqr", dir_ / "link.zlr_sqr");
    fs::create_hard_link(dir_ / "d.zlr_sqr", dir_ / "hard.zlr_sqr");
    fs::create_symlink("d.zlr_sqr", dir_ / "page.bmp");
    const Run run = Cli(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zelmora-sqrt-cli: " + GetParam().problem + "\nTry --help for more information.\n");
    // All the links share the document's content, so a write through one of them would show here
    // too.
    EXPECT_EQ(BytesOf(dir_ / "d.zlr_sqr"), Document);
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(dir_)) written.push_back(entry.path().filename().string());
    EXPECT_EQ(written.size(), 6u) << "only the document, its links, out.txt and err.txt";
}

INSTANTIATE_TEST_SUITE_P(Table, OutputClashTest,
                         ::testing::ValuesIn(std::vector<ClashRow>{
                             {"ExportOverTheDocument", "--open d.zlr_sqr 7 --rtf d.zlr_sqr",
                              "--rtf d.zlr_sqr names the document read with --open; only --save may replace it"},
                             {"PageOverTheDocument", "--open d.zlr_sqr --save d.zlr_sqr --html d.zlr_sqr",
                              "--html d.zlr_sqr names the document read with --open; only --save may replace it"},
                             {"SheetAndKey", "--exercises 3 --sheet same.pdf --key same.pdf",
                              "--sheet same.pdf and --key same.pdf name the same file"},
                             {"SheetAndKeyThroughAFolder", "--exercises 3 --sheet same.pdf --key ./x/../same.pdf",
                              "--sheet same.pdf and --key ./x/../same.pdf name the same file"},
                             {"PageLogoAndDocumentFile", "7 --html web.html --save web.bmp",
                              "--html's logo web.bmp and --save web.bmp name the same file"},
                             {"LogoOverTheDocument", "--open d.zlr_sqr 7 --html page.html",
                              "--html's logo page.bmp names the document read with --open; only --save may replace it"},
                             {"SymbolicLinkToTheDocument", "--open d.zlr_sqr --pdf link.zlr_sqr",
                              "--pdf link.zlr_sqr names the document read with --open; only --save may replace it"},
                             {"HardLinkToTheDocument", "--open d.zlr_sqr --save new.zlr_sqr --rtf hard.zlr_sqr",
                              "--rtf hard.zlr_sqr names the document read with --open; only --save may replace it"},
                             {"TwoExportsOneFile", "7 --rtf out --html out",
                              "--html out and --rtf out name the same file"},
                         }),
                         [](const ::testing::TestParamInfo<ClashRow>& info) { return std::string(info.param.name); });

// The one overwriting that is allowed. The count goes from 1 to 2 and the old 7 stays ahead of the
// new 9, so the document must be read before its file is replaced.
TEST_F(CliRunTest, SavingOverTheOpenedDocumentIsSaving) {
    WriteBytes(dir_ / "d.zlr_sqr", Document);
    const Run run = Cli("--format ,2N.10 --open d.zlr_sqr 9 --save d.zlr_sqr --rtf d.rtf");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(BytesOf(dir_ / "d.zlr_sqr"), "2\r\n1\r\n7\r\n2\r\n9\r\n");
    EXPECT_TRUE(fs::exists(dir_ / "d.rtf"));
}

TEST_F(CliRunTest, AFileThatIsNotADocumentIsRefusedInOneLine) {
    const Run run = Cli("--open /etc/passwd 4");
    // Status 1, not the 2 of a usage error: the command is well formed and it is the file that
    // fails.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "zelmora-sqrt-cli: \"/etc/passwd\" is not a Zelmora - Square Root document: its first line is not a "
              "count of calculations.\n");
}

struct GroupingRow {
    const char* name;
    std::string radicand;
    std::string problem;  // empty when the radicand is taken
};

std::ostream& operator<<(std::ostream& os, const GroupingRow& row) { return os << row.name; }

class GroupingMarksTest : public CliRunTest, public ::testing::WithParamInterface<GroupingRow> {};

TEST_P(GroupingMarksTest, StandWhereTheFormatPutsThemOrAreRefused) {
    // The -- ends the options, so that -1.234.567 is taken as a radicand.
    const Run run = Cli("--worksheet --format ,2N.10 -- " + GetParam().radicand);
    if (GetParam().problem.empty()) {
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out, "");
    } else {
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "zelmora-sqrt-cli: " + GetParam().problem + "\nTry --help for more information.\n");
    }
}

// In ,2N.10 the '.' stands before each group of three whole digits and ',' starts the decimals. So
// 1.234,5 is taken, and so is 1234567,5, since marks may be left out altogether. 1234.567 is
// refused because four digits stand before its first mark, 1,234.5 because the mark comes after
// the decimal symbol, and .234 because no digit comes before it.
INSTANTIATE_TEST_SUITE_P(
    UnderTheDefaultFormat, GroupingMarksTest,
    ::testing::ValuesIn(std::vector<GroupingRow>{
        {"DecimalPointOfBc", "2.25",
         "2.25: '.' groups thousands in the number format ,2N.10; the decimal symbol is ','"},
        {"DecimalComma", "2,25", ""},
        {"Thousands", "1.234,5", ""},
        {"MillionsNegative", "-1.234.567", ""},
        {"NoMarks", "1234567,5", ""},
        {"LongFirstGroup", "1234.567",
         "1234.567: '.' groups thousands in the number format ,2N.10; the decimal symbol is ','"},
        {"MarkInTheDecimals", "1,234.5",
         "1,234.5: '.' groups thousands in the number format ,2N.10; the decimal symbol is ','"},
        {"MarkFirst", ".234", ".234: '.' groups thousands in the number format ,2N.10; the decimal symbol is ','"},
    }),
    [](const ::testing::TestParamInfo<GroupingRow>& info) { return std::string(info.param.name); });

TEST_F(CliRunTest, GroupingOfAnotherPatternAndALineOfStandardInput) {
    // Here the last group has three digits and those before it two, so 123456 is written 1.23.456;
    // in 123.456 three digits stand where at most two may.
    EXPECT_EQ(Cli("--worksheet --format ,2N.30 1.23.456").status, 0);
    EXPECT_EQ(Cli("--worksheet --format ,2N.30 123.456").err,
              "zelmora-sqrt-cli: 123.456: '.' groups thousands, then pairs of digits in the number format ,2N.30; "
              "the decimal symbol is ','\nTry --help for more information.\n");
    WriteBytes(dir_ / "in.txt", "4\n\n2.25\n");
    const Run run = Cli("--format ,2N.10 --stdin <in.txt");
    EXPECT_EQ(run.status, 2);
    // Searching backwards from position 0 can match only at the start, so this tests how the
    // message begins and leaves its end open.
    EXPECT_EQ(run.err.rfind("zelmora-sqrt-cli: line 3 of standard input: 2.25: '.' groups thousands", 0), 0u)
        << run.err;
}

// The refusal speaks the tool's language, in the encoding of its output.
TEST_F(CliRunTest, GroupingRefusalInTheLanguageChosen) {
    // The same accents must come out as two bytes in UTF-8 and one in cp1252: é is C3 A9 here and
    // E9 below. The help hint stays in English in both.
    EXPECT_EQ(Cli("--worksheet --lang ES --encoding utf-8 --format ,2N.10 2.5").err,
              "zelmora-sqrt-cli: 2.5: '.' agrupa millares en el formato num\xC3\xA9rico ,2N.10; el "
              "s\xC3\xADmbolo decimal es ','\nTry --help for more information.\n");
    EXPECT_EQ(Cli("--worksheet --lang PT --encoding cp1252 --format ,2N.10 2.5").err,
              "zelmora-sqrt-cli: 2.5: '.' agrupa milhares no formato num\xE9rico ,2N.10; o s\xEDmbolo decimal "
              "\xE9 ','\nTry --help for more information.\n");
}

// A pipe that stays open: the first worksheet must come out before the input ends.
TEST_F(CliRunTest, TheFirstWorksheetComesOutBeforeTheInputEnds) {
    // The tool starts in the background and waits for a writer on the FIFO. Descriptor 3 then
    // holds the FIFO open, so the tool sees 2 but no end of input. The loop waits up to 200 times
    // 0.05 seconds, about ten seconds, for output, and the copy to first.txt must be made before 3
    // is sent. Closing descriptor 3 ends the input and lets the tool finish.
    const std::string command = "cd '" + dir_.string() + "' && mkfifo in && { '" + ZELMORA_CLI +
                                "' --worksheet --stdin <in >out.txt 2>err.txt & tool=$!; exec 3>in && echo 2 >&3 && "
                                "for i in $(seq 1 200); do [ -s out.txt ] && break; sleep 0.05; done; "
                                "cp out.txt first.txt; echo 3 >&3; exec 3>&-; "
                                "wait $tool; }";
    // The last command is the wait, so this status is the tool's own. Had the loop run out of
    // time, first.txt would be empty and the next check would fail.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string first = BytesOf(dir_ / "first.txt");
    EXPECT_EQ(first.rfind(" 02,00.00 | 1,41", 0), 0u) << first;
    EXPECT_EQ(first.find("1,73"), std::string::npos) << "written before the second radicand was typed";
    // The second root appears only in the full output, which shows the tool went on reading after
    // its first worksheet.
    EXPECT_NE(BytesOf(dir_ / "out.txt").find(" 03,00.00 | 1,73"), std::string::npos);
}

}  // namespace
}  // namespace zelmora::cli::test

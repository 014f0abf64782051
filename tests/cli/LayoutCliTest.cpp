#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "cli/CommandLine.h"
#include "support/Bytes.h"
#include "support/PdfText.h"
#include "support/ScratchFolder.h"

namespace zelmora::cli::test {
namespace {

namespace fs = std::filesystem;

std::string fixture(const std::string& name) {
    return support::BytesOf(std::string(ZELMORA_TEST_DATA) + "/engine/school/" + name);
}

TEST(LayoutOptionTest, ReadsTheThreeNamesAndRefusesOthers) {
    EXPECT_EQ(ParseCommandLine({"2"}).options.layout, engine::WorksheetLayout::Zelmora);
    EXPECT_EQ(ParseCommandLine({"--layout", "box", "2"}).options.layout, engine::WorksheetLayout::Box);
    EXPECT_EQ(ParseCommandLine({"--layout=division", "2"}).options.layout, engine::WorksheetLayout::Division);
    EXPECT_EQ(ParseCommandLine({"--layout", "zelmora", "2"}).options.layout, engine::WorksheetLayout::Zelmora);
    EXPECT_EQ(ParseCommandLine({"--layout", "Box", "2"}).error,
              "unknown layout \"Box\" (use zelmora, box or division)");
    EXPECT_EQ(ParseCommandLine({"2", "--layout"}).error, "option --layout needs a value");
    EXPECT_NE(UsageText().find("\n  --layout zelmora|box|division"), std::string::npos);
}

// Runs the real tool in a working directory of its own, without a locale.
class LayoutCliRunTest : public ::testing::Test {
protected:
    struct Run {
        int status;
        std::string out, err;
    };

    Run Cli(const std::string& arguments) {
        const std::string command = "cd '" + dir_.string() + "' && env -u LC_ALL -u LC_MESSAGES -u LANG '" +
                                    ZELMORA_CLI + "' " + arguments + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, support::BytesOf(dir_ / "out.txt"),
                support::BytesOf(dir_ / "err.txt")};
    }

    support::ScratchFolder folder_;
    const fs::path dir_ = folder_.Path();
};

struct LayoutRun {
    const char* name;
    const char* arguments;
    const char* file;
};

std::ostream& operator<<(std::ostream& os, const LayoutRun& r) { return os << r.name; }

class LayoutWorksheetTest : public LayoutCliRunTest, public ::testing::WithParamInterface<LayoutRun> {};

TEST_P(LayoutWorksheetTest, PrintsTheGridByteForByte) {
    const Run run = Cli(std::string("--worksheet --encoding cp1252 --lang EN ") + GetParam().arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, fixture(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LayoutWorksheetTest,
    ::testing::Values(
        LayoutRun{"Box", "--format ,2N.10 --layout box 39601", "box_39601_at_2.txt"},
        LayoutRun{"BoxTypedDecimals", "--format ,2N.10 --layout box 5836,369", "box_5836_369_at_2.txt"},
        LayoutRun{"BoxBelowOne", "--format ,2N.10 --layout box 0,0625", "box_0_0625_at_2.txt"},
        LayoutRun{"DivisionPointFormat", "--format .3N,10 --layout division 2", "division_2_at_3_point_format.txt"},
        LayoutRun{"DivisionOneDigitFirstGroup", "--format ,2N.10 --layout=division 39601", "division_39601_at_2.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutCliRunTest, ZelmoraIsTodaysWorksheet) {
    const std::string golden = support::BytesOf(std::string(ZELMORA_TEST_DATA) + "/engine/worksheet_39601_EN.txt");
    EXPECT_EQ(Cli("--worksheet --encoding cp1252 --lang EN --layout zelmora 39601").out, golden);
}

TEST_F(LayoutCliRunTest, DocumentAndExportsCarryTheGrid) {
    const Run run = Cli("--lang EN --format ,2N.10 --layout box 39601 --html doc.html --rtf doc.rtf");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* exported : {"doc.html", "doc.rtf"}) {
        const std::string bytes = support::BytesOf(dir_ / exported);
        EXPECT_NE(bytes.find("3.96.01 | 199"), std::string::npos) << exported;
        EXPECT_NE(bytes.find("39601 = 199"), std::string::npos) << exported;
    }
    EXPECT_NE(support::BytesOf(dir_ / "doc.rtf").find("\\\\/3.96.01 | 199"), std::string::npos);
    EXPECT_NE(support::BytesOf(dir_ / "doc.html").find("\\/3.96.01 | 199"), std::string::npos);
    const std::string printed = Cli("--lang EN --format ,2N.10 --layout division 39601").out;
    EXPECT_NE(printed.find("389 |   35 01\n"), std::string::npos);
    EXPECT_EQ(printed.find("Obtain"), std::string::npos);
}

// The PDF draws the grid one character per cell, the radical sign and the box as lines
// (pdftotext evens out the blanks).
TEST_F(LayoutCliRunTest, PdfReadsBackTheGrid) {
    const Run run = Cli("--lang EN --format ,2N.10 --layout box 39601 --pdf box.pdf");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> pages = pages::test::PdfPages((dir_ / "box.pdf").string());
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> lines = pages::test::NormalisedLines(pages[0]);
    for (const char* expected :
         {"3 9 6 0 1 1 9 9", "- 2 6 1 3 8 9 \u00D7 9 = 3 5 0 1", "3 5 0 1", "- 3 5 0 1", "39601 = 199\u00B2 + 0"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
}

TEST_F(LayoutCliRunTest, TrialsAreListedUnderTheGridPerStep) {
    const std::string printed = Cli("--worksheet --lang EN --format ,2N.10 --layout box --trials 2").out;
    EXPECT_NE(printed.find("     1 19 |\n\nStep 2: 25 \u00D7 5 = 125 > 100, too big; 24 \u00D7 4 = 96 < 100, fits\n"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("\nStep 3: 281 \u00D7 1 = 281 < 400, fits\n\n2,0000 = 1,41\u00B2 + 0,0119\n"),
              std::string::npos);
    EXPECT_NE(Cli("--worksheet --lang ES --layout division --trials 2").out.find("\nPaso 2: 25 \u00D7 5"),
              std::string::npos);
}

// The answer key of a sheet shows the grid of the layout asked; the Zelmora key shows none.
TEST_F(LayoutCliRunTest, ExerciseKeyShowsTheGrid) {
    const std::string sheet = "--lang EN --format ,2N.10 --radicands 39601 --sheet s.pdf ";
    ASSERT_EQ(Cli(sheet + "--layout box --key box.pdf").status, 0);
    ASSERT_EQ(Cli(sheet + "--key plain.pdf").status, 0);
    std::vector<std::string> lines;
    for (const std::string& page : pages::test::PdfPages((dir_ / "box.pdf").string()))
        for (const std::string& line : pages::test::NormalisedLines(page)) lines.push_back(line);
    for (const char* expected :
         {"________", "\\/3.96.01 | 199", "-2 61 | 389 \u00D7 9 = 3501", "39601 = 199\u00B2 + 0"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    for (const std::string& page : pages::test::PdfPages((dir_ / "plain.pdf").string()))
        EXPECT_EQ(page.find("\\/"), std::string::npos);
}

// The practice prints the grid again each time an answer makes it grow, the whole grid at the end.
TEST_F(LayoutCliRunTest, PracticeGrowsTheGrid) {
    std::ofstream(dir_ / "answers.txt") << "1\n1\n2\n9\n261\n35\n9\n3501\n0\n";
    const Run run =
        Cli("--practice --lang EN --format ,2N.10 --encoding cp1252 --line-ends crlf --layout box 39601 "
            "<answers.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("  ________\r\n\\/3.96.01 |\r\nStep 1 of 3"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\\/3.96.01 | 19\r\n -1       |-----\r\n  2 96    | 29 \xD7 9 = 261\r\n -2 61    |\r\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(fixture("box_39601_at_2.txt")), std::string::npos);
    EXPECT_NE(run.out.find("Score: 3 of 3 steps right at the first try."), std::string::npos);
}

}  // namespace
}  // namespace zelmora::cli::test

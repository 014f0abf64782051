// --root-places: the exact digits option of the tool, read from the command line and run through
// the real tool.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "cli/CommandLine.h"
#include "cli/ExerciseCommand.h"
#include "engine/ConfigLines.h"
#include "engine/ExactWorksheet.h"
#include "i18n/Catalogue.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"
#include "teaching/TrialNotes.h"

namespace zelmora::cli::test {
namespace {

using support::BytesOf;

// Checks the exact-digits option first in the argument parser, then through the real tool. The
// value rows and option tests parse in this process, while the RootPlacesRun tests start the tool
// in a scratch folder with English and the format ,2N.10 fixed. Their output is compared with
// known digits or with a worksheet the engine makes in this process. For the latter a test first
// sets the engine's format and language to those of the tool, because the engine takes them from
// shared settings and not from arguments.
struct PlacesRow {
    std::string name, value, error;
};

void PrintTo(const PlacesRow& row, std::ostream* os) { *os << row.name; }

class RootPlacesValue : public ::testing::TestWithParam<PlacesRow> {};

TEST_P(RootPlacesValue, IsAWholeNumberUpToOneThousand) {
    // The radicand 2 is valid, so an error can come only from the value under test.
    const ParseResult result = ParseCommandLine({"--root-places", GetParam().value, "2"});
    EXPECT_EQ(result.error, GetParam().error);
    // Converted only when the row expects success: std::stoi would throw on "many" and on the
    // twenty-digit value.
    if (GetParam().error.empty()) {
        EXPECT_EQ(result.options.rootPlaces, std::stoi(GetParam().value));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RootPlacesValue,
    ::testing::Values(
        PlacesRow{"zero", "0", ""}, PlacesRow{"largest", "1000", ""},
        PlacesRow{"beyond_largest", "1001", "--root-places takes a whole number from 0 to 1000, not \"1001\""},
        PlacesRow{"negative", "-1", "--root-places takes a whole number from 0 to 1000, not \"-1\""},
        PlacesRow{"not_a_number", "many", "--root-places takes a whole number from 0 to 1000, not \"many\""},
        PlacesRow{"huge", "99999999999999999999",
                  "--root-places takes a whole number from 0 to 1000, not \"99999999999999999999\""}),
    [](const auto& info) { return info.param.name; });

TEST(RootPlacesOption, SetsTheSheetsPlacesToo) {
    EXPECT_EQ(ParseCommandLine({"--practice", "--root-places", "3"}).error, "");
    const ParseResult sheet =
        ParseCommandLine({"--exercises", "4", "--sheet", "a.pdf", "--key", "b.pdf", "--root-places", "0"});
    EXPECT_EQ(sheet.error, "");
    // Zero places is a real setting and must arrive as a filled optional, distinct from the option
    // not being given.
    EXPECT_EQ(ExerciseOptionsOf(sheet.options).rootPlaces, std::optional<int>(0));
}

TEST(RootPlacesOption, OffUnlessGiven) { EXPECT_FALSE(ParseCommandLine({"2"}).options.rootPlaces.has_value()); }

class RootPlacesRun : public ::testing::Test {
protected:
    // Runs the tool and returns its standard output, having checked that it exited with 0. The
    // check is an EXPECT because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value.
    std::string Cli(const std::string& arguments) {
        const std::string command = "cd '" + folder_.Path().string() + "' && env -u LC_ALL -u LC_MESSAGES -u LANG '" +
                                    ZELMORA_CLI + "' --lang EN --format ,2N.10 " + arguments + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << BytesOf(folder_.Path() / "err.txt");
        return BytesOf(folder_.Path() / "out.txt");
    }
    std::string Path(const std::string& name) const { return (folder_.Path() / name).string(); }

    support::ScratchFolder folder_;
};

TEST_F(RootPlacesRun, WorksheetOfTwoToFiftyPlaces) {
    const std::string out = Cli("--worksheet --root-places 50 2");
    // Compares the first line from its " | " on, so the separator has to occur there. The next
    // digit of the root is 8, so a rounded result would end in 5: the expected text pins a cut
    // root.
    EXPECT_EQ(out.substr(0, out.find('\n')).substr(out.find(" | ")),
              " | 1,41421356237309504880168872420969807856967187537694");
}

TEST_F(RootPlacesRun, LongIntegerKeepsEveryDigit) {
    const std::string out = Cli("--worksheet --root-places 0 12345678901234567890123");
    EXPECT_NE(out.find("12.345.678.901.234.567.890.123 = 111.111.110.611\xC2\xB2 + 24.691.096.802\n"),
              std::string::npos)
        << out;
}

// The trials come from the steps' digit texts, so they reach every step of a long root.
TEST_F(RootPlacesRun, TrialsUnderEveryStepOfALongRoot) {
    // The encoding and line ends are chosen to match the bytes the engine returns, so the whole
    // output can be compared at once.
    const std::string out = Cli("--worksheet --trials --encoding cp1252 --line-ends crlf --root-places 30 2");
    // Must come before ExactWorksheet and repeat the format the fixture passes to the tool.
    engine::ConfigLines() = {",2N.10"};
    i18n::PTraduzir("EN");
    EXPECT_EQ(out, engine::ExactWorksheet("2", 30, teaching::WorksheetOptionsWithTrials(true)));
}

// Practice on the typed digits of a radicand no double holds: every answer right, worked out
// by hand beforehand.
TEST_F(RootPlacesRun, PracticeChecksTheAnswersOnTheTypedDigits) {
    // Three answers a pair: digit, product, remainder. The 23 digits make 12 pairs, starting with
    // 01. In the ninth the digit is 0, since 222222221 is more than 135802467, so the product is 0
    // and the remainder stays. The temporary stream closes at the end of the statement, before the
    // tool reads the file.
    std::ofstream(Path("answers.txt"))
        << "1\n1\n0\n1\n21\n2\n1\n221\n24\n1\n2221\n246\n1\n22221\n2468\n1\n222221\n24580\n1\n2222221\n235802\n1\n"
           "22222221\n1358024\n0\n0\n135802467\n6\n13333333236\n246913553\n1\n22222222121\n2469133180\n1\n"
           "222222221221\n24691096802\n";
    const std::string out =
        Cli("--practice --encoding cp1252 --line-ends crlf --root-places 0 12345678901234567890123 <answers.txt");
    EXPECT_EQ(out.rfind("Practice: the square root of 12.345.678.901.234.567.890.123\r\n", 0), 0u) << out;
    EXPECT_NE(out.find("\r\nScore: 12 of 12 steps right at the first try.\r\n"), std::string::npos) << out;
    engine::ConfigLines() = {",2N.10"};
    i18n::PTraduzir("EN");
    EXPECT_NE(out.find(engine::ExactWorksheet("12345678901234567890123", 0)), std::string::npos);
}

TEST_F(RootPlacesRun, DocumentSavedAndOpenedGivesTheSameResult) {
    const std::string forty = "1234567890123456789012345678901234567891";
    const std::string first = Cli("--root-places 3 --save '" + Path("a.zlr_sqr") + "' " + forty);
    // The file holds all forty digits as typed, which a double could not carry.
    EXPECT_EQ(BytesOf(folder_.Path() / "a.zlr_sqr"), "1\r\n1\r\n" + forty + "\r\n");
    // The places are not in the saved file, so the option is given again.
    EXPECT_EQ(Cli("--root-places 3 --open '" + Path("a.zlr_sqr") + "'"), first);
}

}  // namespace
}  // namespace zelmora::cli::test

/*
 * Checks the box and division grids, the extraction that feeds them and the lines written under
 * them. A radicand is given as typed digits, goes through SchoolExtraction and then, together with
 * the resulting steps, to SchoolWorksheet or BoxGrid. Both stages need the same decimal symbol,
 * because the extraction writes it into the root text and the grid writes it into the radicand.
 * Whole grids are compared with stored fixtures, while smaller tables fix the radicand row, the
 * point where the extraction stops and the layout names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "base/TextLines.h"
#include "engine/SchoolExtraction.h"
#include "engine/SchoolLayouts.h"
#include "support/Bytes.h"
#include "support/EngineFixture.h"

namespace zelmora::engine::test {
namespace {

std::string fixture(const std::string& name) {
    return support::BytesOf(std::string(ZELMORA_ENGINE_DATA) + "/school/" + name);
}

::testing::AssertionResult SameGrid(const std::string& actual, const std::string& expected) {
    // Equal texts return at once; the split into lines below serves the failure message alone.
    if (actual == expected) return ::testing::AssertionSuccess();
    const base::Lines a = base::SplitLines(actual), e = base::SplitLines(expected);
    for (std::size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
        const std::string al = i < a.size() ? a[i] : "<none>", el = i < e.size() ? e[i] : "<none>";
        if (al == el) continue;
        // If one line is the beginning of the other, the column reported is the one just past the
        // shorter line.
        const auto column = std::mismatch(al.begin(), al.end(), el.begin(), el.end()).first - al.begin();
        return ::testing::AssertionFailure()
               << "line " << i + 1 << ", column " << column + 1 << ":\n  actual:   " << base::Utf8FromCp1252(al)
               << "\n  expected: " << base::Utf8FromCp1252(el);
    }
    // No line differed in the loop, so what remains is a difference in the breaks between them.
    return ::testing::AssertionFailure() << "line breaks differ";
}

// One grid and the fixture it must equal. The radicand is kept as digit text on either side of the
// decimal symbol, so leading zeros of the fraction, as in 0 and 0625, and typed trailing zeros are
// preserved.
struct GridRowCase {
    const char* name;
    WorksheetLayout layout;
    const char* integer;
    const char* fraction;
    // Decimal places asked for; typed decimals can lead to more, and an exact root to fewer.
    int places;
    GridSymbols symbols;
    const char* file;
};

// The decimal symbol comes first, then the symbol that groups pairs.
constexpr GridSymbols Comma{',', '.'};
constexpr GridSymbols Point{'.', ','};

// The rows pick out cases that change the shape of a grid. 1764 starts with the two-digit group
// 17. 40401 has root 201: after 2² = 4 the next step value is 004, too small for 41 × 1, so a 0
// enters the root. Radicands below 1 start from a group of 0.
const std::vector<GridRowCase> GridRows = {
    {"Box39601", WorksheetLayout::Box, "39601", "", 2, Comma, "box_39601_at_2.txt"},
    {"Box2", WorksheetLayout::Box, "2", "", 2, Comma, "box_2_at_2.txt"},
    {"Division39601", WorksheetLayout::Division, "39601", "", 2, Comma, "division_39601_at_2.txt"},
    {"Division2", WorksheetLayout::Division, "2", "", 2, Comma, "division_2_at_2.txt"},
    {"BoxTypedDecimals", WorksheetLayout::Box, "5836", "369", 2, Comma, "box_5836_369_at_2.txt"},
    {"DivisionTypedDecimals", WorksheetLayout::Division, "5836", "369", 2, Comma, "division_5836_369_at_2.txt"},
    {"BoxBelowOne", WorksheetLayout::Box, "0", "0625", 2, Comma, "box_0_0625_at_2.txt"},
    {"DivisionBelowOne", WorksheetLayout::Division, "0", "0625", 2, Comma, "division_0_0625_at_2.txt"},
    {"BoxHalfAtOnePlace", WorksheetLayout::Box, "0", "5", 1, Comma, "box_0_5_at_1.txt"},
    {"BoxPointFormat", WorksheetLayout::Box, "39601", "", 2, Point, "box_39601_point_format.txt"},
    {"BoxPointFormatDecimalPairs", WorksheetLayout::Box, "2", "", 2, Point, "box_2_point_format.txt"},
    {"BoxPointFormatIntegerPairs", WorksheetLayout::Box, "136", "89", 2, Point, "box_136_89_point_format.txt"},
    {"BoxPointFormatTypedDecimals", WorksheetLayout::Box, "5836", "369", 3, Point,
     "box_5836_369_at_3_point_format.txt"},
    {"BoxPointFormatBelowOne", WorksheetLayout::Box, "0", "0625", 4, Point, "box_0_0625_at_4_point_format.txt"},
    {"DivisionPointFormatThreePlaces", WorksheetLayout::Division, "2", "", 3, Point,
     "division_2_at_3_point_format.txt"},
    {"BoxTwoDigitFirstGroupPerfectSquare", WorksheetLayout::Box, "1764", "", 2, Comma, "box_1764_at_2.txt"},
    {"DivisionTwoDigitFirstGroupPerfectSquare", WorksheetLayout::Division, "1764", "", 2, Comma,
     "division_1764_at_2.txt"},
    {"BoxZeroDigitInTheRoot", WorksheetLayout::Box, "40401", "", 2, Comma, "box_40401_at_2.txt"},
    {"DivisionZeroDigitInTheRoot", WorksheetLayout::Division, "40401", "", 2, Comma, "division_40401_at_2.txt"},
    {"BoxZero", WorksheetLayout::Box, "0", "", 2, Comma, "box_0_at_2.txt"},
};

class SchoolGridTest : public ::testing::TestWithParam<GridRowCase> {};

TEST_P(SchoolGridTest, MatchesItsFixtureByteForByte) {
    const GridRowCase& row = GetParam();
    const DecimalDigits radicand{row.integer, row.fraction};
    // Takes the decimal symbol from the same row as the grid, so the root and the radicand cannot
    // show different ones.
    const Extraction x = SchoolExtraction(radicand, row.places, row.symbols.decimalSymbol);
    EXPECT_TRUE(SameGrid(SchoolWorksheet(row.layout, x, radicand, row.symbols), fixture(row.file)));
}

// The row's name becomes part of the test's name, so names have to be unique in the table and
// consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(Rows, SchoolGridTest, ::testing::ValuesIn(GridRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The box's radicand row ("\/1 36.89 | 11.7") as pupils read it: the pairs of two digits (the first
// one or two) and the decimal symbol alone between the integer and the decimal pairs.
struct BoxPairsCase {
    const char* name;
    const char* integer;
    const char* fraction;
    int places;
    GridSymbols symbols;
    const char* radicandRow;
};

// With a decimal point, pairs are parted by spaces even if the grouping symbol is a comma; with a
// decimal comma, the grouping symbol itself parts them. An odd number of decimals is filled up
// with a 0, so 369 is read as 36 90, while the first integer group stays a single digit where it
// has one, as in 1 36.
const std::vector<BoxPairsCase> BoxPairsRows = {
    {"PointIntegerPairsSpaced", "39601", "", 2, Point, "\\/3 96 01 | 199"},
    {"PointDecimalPairsSpaced", "2", "", 3, Point, "\\/2.00 00 00 | 1.414"},
    {"PointBetweenIntegerAndDecimalPairs", "136", "89", 2, Point, "\\/1 36.89 | 11.7"},
    {"PointBothSidesSpaced", "5836", "369", 2, Point, "\\/58 36.36 90 | 76.39"},
    {"PointBelowOne", "0", "0625", 2, Point, "\\/0.06 25 | 0.25"},
    {"PointWithSpaceGrouping", "136", "89", 2, GridSymbols{'.', ' '}, "\\/1 36.89 | 11.7"},
    {"CommaKeepsItsGroupingSymbol", "5836", "369", 2, Comma, "\\/58.36,36.90 | 76,39"},
    {"CommaWithSpaceGrouping", "136", "89", 2, GridSymbols{',', ' '}, "\\/1 36,89 | 11,7"},
};

class BoxPairsTest : public ::testing::TestWithParam<BoxPairsCase> {};

TEST_P(BoxPairsTest, RadicandRowPartsThePairsWithoutASecondDecimalSymbol) {
    const BoxPairsCase& row = GetParam();
    const DecimalDigits radicand{row.integer, row.fraction};
    const Extraction x = SchoolExtraction(radicand, row.places, row.symbols.decimalSymbol);
    // Calls the grid directly, without the identity that SchoolWorksheet adds below it. The
    // radicand row is the second line, under the top line of the box.
    const base::Lines lines = base::SplitLines(BoxGrid(x, radicand, row.symbols));
    // The row is read by index next, so a grid that is too short must end the test here.
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(lines[1], row.radicandRow);
}

INSTANTIATE_TEST_SUITE_P(Rows, BoxPairsTest, ::testing::ValuesIn(BoxPairsRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The remainder is the whole number left after the last pair, not scaled back by the decimals: 2
// with two decimal pairs is 20000, and 20000 - 141² = 119.
struct ExtractionCase {
    const char* name;
    const char* integer;
    const char* fraction;
    int places;
    const char* root;
    const char* lastRemainder;
};

// Stops once the remainder is 0 and no typed digit is left; otherwise the larger of the
// places and the typed decimal pairs.
const std::vector<ExtractionCase> ExtractionRows = {
    {"PerfectSquareGetsNoZeroPairs", "39601", "", 2, "199", "0"},
    {"PlacesGiveDecimalPairs", "2", "", 2, "1,41", "119"},
    {"TypedPairsBeyondThePlaces", "2", "0000", 0, "1,41", "119"},
    {"ExactAfterOneDecimalPair", "6", "25", 2, "2,5", "0"},
    {"TypedZeroPairIsWorked", "6", "2500", 0, "2,50", "0"},
    {"LeadingZeroPairs", "0", "000001", 0, "0,001", "0"},
    {"OneDigitPerfectSquare", "9", "", 5, "3", "0"},
    {"LeadingZerosOfTheIntegerDropped", "0049", "", 2, "7", "0"},
    {"ZeroPlaces", "2", "", 0, "1", "1"},
    {"LongInteger", "12345678901234567890123", "", 0, "111111110611", "24691096802"},
};

class SchoolExtractionTest : public ::testing::TestWithParam<ExtractionCase> {};

// The rows show the stopping rule at work. 6,25 at two places ends after one decimal pair with
// 2,5, because the remainder is 0 and no typed digit is left. The same number typed as 6,2500 has
// a second pair to work, even at 0 places, and gives 2,50.
TEST_P(SchoolExtractionTest, RootAndRemainder) {
    const ExtractionCase& row = GetParam();
    const Extraction x = SchoolExtraction({row.integer, row.fraction}, row.places, ',');
    EXPECT_EQ(x.rootText, row.root);
    // A radicand of one group has no steps, as with 9 or 0049, so its last remainder is the first
    // one; reading the last element of an empty list would be undefined.
    EXPECT_EQ(x.steps.empty() ? std::to_string(x.firstRemainder) : x.steps.back().remainder, row.lastRemainder);
}

INSTANTIATE_TEST_SUITE_P(Rows, SchoolExtractionTest, ::testing::ValuesIn(ExtractionRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SchoolLayoutNames, ReadBackWhatTheyWrite) {
    for (const WorksheetLayout layout : {WorksheetLayout::Zelmora, WorksheetLayout::Box, WorksheetLayout::Division})
        EXPECT_EQ(LayoutNamed(LayoutName(layout)), layout);
    EXPECT_EQ(LayoutName(WorksheetLayout::Box), "box");
    // Names are matched with their exact case, and an unknown or empty name yields no value
    // instead of a default layout.
    EXPECT_FALSE(LayoutNamed("Box").has_value());
    EXPECT_FALSE(LayoutNamed("").has_value());
}

TEST(SchoolWorksheet, ZelmoraIsNotASchoolGrid) {
    const DecimalDigits radicand{"2", ""};
    // The Zelmora layout is not drawn here: the result is an empty text, which a caller can tell
    // from a grid.
    EXPECT_EQ(SchoolWorksheet(WorksheetLayout::Zelmora, SchoolExtraction(radicand, 2, ','), radicand, Comma), "");
}

// Uses the engine fixture, unlike the other suites here, because the word that opens a trial line
// follows the language in force and the test changes it.
class SchoolTrialsTest : public EngineFixture {};

// The trials of each step stand on one line under the grid, before the identity.
TEST_F(SchoolTrialsTest, ListedPerStepUnderTheGrid) {
    const DecimalDigits radicand{"39601", ""};
    const Extraction x = SchoolExtraction(radicand, 2, ',');
    // Called with a step and returns its trials in the order they are to be listed; the worksheet
    // joins them with semicolons.
    const StepTrials trials = [](const ExtractionStep& step) {
        return std::vector<std::string>{std::string(step.trialDivisor), "fits"};
    };
    const std::string expected = fixture("box_39601_at_2.txt");
    const std::string grid = BoxGrid(x, radicand, Comma);
    // Steps are numbered from 2, as the first digit has no trial divisor. A blank line parts the
    // trials from the grid above and from the identity below. The byte B2 is the superscript two
    // of Windows-1252.
    EXPECT_EQ(SchoolWorksheet(WorksheetLayout::Box, x, radicand, Comma, trials),
              grid + "\r\nStep 2: 29; fits\r\nStep 3: 389; fits\r\n\r\n39601 = 199\xB2 + 0\r\n");
    // Steps without trials write nothing, not even a blank line, so the result equals the fixture
    // made without a trial function.
    EXPECT_EQ(SchoolWorksheet(WorksheetLayout::Box, x, radicand, Comma,
                              [](const ExtractionStep&) { return std::vector<std::string>{}; }),
              expected);
    // The language is switched after the extraction was made, which shows that the word is chosen
    // when the worksheet is written.
    i18n::PTraduzir("PT");
    EXPECT_NE(SchoolWorksheet(WorksheetLayout::Division, x, radicand, Comma, trials).find("\r\nPasso 3: 389; fits\r\n"),
              std::string::npos);
}

// Every number of the box stands by place value: its last digit under its group's last digit.
TEST(SchoolWorksheet, BoxRowsKeepTheBarInOneColumn) {
    // Nine integer digits, an odd number of decimals and seven places make a wide grid with many
    // steps, where a shift of one column would show.
    const DecimalDigits radicand{"123456789", "987"};
    const std::string grid = BoxGrid(SchoolExtraction(radicand, 7, ','), radicand, Comma);
    const base::Lines lines = base::SplitLines(grid);
    ASSERT_GT(lines.size(), 3u);
    // The radicand row sets the column: the match begins at the space, so the bar is one further
    // on.
    const std::size_t bar = lines[1].find(" | ") + 1;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Blank lines have no bar and are passed over; the top line is left out by starting at
        // index 1.
        if (lines[i].empty()) continue;
        EXPECT_EQ(lines[i][bar], '|') << "line " << i + 1;
    }
}

}  // namespace
}  // namespace zelmora::engine::test

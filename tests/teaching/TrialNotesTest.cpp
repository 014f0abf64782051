// "Show the trials" on the worksheet: off gives the plain worksheet byte for byte, on writes the
// trials under each multiplication with every "|" kept in its column, in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "support/EngineFixture.h"
#include "engine/RaizQuadrada.h"
#include "i18n/Catalogue.h"
#include "base/Cp1252.h"
#include "base/TextLines.h"
#include "support/Bytes.h"
#include "teaching/TrialNotes.h"

namespace zelmora::teaching {
namespace {

using support::cp;

// Reads a reference worksheet from the engine's data folder as raw bytes, so line ends and CP1252
// characters count in the comparison.
std::string golden(const std::string& name) { return support::BytesOf(std::string(ZELMORA_ENGINE_DATA) + "/" + name); }

class TrialNotesTest : public engine::test::EngineFixture {};

TEST_F(TrialNotesTest, OffGivesTheGoldenWorksheets) {
    const std::string two = golden("worksheet_2_EN.txt");
    const std::string big = golden("worksheet_39601_EN.txt");
    // An empty reference would prove nothing about the worksheet, so the test stops here.
    ASSERT_FALSE(two.empty());
    ASSERT_FALSE(big.empty());
    EXPECT_EQ(engine::RaizQuadrada(2, WorksheetOptionsWithTrials(false)), two);
    EXPECT_EQ(engine::RaizQuadrada(39601, WorksheetOptionsWithTrials(false)), big);
}

// The root of 2 starts with 1, remainder 1, so 100 is brought down with the doubled root 2. The
// estimate is 10 / 2 = 5; 125 is too big and 96 fits.
TEST_F(TrialNotesTest, RejectedTrialThenTheOneThatFitsUnderTheMultiplication) {
    const base::Lines lines = base::SplitLines(engine::RaizQuadrada(2, WorksheetOptionsWithTrials(true)));
    // Searching for the multiplication line finds the step without counting lines; the trials are
    // then read relative to it.
    const auto at = std::find(lines.begin(), lines.end(), cp("...-96....| 24 × 4 = 96"));
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), cp("...———....| 25 × 5 = 125 > 100, too big"));
    EXPECT_EQ(*(at + 2), cp(".....4....| 24 × 4 = 96 < 100, fits"));
    // Two trials fill exactly the two lines between the multiplication and the horizontal rule, so
    // no line is added.
    EXPECT_EQ(*(at + 3), "----------|---------------------");
}

TEST_F(TrialNotesTest, MoreTrialsThanFreeLinesGetLinesOfTheirOwn) {
    // 03.96.01: 296 with doubled root 2 gives the estimate 9 and the digit 9 at once; 0.25
    // brings down 25 with the doubled root 0, so every digit from 9 down to 5 is tried.
    const base::Lines lines = base::SplitLines(engine::RaizQuadrada(0.25, WorksheetOptionsWithTrials(true)));
    const auto at = std::find(lines.begin(), lines.end(), cp("...-25....| 5 × 5 = 25"));
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), cp("...———....| 9 × 9 = 81 > 25, too big"));
    // The first two trials share lines with the worksheet's own rule and remainder; from the third
    // on, the left side holds only dots.
    EXPECT_EQ(*(at + 2), cp(".....0....| 8 × 8 = 64 > 25, too big"));
    EXPECT_EQ(*(at + 3), cp("..........| 7 × 7 = 49 > 25, too big"));
    // The skipped line in between belongs to the trial of 6. An equal product counts as fitting.
    EXPECT_EQ(*(at + 5), cp("..........| 5 × 5 = 25 = 25, fits"));
}

class TrialColumnsTest : public engine::test::EngineFixture,
                         public ::testing::WithParamInterface<std::tuple<const char*, double>> {};

TEST_P(TrialColumnsTest, EveryBarInItsColumn) {
    const auto [language, radicand] = GetParam();
    // Set before both worksheets are made, so that they differ only by the trials.
    i18n::PTraduzir(language);
    const std::string plain = engine::RaizQuadrada(radicand);
    const std::string withTrials = engine::RaizQuadrada(radicand, WorksheetOptionsWithTrials(true));
    // Without this check the column test could pass on a worksheet that holds no trials.
    ASSERT_GT(withTrials.size(), plain.size());
    const base::Lines lines = base::SplitLines(withTrials);
    const std::size_t bar = lines[0].find('|');
    // If the first line had no bar, bar would be npos and other lines without one would match it.
    ASSERT_NE(bar, std::string::npos);
    std::size_t checked = 0;
    for (const std::string& line : lines) {
        if (line.empty()) break;  // the proof and the result follow
        EXPECT_EQ(line.find('|'), bar) << base::Utf8FromCp1252(line);
        ++checked;
    }
    // Shows that the loop did not stop at an early empty line after checking next to nothing.
    EXPECT_GT(checked, base::SplitLines(plain).size() / 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, TrialColumnsTest,
                         ::testing::Combine(::testing::Values("EN", "ES", "PT"),
                                            ::testing::Values(2.0, 0.25, 39601.0, 123456789.0, 1e30)));

TEST_F(TrialNotesTest, TrialWordsFollowTheLanguage) {
    const auto secondTrialLine = [] {
        const base::Lines lines = base::SplitLines(engine::RaizQuadrada(2, WorksheetOptionsWithTrials(true)));
        return lines[10];
    };
    // No language has been chosen in this test yet, so this expects English as the starting
    // language.
    EXPECT_EQ(secondTrialLine(), cp("...———....| 25 × 5 = 125 > 100, too big"));
    i18n::PTraduzir("ES");
    EXPECT_EQ(secondTrialLine(), cp("...———....| 25 × 5 = 125 > 100, demasiado grande"));
    i18n::PTraduzir("PT");
    EXPECT_EQ(secondTrialLine(), cp("...———....| 25 × 5 = 125 > 100, grande demais"));
}

}  // namespace
}  // namespace zelmora::teaching

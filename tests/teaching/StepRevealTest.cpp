/*
 * The reveal of a calculation is compared with the finished worksheet that the engine writes for
 * the same radicand and the same trial option. Each stage carries a rule, the worksheet as far as
 * that rule explains it, and the row where the step being worked begins. One group of tests checks
 * how the stages grow for several radicands, another what single stages show and hold back, and
 * the rest the wording and the step marks. The trial option must be the same on both sides, or the
 * rows would not line up.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Cp1252.h"
#include "base/TextLines.h"
#include "engine/RaizQuadrada.h"
#include "i18n/Catalogue.h"
#include "support/Bytes.h"
#include "support/EngineFixture.h"
#include "teaching/StepReveal.h"
#include "teaching/TrialNotes.h"

namespace zelmora::teaching {
namespace {

using support::cp;

// The number of steps counts the root's digits on both sides of the comma: 39601 has three before
// it and is worked two places further, which makes 5.
struct RevealCase {
    double radicand;
    int digitSteps;
    bool showTrials;
};

class StepRevealTest : public engine::test::EngineFixture, public ::testing::WithParamInterface<RevealCase> {};

// A row of a stage is the worksheet's row, or that row with its column work dotted out or its
// note left out until the rule that explains it.
bool wholeOrHalf(const std::string& row, const std::string& whole) {
    if (row == whole) return true;
    const auto bar = whole.find('|');
    // A row without a bar has no column work to part from its note, so it must be shown whole.
    if (bar == std::string::npos) return false;
    // The first form dots out everything before the bar and keeps the note; the second keeps the
    // columns and the bar, with one blank in place of the note.
    return row == std::string(bar, '.') + whole.substr(bar) || row == whole.substr(0, bar + 1) + " ";
}

std::size_t inkOf(const std::string& worksheet) {
    std::size_t ink = 0;
    // Dots are not counted because they stand for hidden column work: swapping them for digits
    // must raise the count, while blanks and line ends must not.
    for (char c : worksheet) ink += c != '.' && c != ' ' && c != '\r' && c != '\n' ? 1 : 0;
    return ink;
}

// Three opening stages, four per later digit, then the proof and the result; every stage shows
// more of the worksheet than the one before and the last is the whole worksheet.
TEST_P(StepRevealTest, StagesGrowToTheWholeWorksheet) {
    const RevealCase c = GetParam();
    const Reveal reveal = RevealCalculation(c.radicand, c.showTrials);
    EXPECT_EQ(reveal.digitSteps, c.digitSteps);
    // For 39601 this is 3 + 4 × 4 + 2 = 21 stages, for the root of 2 it is 13.
    ASSERT_EQ(reveal.stages.size(), static_cast<std::size_t>(3 + 4 * (c.digitSteps - 1) + 2));
    const std::string whole = engine::RaizQuadrada(c.radicand, WorksheetOptionsWithTrials(c.showTrials));
    EXPECT_EQ(reveal.stages.back().worksheet, whole);
    const base::Lines wholeLines = base::SplitLines(whole);
    std::size_t before = 0;
    // The last stage stays out of the loop, as it has just been compared whole.
    for (std::size_t i = 0; i + 1 < reveal.stages.size(); ++i) {
        const base::Lines lines = base::SplitLines(reveal.stages[i].worksheet);
        EXPECT_GT(inkOf(reveal.stages[i].worksheet), before) << "stage " << i;
        before = inkOf(reveal.stages[i].worksheet);
        EXPECT_FALSE(reveal.stages[i].rule.empty());
        ASSERT_LE(lines.size(), wholeLines.size());
        // Row 0 is the head. It gains root digits from stage to stage, so it is neither the whole
        // row nor one of its halves.
        for (std::size_t k = 1; k < lines.size(); ++k) {
            EXPECT_TRUE(wholeOrHalf(lines[k], wholeLines[k])) << "stage " << i << " row " << k << ": " << lines[k];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Radicands, StepRevealTest,
                         ::testing::Values(RevealCase{39601, 5, false}, RevealCase{2, 3, false}, RevealCase{2, 3, true},
                                           RevealCase{0.25, 3, true}, RevealCase{7780797, 6, true},
                                           RevealCase{7780797, 6, false}));

// What one stage shows and what it keeps for a later rule, on the stage's rows below the head.
struct StageCase {
    const char* name;
    double radicand;
    bool showTrials;
    std::size_t stage;
    const char* shows;  // UTF-8
    const char* hides;  // UTF-8
};

class StageShowsItsRuleTest : public engine::test::EngineFixture, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageShowsItsRuleTest, ShowsWhatItsRuleExplainsAndNothingLater) {
    const StageCase c = GetParam();
    const Reveal reveal = RevealCalculation(c.radicand, c.showTrials);
    ASSERT_LT(c.stage, reveal.stages.size());
    const std::string& text = reveal.stages[c.stage].worksheet;
    // The head is cut off so that its digits cannot pass for a row's text. The cut needs at least
    // one line break in the worksheet; without one, substr would throw.
    const std::string rows = text.substr(text.find("\r\n"));
    EXPECT_NE(rows.find(cp(c.shows)), std::string::npos) << reveal.stages[c.stage].rule << "\n" << text;
    EXPECT_EQ(rows.find(cp(c.hides)), std::string::npos) << reveal.stages[c.stage].rule << "\n" << text;
}

// The first three stages deal with 1² = 1 and its subtraction; 3 to 6 bring down, double, try and
// subtract for the second digit. For 7780797 that digit is tried against 378: 49 × 9 = 441 and 48
// × 8 = 384 are too big, so 47 × 7 = 329 is the third trial. Subtracting leaves 49, and 4907 has
// to wait until the pair 07 is brought down.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageShowsItsRuleTest,
    ::testing::Values(StageCase{"FirstDigitShowsTheSquareNotItsSubtraction", 2, false, 1, "| 1² = 1", "- 1"},
                      StageCase{"SubtractSquareShowsTheSubtraction", 2, false, 2, "- 1", "100"},
                      StageCase{"DoubleRootKeepsTheProduct", 2, false, 4, "1 × 2 = 2", "24 × 4"},
                      StageCase{"TryShowsTheProductNotItsSubtraction", 2, false, 5, "24 × 4 = 96", "-96"},
                      StageCase{"TryShowsTheRejectedTrial", 2, true, 5, "25 × 5 = 125 > 100, too big", "-96"},
                      StageCase{"TryShowsTheFittingTrial", 2, true, 5, "24 × 4 = 96 < 100, fits", "-96"},
                      StageCase{"DoubleRootKeepsTheTrials", 2, true, 4, "1 × 2 = 2", "too big"},
                      StageCase{"TryShowsAThirdTrialOnItsOwnRow", 7780797, true, 5, "47 × 7 = 329 < 378, fits", "-329"},
                      StageCase{"SubtractShowsTheRemainder", 7780797, true, 6, "-329", "4907"}),
    [](const ::testing::TestParamInfo<StageCase>& info) { return std::string(info.param.name); });

class RevealTextsTest : public engine::test::EngineFixture {};

TEST_F(RevealTextsTest, HeadShowsOnlyTheDigitsFoundSoFar) {
    const Reveal reveal = RevealCalculation(2, false);
    EXPECT_EQ(base::SplitLines(reveal.stages[0].worksheet)[0], " 02,00.00 | ");
    EXPECT_EQ(base::SplitLines(reveal.stages[1].worksheet)[0], " 02,00.00 | 1");
    // The comma comes with the first digit after it: the head reads 1 until stage 5 finds the 4.
    EXPECT_EQ(base::SplitLines(reveal.stages[5].worksheet)[0], " 02,00.00 | 1,4");
    EXPECT_EQ(reveal.stages[3].rule, "Bring down the next pair, 00: 100.");
    EXPECT_EQ(reveal.stages[4].rule, cp("Double the root: 1 × 2 = 2. Estimate: 10 ÷ 2 gives 5."));
    const Reveal big = RevealCalculation(39601, false);
    EXPECT_EQ(big.stages[4].rule, cp("Double the root: 1 × 2 = 2. Estimate: 29 ÷ 2 gives 14; at most 9."));
    // Stage 8 doubles the root for the third digit. The remainder 35 and the pair 01 make 3501, of
    // which 350 is divided by 38; 9 needs no cap here, unlike the 14 above.
    EXPECT_EQ(big.stages[8].rule, cp("Double the root: 19 × 2 = 38. Estimate: 350 ÷ 38 gives 9."));
}

// 39601 is 199² and 0.25 is 0,5², so both end exactly, while 2 and 3 leave a remainder.
TEST_F(RevealTextsTest, LastRuleSaysExactOrApproximateAsTheWorksheetDoes) {
    EXPECT_EQ(RevealCalculation(39601, false).stages.back().rule,
              "The result: the root is exact, its square is the radicand.");
    EXPECT_EQ(RevealCalculation(2, true).stages.back().rule,
              "The result: the root is approximate, its square only comes near the radicand.");
    i18n::PTraduzir("ES");
    EXPECT_EQ(RevealCalculation(0.25, false).stages.back().rule,
              cp("El resultado: la raíz es exacta, su cuadrado es el radicando."));
    i18n::PTraduzir("PT");
    EXPECT_EQ(RevealCalculation(3, false).stages.back().rule,
              cp("O resultado: a raiz é aproximada, o seu quadrado só se aproxima do radicando."));
}

// Where the step being worked begins: the first pair, each step's separator, then the proof.
TEST_F(RevealTextsTest, EachStageMarksWhereItsStepBegins) {
    // The marks are row numbers in the whole worksheet, and they hold for a stage as well, because
    // it shows those rows from the top.
    const Reveal reveal = RevealCalculation(39601, true);
    const std::string whole = engine::RaizQuadrada(39601, WorksheetOptionsWithTrials(true));
    const base::Lines lines = base::SplitLines(whole);
    EXPECT_EQ(reveal.stages[0].stepFrom, 0u);
    for (std::size_t i = 1; i < 3; ++i) EXPECT_EQ(reveal.stages[i].stepFrom, 2u) << "stage " << i;
    // The opening stages and the two closing ones begin elsewhere, so only the stages of the later
    // digits are looked at here.
    for (std::size_t i = 3; i + 2 < reveal.stages.size(); ++i) {
        ASSERT_LT(reveal.stages[i].stepFrom, lines.size());
        EXPECT_EQ(lines[reveal.stages[i].stepFrom].front(), '-') << "stage " << i;
        // The marked row must already be there in the stage itself, not only in the finished
        // worksheet.
        EXPECT_LT(reveal.stages[i].stepFrom, base::SplitLines(reveal.stages[i].worksheet).size());
    }
    const std::size_t proof = reveal.stages[reveal.stages.size() - 2].stepFrom;
    EXPECT_EQ(reveal.stages.back().stepFrom, proof);
    // The proof's step begins one row above its heading, and the result stage keeps that same
    // mark.
    EXPECT_EQ(lines[proof + 1], i18n::CatalogueInForce().Txt_Proof);
}

// The one stage holds just what the engine writes for a negative radicand, so both ways of asking
// give the same sentence.
TEST_F(RevealTextsTest, NegativeRadicandIsOneStageWithItsSentence) {
    const Reveal reveal = RevealCalculation(-4, false);
    ASSERT_EQ(reveal.stages.size(), 1u);
    EXPECT_EQ(reveal.stages[0].worksheet, engine::RaizQuadrada(-4));
}

}  // namespace
}  // namespace zelmora::teaching

#include <gtest/gtest.h>

#include <string>

#include "support/EngineFixture.h"
#include "engine/RaizQuadrada.h"
#include "base/Cp1252.h"
#include "base/TextLines.h"
#include "teaching/StepReveal.h"
#include "teaching/TrialNotes.h"
#include "support/Bytes.h"

namespace zelmora::teaching {
namespace {

using support::cp;

struct RevealCase {
    double radicand;
    int digitSteps;
    bool showTrials;
};

class StepRevealTest : public engine::test::EngineFixture, public ::testing::WithParamInterface<RevealCase> {};

// Three opening stages, four per later digit, then the proof and the result; every stage adds
// lines to the one before and the last is the whole worksheet.
TEST_P(StepRevealTest, StagesGrowToTheWholeWorksheet) {
    const RevealCase c = GetParam();
    const Reveal reveal = RevealCalculation(c.radicand, c.showTrials);
    EXPECT_EQ(reveal.digitSteps, c.digitSteps);
    ASSERT_EQ(reveal.stages.size(), static_cast<std::size_t>(3 + 4 * (c.digitSteps - 1) + 2));
    const std::string whole = engine::RaizQuadrada(c.radicand, WorksheetOptionsWithTrials(c.showTrials));
    EXPECT_EQ(reveal.stages.back().worksheet, whole);
    const base::Lines wholeLines = base::SplitLines(whole);
    std::size_t before = 0;
    for (std::size_t i = 0; i + 1 < reveal.stages.size(); ++i) {
        const base::Lines lines = base::SplitLines(reveal.stages[i].worksheet);
        EXPECT_GT(lines.size(), before) << "stage " << i;
        before = lines.size();
        EXPECT_FALSE(reveal.stages[i].rule.empty());
        for (std::size_t k = 1; k < lines.size(); ++k) EXPECT_EQ(lines[k], wholeLines[k]) << "stage " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Radicands, StepRevealTest,
                         ::testing::Values(RevealCase{39601, 5, false}, RevealCase{2, 3, false},
                                           RevealCase{2, 3, true}, RevealCase{0.25, 3, true}));

class RevealTextsTest : public engine::test::EngineFixture {};

TEST_F(RevealTextsTest, HeadShowsOnlyTheDigitsFoundSoFar) {
    const Reveal reveal = RevealCalculation(2, false);
    EXPECT_EQ(base::SplitLines(reveal.stages[0].worksheet)[0], " 02,00.00 | ");
    EXPECT_EQ(base::SplitLines(reveal.stages[1].worksheet)[0], " 02,00.00 | 1");
    EXPECT_EQ(base::SplitLines(reveal.stages[5].worksheet)[0], " 02,00.00 | 1,4");
    EXPECT_EQ(reveal.stages[3].rule, "Bring down the next pair, 00: 100.");
    EXPECT_EQ(reveal.stages[4].rule, cp("Double the root: 1 × 2 = 2. Estimate: 10 ÷ 2 gives 5."));
    const Reveal big = RevealCalculation(39601, false);
    EXPECT_EQ(big.stages[4].rule, cp("Double the root: 1 × 2 = 2. Estimate: 29 ÷ 2 gives 9 (at most 9)."));
    EXPECT_EQ(big.stages[8].rule, cp("Double the root: 19 × 2 = 38. Estimate: 350 ÷ 38 gives 9."));
}

TEST_F(RevealTextsTest, NegativeRadicandIsOneStageWithItsSentence) {
    const Reveal reveal = RevealCalculation(-4, false);
    ASSERT_EQ(reveal.stages.size(), 1u);
    EXPECT_EQ(reveal.stages[0].worksheet, engine::RaizQuadrada(-4));
}

}  // namespace
}  // namespace zelmora::teaching

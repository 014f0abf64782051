/*
 * Reveals built from typed digits, root places and a worksheet layout are checked stage by stage.
 * Without options they must match the reveal of the plain number; with options their last stage
 * must equal the exact engine's worksheet. In between, the box and division grids are compared
 * byte for byte with rows written out here. Stages are picked by index, so the tests rest on a
 * fixed order: three for the first pair, four for each later digit, then the proof and the result.
 */
#include "teaching/ChosenReveal.h"

#include <gtest/gtest.h>

#include <string>

#include "base/TextLines.h"
#include "engine/ExactWorksheet.h"
#include "support/Bytes.h"
#include "support/EngineFixture.h"
#include "teaching/TeachingTexts.h"
#include "teaching/TrialNotes.h"

namespace zelmora::teaching {
namespace {

using engine::WorksheetLayout;

class ChosenRevealTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseFormat(",2N.10");
    }
};

// Every row, the last one too, ends in CR LF, as the worksheets do; a row without it would fail
// the whole comparison.
std::string lines(std::initializer_list<const char*> rows) {
    std::string text;
    for (const char* row : rows) text += std::string(row) + "\r\n";
    return text;
}

std::string fixture(const char* name) { return support::BytesOf(std::string(ZELMORA_ENGINE_DATA) + "/school/" + name); }

// The typed text carries a thousands separator and the plain call takes a number, so this also
// shows that both are read as the same radicand. The sizes are asserted first because the loop
// indexes both lists.
TEST_F(ChosenRevealTest, WithoutOptionsTheStagesAreTodays) {
    const Reveal typed = RevealTyped("39.601", true, {});
    const Reveal plain = RevealCalculation(39601, true);
    EXPECT_EQ(typed.digitSteps, plain.digitSteps);
    ASSERT_EQ(typed.stages.size(), plain.stages.size());
    for (std::size_t i = 0; i < plain.stages.size(); ++i) {
        EXPECT_EQ(typed.stages[i].rule, plain.stages[i].rule) << i;
        EXPECT_EQ(typed.stages[i].worksheet, plain.stages[i].worksheet) << i;
    }
}

// Every digit of a radicand no double holds, worked to the root places asked.
TEST_F(ChosenRevealTest, ExactDigitsRevealTheExactWorksheet) {
    const char* radicand = "12345678901234567890123";
    const Reveal reveal = RevealTyped(radicand, false, {0, WorksheetLayout::Zelmora});
    EXPECT_EQ(reveal.digitSteps, 12);
    // Three stages for the first of the 12 digits, four for each of the other 11, and two to
    // close: 49.
    ASSERT_EQ(reveal.stages.size(), 3u + 4u * 11u + 2u);
    EXPECT_EQ(reveal.stages.back().worksheet, engine::ExactWorksheet(radicand, 0));
    const std::string pairs = engine::CalculateExact(radicand, 0).pairText;
    EXPECT_EQ(base::SplitLines(reveal.stages[0].worksheet).front(), " " + pairs + " | ");  // no root digit yet
    // Stage 5 is where the second digit is tried, so the head has gained its second 1 by then.
    EXPECT_EQ(base::SplitLines(reveal.stages[5].worksheet).front(), " " + pairs + " | 11");
    // The last stage but one brings the proof. Its \xB2 is the raised 2 in cp1252; the blank after
    // it ends the escape, which would otherwise swallow a following hex digit.
    const std::string proof = reveal.stages[reveal.stages.size() - 2].worksheet;
    EXPECT_NE(proof.find("12.345.678.901.234.567.890.123 = 111.111.110.611\xB2 + 24.691.096.802"), std::string::npos)
        << proof;

    const Reveal places = RevealTyped("2", false, {50, WorksheetLayout::Zelmora});
    // One digit before the comma and 50 after it.
    EXPECT_EQ(places.digitSteps, 51);
    EXPECT_EQ(places.stages.back().worksheet, engine::ExactWorksheet("2", 50));
}

// There is nothing to work out, so the places and the layout asked for add no stages.
TEST_F(ChosenRevealTest, NegativeRadicandIsOneStage) {
    const Reveal reveal = RevealTyped("-4", false, {3, WorksheetLayout::Box});
    ASSERT_EQ(reveal.stages.size(), 1u);
    EXPECT_EQ(reveal.stages[0].rule, PracticeNegative());
}

// The name becomes the test's suffix, so it must be unique and made of letters and digits. The
// worksheet is compared whole, in cp1252 bytes.
struct GridStage {
    const char* name;
    WorksheetLayout layout;
    std::size_t stage;
    std::string worksheet;
};

class GridStages : public ChosenRevealTest, public ::testing::WithParamInterface<GridStage> {};

// The grid grows one row group per stage; the root digits and the notes that go with them
// appear only once the stage has found them.
TEST_P(GridStages, ShowTheRowsFoundSoFar) {
    const GridStage& row = GetParam();
    // 199 is exact, so asking for two places adds no digit steps: both choices give 3 + 4 × 2 + 2
    // = 13 stages and the same grid at each stage listed below.
    for (const RevealChoices& choices : {RevealChoices{std::nullopt, row.layout}, RevealChoices{2, row.layout}}) {
        const Reveal reveal = RevealTyped("39601", false, choices);
        ASSERT_EQ(reveal.stages.size(), 13u);
        EXPECT_EQ(reveal.stages[row.stage].worksheet, row.worksheet);
    }
}

// Stages 3 to 6 belong to the second digit and 7 to 10 to the third; 11 is the proof. At stage 3
// the 2 left from 3 - 1 stands before the next pair as 2 96, and at stage 5 both the 9 and its
// product 261 appear.
INSTANTIATE_TEST_SUITE_P(
    Stages, GridStages,
    ::testing::ValuesIn(std::vector<GridStage>{
        {"BoxPairs", WorksheetLayout::Box, 0, lines({"  ________", "\\/3.96.01 |"})},
        {"BoxFirstDigit", WorksheetLayout::Box, 1, lines({"  ________", "\\/3.96.01 | 1"})},
        {"BoxBringDown", WorksheetLayout::Box, 3,
         lines({"  ________", "\\/3.96.01 | 1", " -1       |-----", "  2 96    |"})},
        {"BoxTryDigit", WorksheetLayout::Box, 5,
         lines({"  ________", "\\/3.96.01 | 19", " -1       |-----", "  2 96    | 29 \xD7 9 = 261"})},
        {"BoxSubtract", WorksheetLayout::Box, 6,
         lines({"  ________", "\\/3.96.01 | 19", " -1       |-----", "  2 96    | 29 \xD7 9 = 261", " -2 61    |"})},
        {"BoxProof", WorksheetLayout::Box, 11,
         lines({"  ________", "\\/3.96.01 | 199", " -1       |-----", "  2 96    | 29 \xD7 9 = 261",
                " -2 61    | 389 \xD7 9 = 3501", "    35 01 |", "   -35 01 |", "        0 |", "",
                "39601 = 199\xB2 + 0"})},
        {"DivisionPairs", WorksheetLayout::Division, 0, lines({"", "      _ __ __", "    | 3 96 01"})},
        {"DivisionTryDigit", WorksheetLayout::Division, 5,
         lines({"      1  9", "      _ __ __", "  1 | 3 96 01", "    | 1", "    | -", " 29 | 2 96"})},
        {"DivisionLastSubtraction", WorksheetLayout::Division, 10,
         lines({"      1  9  9", "      _ __ __", "  1 | 3 96 01", "    | 1", "    | -", " 29 | 2 96", "    | 2 61",
                "    | ----", "389 |   35 01", "    |   35 01", "    |   -----", "    |       0"})},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChosenRevealTest, GridRevealEndsWithTheWholeWorksheet) {
    const Reveal reveal = RevealTyped("39601", true, {2, WorksheetLayout::Box});
    // The trial notes and the layout are separate options: the first comes from the helper, the
    // second is set on its result.
    engine::WorksheetOptions options = WorksheetOptionsWithTrials(true);
    options.layout = WorksheetLayout::Box;
    EXPECT_EQ(reveal.stages.back().worksheet, engine::ExactWorksheet("39601", 2, options));
    // Without trials the end is also held against a stored file, so that an error shared by the
    // reveal and the engine would still show.
    EXPECT_EQ(RevealTyped("39601", false, {2, WorksheetLayout::Box}).stages.back().worksheet,
              fixture("box_39601_at_2.txt"));
    EXPECT_EQ(reveal.stages.front().rule, RuleWritePairs());
    EXPECT_EQ(reveal.digitSteps, 3);
}

}  // namespace
}  // namespace zelmora::teaching

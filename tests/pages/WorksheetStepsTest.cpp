/*
 * Checks how worksheet lines are recognised as step separators and how a worksheet is cut into
 * groups at them. The table covers single lines that resemble a separator, and the second test
 * runs a calculated worksheet through StepGroups and puts it together again.
 */
#include "pages/WorksheetSteps.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"

namespace zelmora::pages {
namespace {

// The name also becomes the name of the test case, so it must be unique and free of blanks and
// punctuation.
struct SeparatorRow {
    const char* name;
    const char* line;
    bool separator;
};

class SeparatorRows : public ::testing::TestWithParam<SeparatorRow> {};

TEST_P(SeparatorRows, RecognisesTheDashedLineBetweenSteps) {
    EXPECT_EQ(IsStepSeparator(GetParam().line), GetParam().separator);
}

// A separator has dashes on both sides of a bar. The rows that fail each break one part of that:
// em dashes (\x97), digits, no bar, or nothing on one side.
INSTANTIATE_TEST_SUITE_P(
    Lines, SeparatorRows,
    ::testing::ValuesIn(std::vector<SeparatorRow>{
        {"WorksheetSeparator", "----------|---------------------", true},
        {"WideWorksheetSeparator", "--------------------|---------------------", true},
        {"RuleUnderRoot", "\x97\x97\x97|\x97\x97", false},
        {"StepLine", "...-96....| 24 \xD7 4 = 96", false},
        {"DashesWithoutBar", "-----------------------------", false},
        {"BarFirst", "|-----", false},
        {"NothingAfterBar", "-----|", false},
        {"Empty", "", false},
    }),
    [](const ::testing::TestParamInfo<SeparatorRow>& info) { return std::string(info.param.name); });

TEST(StepGroups, EveryStepFromItsSeparatorAndNothingLost) {
    // Three decimal places give the root enough digits for the three separators demanded below.
    engine::ConfigLines() = {",3N.10"};
    const base::Lines lines = base::SplitLines(engine::RaizQuadrada(123456.789));
    const std::vector<base::Lines> groups = StepGroups(lines);
    const auto separators = std::count_if(lines.begin(), lines.end(), IsStepSeparator);
    ASSERT_GE(separators, 3);
    // One group more than there are separators, since the lines before the first separator form a
    // group of their own.
    ASSERT_EQ(groups.size(), static_cast<std::size_t>(separators) + 1);
    base::Lines joined;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(IsStepSeparator(groups[i].front()), i > 0);
        for (std::size_t j = 1; j < groups[i].size(); ++j) EXPECT_FALSE(IsStepSeparator(groups[i][j]));
        joined.insert(joined.end(), groups[i].begin(), groups[i].end());
    }
    // Equality with the input shows that no line was lost, repeated or moved.
    EXPECT_EQ(joined, lines);
    EXPECT_TRUE(StepGroups({}).empty());
    // ConfigLines is shared state, so the usual format is put back for tests that run later in the
    // process.
    engine::ConfigLines() = {",2N.10"};
}

}  // namespace
}  // namespace zelmora::pages

// The step texts name the first pair as the worksheet writes it: in the school grids as their
// first group ("2" where the box shows \/2,00.00), in the program's own worksheet as its pair
// text ("02" where it shows 02,00.00).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/TextLines.h"
#include "support/EngineFixture.h"
#include "teaching/ChosenPractice.h"
#include "teaching/ChosenReveal.h"

namespace zelmora::teaching {
namespace {

using engine::WorksheetLayout;

// Runs one table of number formats, radicands and layouts through both the reveal and the
// practice, and checks that their texts name the first pair exactly as the row gives it. The
// fixture puts the row's format in force before the test body and turns the rest of the row into
// the choices both paths take. For the school grids the reveal test also reads the first group
// back from the last stage's worksheet, so the expected pair is tied to what is drawn and not only
// to the table.
struct PairRow {
    const char* name;
    const char* format;
    const char* radicand;
    WorksheetLayout layout;
    std::optional<int> rootPlaces;
    const char* pair;
};

// GoogleTest prints a failing parameter through this operator, so a failure shows the row's name
// instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const PairRow& row) { return os << row.name; }

// Pairs are counted from the decimal mark: 39601 splits into 3, 96, 01 and gives "3", while 1764
// gives "17". Below one, the integer part "0" is the first group.
const PairRow PairRows[] = {
    {"BoxOneDigit", ",2N.10", "2", WorksheetLayout::Box, std::nullopt, "2"},
    {"BoxOneDigitExactDigits", ",2N.10", "2", WorksheetLayout::Box, 3, "2"},
    {"BoxOddInteger", ",2N.10", "39601", WorksheetLayout::Box, std::nullopt, "3"},
    {"BoxTwoDigits", ",2N.10", "1764", WorksheetLayout::Box, std::nullopt, "17"},
    {"BoxBelowOne", ",2N.10", "0,25", WorksheetLayout::Box, std::nullopt, "0"},
    {"BoxPointFormat", ".3N,10", "5836.369", WorksheetLayout::Box, 3, "58"},
    {"DivisionOneDigit", ",2N.10", "2", WorksheetLayout::Division, std::nullopt, "2"},
    {"DivisionBelowOneExactDigits", ".2N,10", "0.0625", WorksheetLayout::Division, 2, "0"},
    {"ZelmoraKeepsItsPair", ",2N.10", "2", WorksheetLayout::Zelmora, std::nullopt, "02"},
    {"ZelmoraExactDigitsKeepsItsPair", ",2N.10", "2", WorksheetLayout::Zelmora, 3, "02"},
};

class GridPairTexts : public engine::test::EngineFixture, public ::testing::WithParamInterface<PairRow> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseFormat(GetParam().format);
    }
    RevealChoices choices() const { return {GetParam().rootPlaces, GetParam().layout}; }
};

// The grid's first group: the digits after "\/" in the box, after "| " in the division.
std::string firstGroupOf(const std::string& worksheet, WorksheetLayout layout) {
    const base::Lines lines = base::SplitLines(worksheet);
    const bool box = layout == WorksheetLayout::Box;
    const std::size_t row = box ? 1 : 2;
    // A worksheet too short to hold the row gives an empty text, which matches no expected pair,
    // so the test fails without indexing past the end.
    if (lines.size() <= row) return {};
    const std::string& line = lines[row];
    const std::size_t from = box ? line.find("\\/") + 2 : line.find("| ") + 2;
    // The group ends at the first separator: from "\/2,00.00" only "2" is kept. With nothing after
    // the digits, substr stops at the end of the line.
    const std::size_t to = line.find_first_not_of("0123456789", from);
    return line.substr(from, to - from);
}

TEST_P(GridPairTexts, TheFirstDigitsRuleNamesThePairAsTheGridShowsIt) {
    const PairRow& row = GetParam();
    const Reveal reveal = RevealTyped(row.radicand, false, choices());
    ASSERT_GT(reveal.stages.size(), 2u);
    // The words before the pair and the colon after it pin both ends, so "02" cannot pass for "2".
    EXPECT_NE(reveal.stages[1].rule.find(std::string("fits in ") + row.pair + ": "), std::string::npos)
        << reveal.stages[1].rule;
    if (row.layout != WorksheetLayout::Zelmora) {
        EXPECT_EQ(firstGroupOf(reveal.stages.back().worksheet, row.layout), row.pair);
    }
}

TEST_P(GridPairTexts, PracticeAsksAndHintsWithThePairAsTheGridShowsIt) {
    const PairRow& row = GetParam();
    PracticeSession session = PracticeTyped(row.radicand, choices());
    const std::string pair = row.pair;
    EXPECT_NE(session.Question().find("first pair " + pair + ". "), std::string::npos) << session.Question();
    // 9 is too large for every row, since 81 exceeds even the largest first pair, 58.
    const Feedback first = session.Answer("9");
    ASSERT_EQ(first.verdict, Verdict::Wrong);
    EXPECT_NE(first.message.find("not above " + pair + "."), std::string::npos) << first.message;
    const Feedback second = session.Answer("9");
    EXPECT_NE(second.message.find(" > " + pair + ","), std::string::npos) << second.message;
}

INSTANTIATE_TEST_SUITE_P(Rows, GridPairTexts, ::testing::ValuesIn(PairRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::teaching

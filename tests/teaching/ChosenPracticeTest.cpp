/*
 * Checks step-by-step practice of square roots on radicands given as typed text. The same text and
 * choices go to the practice session, its growing grid and the full reveal, and their outputs must
 * agree with each other and with the engine's worksheets. Expected answers come from a separate
 * long-hand calculation in integers, or are written out in the parameter rows. The tests share a
 * number format set before each one, on which the typed and shown texts depend.
 */
#include "teaching/ChosenPractice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ExactWorksheet.h"
#include "engine/SchoolLayouts.h"
#include "support/EngineFixture.h"

namespace zelmora::teaching {
namespace {

using engine::WorksheetLayout;

class ChosenPracticeTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        // The base goes first: it saves the format in force and then sets the default. In the
        // other order it would save this test's format as the one to restore, and overwrite it
        // with the default.
        EngineFixture::SetUp();
        UseFormat(",2N.10");
    }
};

// The long-hand answers worked in 128-bit integers, apart from the engine: for every pair of
// the digit text the root digit, the product and the remainder.
std::vector<std::string> longHandAnswers(const std::string& pairs) {
    // The text must have an even number of digits, so callers put a 0 before an odd one. For
    // "039601": 3 gives digit 1, product 1, remainder 2; 296 gives 9, 29 * 9 = 261, 35; 3501 gives
    // 9, 389 * 9 = 3501, 0. The root is 199.
    std::vector<std::string> answers;
    unsigned __int128 root = 0, remainder = 0;
    const auto text = [](unsigned __int128 n) {
        std::string digits;
        // The loop body runs before the test, so that zero is written as "0" and not as an empty
        // text.
        do digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        while ((n /= 10) != 0);
        return digits;
    };
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        remainder = remainder * 100 + static_cast<unsigned>((pairs[i] - '0') * 10 + (pairs[i + 1] - '0'));
        // Tries digits downwards for the largest that fits; it stops at 0 at the latest, whose
        // product is 0.
        int digit = 9;
        while ((20 * root + digit) * digit > remainder) --digit;
        const unsigned __int128 product = (20 * root + digit) * digit;
        remainder -= product;
        root = root * 10 + digit;
        answers.insert(answers.end(), {std::to_string(digit), text(product), text(remainder)});
    }
    return answers;
}

// Digits no double holds: every answer is checked on digit text, and every step counts.
TEST_F(ChosenPracticeTest, ExactDigitsCheckTheTypedRadicandsAnswers) {
    const RevealChoices choices{0, WorksheetLayout::Zelmora};
    PracticeSession session = PracticeTyped("12345678901234567890123", choices);
    EXPECT_EQ(session.StepCount(), 12);
    // Twelve pairs give 36 answers, three to a step, while the score below counts steps and so
    // ends at 12.
    for (const std::string& answer : longHandAnswers("012345678901234567890123"))
        EXPECT_EQ(session.Answer(answer).verdict, Verdict::Right) << answer;
    EXPECT_TRUE(session.Finished());
    EXPECT_EQ(session.Score(), 12);
    EXPECT_EQ(session.Worksheet(), engine::ExactWorksheet("12345678901234567890123", 0));
    EXPECT_EQ(PracticeRadicandShown("12345678901234567890123", choices), "12.345.678.901.234.567.890.123");

    // One pair before the comma and twelve places after it make 13 steps.
    PracticeSession places = PracticeTyped("2", {12, WorksheetLayout::Zelmora});
    EXPECT_EQ(places.StepCount(), 13);
    EXPECT_EQ(places.Answer("1").verdict, Verdict::Right);
    // After the root digit 1 the product is asked, which is 1 * 1 = 1, so 2 is wrong.
    EXPECT_EQ(places.Answer("2").verdict, Verdict::Wrong);
}

TEST_F(ChosenPracticeTest, WithoutOptionsItIsThePlainPractice) {
    EXPECT_TRUE(PlainChoices({}));
    // The point groups thousands in this format, so the text reads as the number 39601.
    const PracticeSession typed = PracticeTyped("39.601", {});
    const PracticeSession plain(39601);
    EXPECT_EQ(typed.Worksheet(), plain.Worksheet());
    EXPECT_EQ(typed.Question(), plain.Question());
    EXPECT_EQ(PracticeGridSoFar(typed, Reveal{}), "");
}

// The grid follows the answers: the stage of the reveal that each question stands at.
TEST_F(ChosenPracticeTest, GridGrowsAsTheLearnerAnswers) {
    for (const WorksheetLayout layout : {WorksheetLayout::Box, WorksheetLayout::Division}) {
        const RevealChoices choices{std::nullopt, layout};
        const Reveal grid = RevealTyped("39601", false, choices);
        PracticeSession session = PracticeTyped("39601", choices);
        const std::vector<std::string> answers = longHandAnswers("039601");
        // The stage on show before each of the nine answers 1, 1, 2, 9, 261, 35, 9, 3501, 0. In
        // the first step each answer moves the grid on by one. Later a right root digit leaves it
        // where it is (3, 3 and 7, 7), and the right product moves it three stages on.
        const std::vector<std::size_t> stages{0, 1, 2, 3, 3, 6, 7, 7, 10};
        for (std::size_t i = 0; i < answers.size(); ++i) {
            EXPECT_EQ(PracticeGridSoFar(session, grid), grid.stages[stages[i]].worksheet) << i;
            EXPECT_EQ(session.Answer(answers[i]).verdict, Verdict::Right) << answers[i];
        }
        EXPECT_EQ(PracticeGridSoFar(session, grid), grid.stages.back().worksheet);
        EXPECT_EQ(session.Worksheet(), grid.stages.back().worksheet);
    }
}

// The practice's grid makes each stage when asked, and makes it as the reveal holds it.
TEST_F(ChosenPracticeTest, PracticeGridStagesAreTheRevealsStages) {
    for (const WorksheetLayout layout : {WorksheetLayout::Box, WorksheetLayout::Division}) {
        for (const RevealChoices& choices : {RevealChoices{std::nullopt, layout}, RevealChoices{3, layout}}) {
            for (const std::string radicand : {"39601", "0,25", "98", "2"}) {
                const Reveal reveal = RevealTyped(radicand, false, choices);
                const PracticeGrid grid = PracticeGridTyped(radicand, choices);
                // A differing count ends the test here, before the loop uses one index for both.
                ASSERT_EQ(grid.StageCount(), reveal.stages.size()) << radicand;
                for (std::size_t i = 0; i < reveal.stages.size(); ++i)
                    EXPECT_EQ(grid.StageText(i), reveal.stages[i].worksheet) << radicand << " stage " << i;
                // An index past the end gives the finished grid.
                EXPECT_EQ(grid.StageText(reveal.stages.size() + 5), reveal.stages.back().worksheet);
            }
        }
    }
    // Neither case has a grid to grow: the first for its layout, the second for its negative
    // radicand.
    EXPECT_EQ(PracticeGridTyped("39601", {2, WorksheetLayout::Zelmora}).StageCount(), 0u);
    EXPECT_EQ(PracticeGridTyped("-4", {std::nullopt, WorksheetLayout::Box}).StageCount(), 0u);
}

TEST_F(ChosenPracticeTest, ExactDigitsBeyondTheLimitRefuseThePractice) {
    const std::string tooLong(engine::MaxHeldRadicandDigits + 1, '3');
    EXPECT_EQ(PracticeRefusal(tooLong, {2, WorksheetLayout::Box}),
              "The radicand has 2,001 digits; exact digits work radicands of up to 2,000 digits here.");
    // Dropping one digit leaves exactly the limit, which is still accepted.
    EXPECT_EQ(PracticeRefusal(tooLong.substr(1), {2, WorksheetLayout::Zelmora}), "");
    EXPECT_EQ(PracticeRefusal(tooLong, {std::nullopt, WorksheetLayout::Box}),
              PracticeRefusal(tooLong, {2, WorksheetLayout::Box}))
        << "a school grid works every digit typed";
    EXPECT_EQ(PracticeRefusal(tooLong, {std::nullopt, WorksheetLayout::Zelmora}), "") << "read as a number";
    // A refused radicand still yields a stage, and that stage carries the refusal as its text.
    EXPECT_EQ(RevealTyped(tooLong, false, {2, WorksheetLayout::Zelmora}).stages.front().worksheet,
              PracticeRefusal(tooLong, {2, WorksheetLayout::Box}));
}

// Step by step, the practice, its grid and its title take the typed digits as the worksheet
// does: every one of them in a school layout, whatever a double would keep.
struct TypedGridRow {
    // Becomes part of the test's name, so it must be letters and digits and differ from row to
    // row.
    const char* name;
    const char* typed;
    const char* answer;  // the identity's right-hand side
    const char* shown;   // the practice's radicand
};

class TypedGridPractice : public ChosenPracticeTest, public ::testing::WithParamInterface<TypedGridRow> {};

TEST_P(TypedGridPractice, EveryPathWorksTheDigitsTyped) {
    const TypedGridRow& row = GetParam();
    for (const WorksheetLayout layout : {WorksheetLayout::Box, WorksheetLayout::Division}) {
        const RevealChoices choices{std::nullopt, layout};
        // This worksheet is first checked against the row's written answer, then serves as the
        // expected text for the other paths.
        const std::string worksheet = engine::SchoolWorksheetInForce(row.typed, layout);
        EXPECT_NE(worksheet.find(row.answer), std::string::npos) << worksheet;
        EXPECT_EQ(RevealTyped(row.typed, false, choices).stages.back().worksheet, worksheet);
        EXPECT_EQ(PracticeTyped(row.typed, choices).Worksheet(), worksheet);
        const PracticeGrid grid = PracticeGridTyped(row.typed, choices);
        // The count is one past the last index, so this leans on StageText giving the last stage
        // there.
        EXPECT_EQ(grid.StageText(grid.StageCount()), worksheet);
        EXPECT_EQ(PracticeRadicandShown(row.typed, choices), row.shown);
        EXPECT_EQ(PracticeRefusal(row.typed, choices), "");
    }
}

// \xB2 is the raised 2 as a single cp1252 byte. Each answer can be checked by hand: 1,53 squared
// is 2,3409, which leaves 0,0041 of 2,3450. The sixteen-digit radicand is odd and above 2^53, so a
// double would already change its last digit.
INSTANTIATE_TEST_SUITE_P(
    Rows, TypedGridPractice,
    ::testing::ValuesIn(std::vector<TypedGridRow>{
        {"MoreDecimals", "2,345", "\r\n2,3450 = 1,53\xB2 + 0,0041\r\n", "2,345"},
        {"Grouped", "5.836,369", "\r\n5836,3690 = 76,39\xB2 + 0,9369\r\n", "5.836,369"},
        {"WithinThePlaces", "1.000", "\r\n1000,0000 = 31,62\xB2 + 0,1756\r\n", "1.000,00"},
        {"SixteenDigits", "9999999800000001", "\r\n9999999800000001 = 99999999\xB2 + 0\r\n", "9.999.999.800.000.001"},
        {"FortyDigits", "1234567890123456789012345678901234567890",
         "= 35136418288201442531,11\xB2 + 156273928534564572,1679\r\n",
         "1.234.567.890.123.456.789.012.345.678.901.234.567.890"},
    }),
    [](const ::testing::TestParamInfo<TypedGridRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::teaching

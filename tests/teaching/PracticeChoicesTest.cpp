// Practice that asks what the sheet asks: the pair brought down and the doubled root before each
// later digit, with their hints, and radicands drawn to a chosen difficulty.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/ConfigLines.h"
#include "i18n/Catalogue.h"
#include "support/EngineFixture.h"
#include "teaching/PracticeChoices.h"
#include "teaching/PracticeSession.h"

namespace zelmora::teaching {
namespace {

// Plays practice sessions on 1369 with scripted answers and checks which part is asked next, how
// it is worded and how the hints grow, then draws radicands from seeds and checks their range and
// decimals. A session moves on with each right answer, so the answers must come in worksheet
// order: digit, product, remainder, and with full steps the number brought down and the doubled
// root before the next digit. The language and the number format are set before a session is
// created.
class PracticeChoicesTest : public engine::test::EngineFixture {};

bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// 1369 = 37²: 13 -> 3, remainder 4; 469 brought down, doubled root 6, digit 7, product 469, remainder 0.
TEST_F(PracticeChoicesTest, FullStepsAskTheNumberBroughtDownAndTheDoubledRootFirst) {
    UseFormat(",2N.10");
    PracticeSession session(1369);
    session.AskFullSteps(true);
    // These three answers finish the first step: digit 3, product 9, remainder 13 - 9 = 4.
    for (const char* answer : {"3", "9", "4"}) EXPECT_EQ(session.Answer(answer).verdict, Verdict::Right) << answer;
    // Part 3 is the number brought down, part 4 the doubled root and part 0 the digit, so the
    // set-up parts come before part 0 despite their higher numbers.
    EXPECT_EQ(session.AskedPart(), 3);
    EXPECT_EQ(session.Question(),
              "Step 2 of 4: bring down the next pair of 13.69,00.00 beside the remainder 4. Number?");
    EXPECT_EQ(session.Answer("469").verdict, Verdict::Right);
    EXPECT_EQ(session.AskedPart(), 4);
    EXPECT_EQ(session.Question(), "Double the root 3 = ?");
    EXPECT_EQ(session.Answer("6").verdict, Verdict::Right);
    EXPECT_EQ(session.AskedPart(), 0);
    // The digit 7 goes beside the doubled root 6, and 67 × 7 = 469 leaves 0.
    for (const char* answer : {"7", "469", "0"}) EXPECT_EQ(session.Answer(answer).verdict, Verdict::Right) << answer;
    // The decimal pairs are brought down too, beside a remainder of 0.
    EXPECT_EQ(session.AskedPart(), 3);
    EXPECT_TRUE(contains(session.Question(), "beside the remainder 0.")) << session.Question();
    // Two completed steps score 2; the set-up answers add no points of their own.
    EXPECT_EQ(session.Score(), 2);
}

TEST_F(PracticeChoicesTest, WrongSetUpAnswersGetHintsThenTheStep) {
    UseFormat(",2N.10");
    PracticeSession session(1369);
    session.AskFullSteps(true);
    for (const char* answer : {"3", "9", "4"}) session.Answer(answer);
    // 49 is not the remainder 4 followed by the pair 69. The first hint says where the pair goes,
    // and the second names the pair.
    Feedback wrong = session.Answer("49");
    EXPECT_EQ(wrong.verdict, Verdict::Wrong);
    EXPECT_TRUE(contains(wrong.message, "to the right of the remainder 4.")) << wrong.message;
    wrong = session.Answer("49");
    EXPECT_TRUE(contains(wrong.message, "the next pair is 69.")) << wrong.message;
    EXPECT_EQ(session.Answer("469").verdict, Verdict::Right);
    // 9 is 3 squared, where 3 doubled is wanted. It is the third wrong answer in this step but
    // still gets a first hint, so wrong answers are counted afresh for each part.
    wrong = session.Answer("9");
    EXPECT_EQ(wrong.verdict, Verdict::Wrong);
    EXPECT_TRUE(contains(wrong.message, "3 + 3.")) << wrong.message;
    session.Answer("9");
    // The third wrong answer to the same part shows the whole step. Practice then goes on to step
    // 3 and does not ask for step 2's digit, product and remainder.
    EXPECT_EQ(session.Answer("9").verdict, Verdict::StepShown);
    EXPECT_EQ(session.CurrentStep(), 3);
}

TEST_F(PracticeChoicesTest, PlainPracticeStillStatesBoth) {
    UseFormat(",2N.10");
    PracticeSession session(1369);
    for (const char* answer : {"3", "9", "4"}) session.Answer(answer);
    // Without full steps the digit is asked straight after the first remainder, and the question
    // itself states 469 and 6.
    EXPECT_EQ(session.AskedPart(), 0);
    EXPECT_TRUE(contains(session.Question(), "to get 469, doubled root 6.")) << session.Question();
}

TEST_F(PracticeChoicesTest, SetUpQuestionsInEveryLanguage) {
    UseFormat(",2N.10");
    std::set<std::string> questions;
    for (const char* language : {"EN", "ES", "PT"}) {
        i18n::PTraduzir(language);
        PracticeSession session(1369);
        session.AskFullSteps(true);
        for (const char* answer : {"3", "9", "4"}) session.Answer(answer);
        questions.insert(session.Question());
        session.Answer("469");
        questions.insert(session.Question());
    }
    // Three languages with two questions each make six texts only if all differ; a question left
    // untranslated in one language would fold into another in the set.
    EXPECT_EQ(questions.size(), 6u);
}

// The range includes low and excludes high: three pairs mean five or six integer digits, so 10000
// up to but not including 1000000. The places expected can be fewer than the decimals asked, as
// when 3 are asked of a format with 1.
struct DifficultyRow {
    const char* name;
    int pairs, decimals, formatPlaces;
    double low, high;  // the radicand's range
    int places;        // the decimals it shows
};

class Difficulties : public ::testing::TestWithParam<DifficultyRow> {};

TEST_P(Difficulties, GiveRadicandsOfThePairsAndDecimalsAsked) {
    const DifficultyRow& row = GetParam();
    std::set<double> drawn;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const double value = PracticeRadicand(seed, {row.pairs, row.decimals}, row.formatPlaces);
        EXPECT_GE(value, row.low);
        EXPECT_LT(value, row.high);
        const double scaled = value * std::pow(10.0, row.places);
        // Scaling by the places shown must give a whole number, so 12.34 with 2 places becomes
        // 1234. The tolerance absorbs the binary rounding of decimal fractions.
        EXPECT_NEAR(scaled, std::round(scaled), 1e-6) << value;
        if (row.places > 0) {
            // The last decimal may not be 0, or 12.50 would pass as a radicand of two decimals.
            // Whole radicands are left out, as they may end in 0.
            EXPECT_NE(static_cast<long long>(std::llround(scaled)) % 10, 0) << value;
        }
        // The same seed and choices must draw the same radicand again.
        EXPECT_EQ(PracticeRadicand(seed, {row.pairs, row.decimals}, row.formatPlaces), value);
        drawn.insert(value);
    }
    // Forty seeds may repeat a few values, since one pair offers only the whole numbers 2 to 99,
    // but a draw that hardly varied would fail.
    EXPECT_GT(drawn.size(), 30u);
}

INSTANTIATE_TEST_SUITE_P(Rows, Difficulties,
                         ::testing::Values(DifficultyRow{"OnePair", 1, 0, 2, 2, 100, 0},
                                           DifficultyRow{"ThreePairsTwoDecimals", 3, 2, 2, 10000, 1000000, 2},
                                           DifficultyRow{"DecimalsKeepToTheFormat", 2, 3, 1, 100, 10000, 1},
                                           DifficultyRow{"SixPairs", 6, 1, 3, 1e10, 1e12, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::teaching

#include <gtest/gtest.h>

#include <string>

#include "support/EngineFixture.h"
#include "engine/RaizQuadrada.h"
#include "i18n/Catalogue.h"
#include "teaching/PracticeSession.h"
#include "support/Bytes.h"

namespace zelmora::teaching {
namespace {

using support::cp;

class PracticeSessionTest : public engine::test::EngineFixture {};

bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

TEST_F(PracticeSessionTest, OneWrongDigitGetsTheEstimateAndCostsThatStep) {
    PracticeSession session(2);
    ASSERT_EQ(session.StepCount(), 3);
    EXPECT_EQ(session.Question(), "Step 1 of 3: first pair 02. Digit of the root?");
    for (const char* answer : {"1", "1", " 1 "}) EXPECT_EQ(session.Answer(answer).verdict, Verdict::Right);
    EXPECT_EQ(session.CurrentStep(), 2);

    const Feedback wrong = session.Answer("5");
    EXPECT_EQ(wrong.verdict, Verdict::Wrong);
    EXPECT_TRUE(contains(wrong.message, "Estimate: 10 ")) << wrong.message;
    EXPECT_EQ(session.CurrentStep(), 2);
    for (const char* answer : {"4", "96", "4"}) EXPECT_EQ(session.Answer(answer).verdict, Verdict::Right) << answer;
    for (const char* answer : {"1", "281", "119"}) EXPECT_EQ(session.Answer(answer).verdict, Verdict::Right) << answer;
    EXPECT_TRUE(session.Finished());
    EXPECT_EQ(session.Score(), 2);
    EXPECT_EQ(session.ScoreText(), "Score: 2 of 3 steps right at the first try.");
    EXPECT_EQ(session.Worksheet(), engine::RaizQuadrada(2));
}

TEST_F(PracticeSessionTest, HintsGoEstimateThenFittingTrialThenTheStepIsShown) {
    PracticeSession session(2);
    for (const char* answer : {"1", "1", "1"}) session.Answer(answer);
    EXPECT_TRUE(contains(session.Answer("7").message, "Estimate"));
    const Feedback second = session.Answer("7");
    EXPECT_TRUE(contains(second.message, "24 ")) << second.message;
    EXPECT_TRUE(contains(second.message, "fits")) << second.message;
    EXPECT_EQ(session.Answer("7").verdict, Verdict::Wrong);
    const Feedback shown = session.Answer("7");
    EXPECT_EQ(shown.verdict, Verdict::StepShown);
    EXPECT_TRUE(contains(shown.message, "digit 4, product 96, remainder 4")) << shown.message;
    EXPECT_EQ(session.CurrentStep(), 3);
}

TEST_F(PracticeSessionTest, FirstPairHintsTheLargestSquareThatFits) {
    PracticeSession session(2);
    EXPECT_EQ(session.Answer("2").message, "Not quite. Hint: the largest digit whose square is not above 02.");
    EXPECT_EQ(session.Answer("2").message, cp("Not quite. Hint: 1² = 1 fits in 02, but 2² = 4 is too big."));
    EXPECT_EQ(session.Answer("1").verdict, Verdict::Right);
    EXPECT_EQ(session.Question(), cp("Product 1² = ?"));
}

TEST_F(PracticeSessionTest, NotANumberCostsNothing) {
    PracticeSession session(39601);
    for (const char* typed : {"", "abc", "-1", "1,5"}) EXPECT_EQ(session.Answer(typed).verdict, Verdict::NotANumber);
    for (const char* answer : {"1", "1", "2"}) EXPECT_EQ(session.Answer(answer).verdict, Verdict::Right);
    EXPECT_EQ(session.Score(), 1);
}

TEST_F(PracticeSessionTest, WrongProductHintsHowToWorkIt) {
    PracticeSession session(39601);
    for (const char* answer : {"1", "1", "2", "9"}) session.Answer(answer);
    EXPECT_EQ(session.Question(), cp("Product 29 × 9 = ?"));
    session.Answer("1");
    session.Answer("1");
    const Feedback third = session.Answer("1");
    EXPECT_TRUE(contains(third.message, "multiply 29 by 9")) << third.message;
}

TEST_F(PracticeSessionTest, QuestionsFollowTheLanguage) {
    i18n::PTraduzir("PT");
    PracticeSession session(2);
    EXPECT_EQ(session.Question(), "Passo 1 de 3: primeiro par 02. Algarismo da raiz?");
    i18n::PTraduzir("ES");
    EXPECT_TRUE(contains(session.Question(), "Paso 1 de 3"));
}

}  // namespace
}  // namespace zelmora::teaching

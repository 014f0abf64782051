/*
 * A practice session is driven with typed answers, and its verdicts, hints, score and questions
 * are checked. A right answer moves to the next question of the step, from digit to product to
 * remainder; a wrong one keeps the question and brings a hint, and at the third wrong answer to it
 * the step is shown. The texts come from the language in force, which is shared state that a test
 * sets before it reads them. They are compared in the engine's bytes, so expected texts with signs
 * beyond ASCII go through cp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RaizQuadrada.h"
#include "i18n/Catalogue.h"
#include "support/Bytes.h"
#include "support/EngineFixture.h"
#include "teaching/PracticeSession.h"

namespace zelmora::teaching {
namespace {

using support::cp;

class PracticeSessionTest : public engine::test::EngineFixture {};

bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// The root of 2 is worked over the pairs 02, 00 and 00. They give 1, 1, 1, then 24 × 4 = 96 from
// 100 leaving 4, then 281 × 1 = 281 from 400 leaving 119.
TEST_F(PracticeSessionTest, OneWrongDigitGetsTheEstimateAndCostsThatStep) {
    PracticeSession session(2);
    ASSERT_EQ(session.StepCount(), 3);
    EXPECT_EQ(session.Question(), "Step 1 of 3: first pair 02. Digit of the root?");
    // Blanks around a number are accepted.
    for (const char* answer : {"1", "1", " 1 "}) EXPECT_EQ(session.Answer(answer).verdict, Verdict::Right);
    EXPECT_EQ(session.CurrentStep(), 2);

    const Feedback wrong = session.Answer("6");
    EXPECT_EQ(wrong.verdict, Verdict::Wrong);
    // The piece stops before the division sign, so plain ASCII is enough here.
    EXPECT_TRUE(contains(wrong.message, "Estimate: 10 ")) << wrong.message;
    EXPECT_EQ(session.CurrentStep(), 2);
    for (const char* answer : {"4", "96", "4"}) EXPECT_EQ(session.Answer(answer).verdict, Verdict::Right) << answer;
    for (const char* answer : {"1", "281", "119"}) EXPECT_EQ(session.Answer(answer).verdict, Verdict::Right) << answer;
    EXPECT_TRUE(session.Finished());
    // The wrong 6 costs step 2 its point, although its three answers were right afterwards.
    EXPECT_EQ(session.Score(), 2);
    EXPECT_EQ(session.ScoreText(), "Score: 2 of 3 steps right at the first try.");
    EXPECT_EQ(session.Worksheet(), engine::RaizQuadrada(2));
}

// The same wrong digit is typed three times, so only the number of tries changes the reply. The
// second hint works out the learner's own trial, not the right one.
TEST_F(PracticeSessionTest, DigitHintsGoEstimateThenTheOwnTrialThenTheStepIsShown) {
    PracticeSession session(2);
    for (const char* answer : {"1", "1", "1"}) session.Answer(answer);
    EXPECT_EQ(session.Answer("7").message, cp("Not quite. Estimate: 10 ÷ 2 gives 5."));
    const Feedback second = session.Answer("7");
    EXPECT_EQ(second.message, cp("Not quite. Hint: 27 × 7 = 189 > 100, too big: try one less."));
    EXPECT_FALSE(contains(second.message, "24 ")) << "the fitting trial gives the digit away";
    const Feedback shown = session.Answer("7");
    EXPECT_EQ(shown.verdict, Verdict::StepShown);
    EXPECT_TRUE(contains(shown.message, "digit 4, product 96, remainder 4")) << shown.message;
    // Showing the step gives away its product and remainder too, so the session goes on with the
    // next digit.
    EXPECT_EQ(session.CurrentStep(), 3);
}

TEST_F(PracticeSessionTest, DigitBelowTheRootDigitHearsThatALargerOneFits) {
    PracticeSession session(2);
    for (const char* answer : {"1", "1", "1", "2"}) session.Answer(answer);
    EXPECT_EQ(session.Answer("2").message,
              cp("Not quite. Hint: 22 × 2 = 44 < 100, fits, but a larger digit fits too."));
    // 12 cannot be a digit of the root, but it is a number: it counts as the third wrong answer
    // and is not turned away as unreadable.
    EXPECT_EQ(session.Answer("12").verdict, Verdict::StepShown);
}

// The first pair has no root before it to divide by, so its first hint speaks of squares and not
// of an estimate.
TEST_F(PracticeSessionTest, FirstPairHintsTheLargestSquareThatFits) {
    PracticeSession session(2);
    EXPECT_EQ(session.Answer("2").message, "Not quite. Hint: the largest digit whose square is not above 02.");
    EXPECT_EQ(session.Answer("2").message, cp("Not quite. Hint: 2² = 4 > 02, too big: try one less."));
    EXPECT_EQ(session.Answer("1").verdict, Verdict::Right);
    EXPECT_EQ(session.Question(), cp("Product 1² = ?"));
}

TEST_F(PracticeSessionTest, NotANumberCostsNothing) {
    PracticeSession session(39601);
    // Four unreadable answers are more than the three wrong ones that would show the step, yet the
    // same question stays open and the first step still earns its point.
    for (const char* typed : {"", "abc", "-1", "1,5"}) EXPECT_EQ(session.Answer(typed).verdict, Verdict::NotANumber);
    for (const char* answer : {"1", "1", "2"}) EXPECT_EQ(session.Answer(answer).verdict, Verdict::Right);
    EXPECT_EQ(session.Score(), 1);
}

TEST_F(PracticeSessionTest, WrongProductHintsHowToWorkIt) {
    PracticeSession session(39601);
    for (const char* answer : {"1", "1", "2", "9"}) session.Answer(answer);
    EXPECT_EQ(session.Question(), cp("Product 29 × 9 = ?"));
    EXPECT_EQ(session.Answer("1").message, "Not quite. Hint: multiply 29 by 9.");
    // The second hint splits 29 into 20 and 9, which leaves the adding to the learner.
    EXPECT_EQ(session.Answer("1").message, cp("Not quite. Hint: 29 × 9 = 20 × 9 + 9 × 9."));
    EXPECT_EQ(session.Answer("1").verdict, Verdict::StepShown);
}

// Each question gets its own first hint, however many wrong answers came before it in the step.
struct FirstHintCase {
    // The wrong answer goes to the question that the answers before it lead to, so that list has
    // to end just short of the question meant.
    const char* name;
    const char* language;
    double radicand;
    std::vector<const char*> before;  // answers given first, right or wrong
    const char* wrong;
    const char* hint;  // UTF-8
};

class FirstHintTest : public engine::test::EngineFixture, public ::testing::WithParamInterface<FirstHintCase> {};

TEST_P(FirstHintTest, AnswersTheQuestionAsked) {
    const FirstHintCase c = GetParam();
    // The language is set before the session is made and before the hint is asked for.
    i18n::PTraduzir(c.language);
    PracticeSession session(c.radicand);
    for (const char* answer : c.before) session.Answer(answer);
    const Feedback feedback = session.Answer(c.wrong);
    EXPECT_EQ(feedback.verdict, Verdict::Wrong);
    EXPECT_EQ(feedback.message, cp(c.hint));
}

// In the first case the pair 96 brings the remainder 2 to 296. Without its last digit that is 29,
// and 29 ÷ 2 gives 14, which is capped at 9. The 7780797 cases put a wrong answer to an earlier
// question in the same step: 5 before the digit 8, or 1 before the product 329. The next question
// must still open with its own first hint. With radicand 2 the typed 5 is the estimate itself, 10
// ÷ 2, so repeating it would not help and the trial is shown. For 0.25 the root so far is 0, and
// there is nothing to divide by.
INSTANTIATE_TEST_SUITE_P(
    Questions, FirstHintTest,
    ::testing::Values(FirstHintCase{"DigitGetsTheEstimateWordedAsTheDivision",
                                    "EN",
                                    39601,
                                    {"1", "1", "2"},
                                    "8",
                                    "Not quite. Estimate: 29 ÷ 2 gives 14; at most 9."},
                      FirstHintCase{"ProductAfterAWrongDigitGetsHowToMultiply",
                                    "EN",
                                    7780797,
                                    {"2", "4", "3", "7", "329", "49", "5", "8"},
                                    "4000",
                                    "Not quite. Hint: multiply 548 by 8."},
                      FirstHintCase{"RemainderAfterAWrongProductGetsHowToSubtract",
                                    "EN",
                                    7780797,
                                    {"2", "4", "3", "7", "1", "329"},
                                    "1",
                                    "Not quite. Hint: subtract 329 from 378."},
                      FirstHintCase{"EstimateThatIsTooBigGetsTryOneLess",
                                    "EN",
                                    2,
                                    {"1", "1", "1"},
                                    "5",
                                    "Not quite. Hint: 25 × 5 = 125 > 100, too big: try one less."},
                      FirstHintCase{
                          "ZeroRootSoFarGetsTheSquareToFit",
                          "EN",
                          0.25,
                          {"0", "0", "0"},
                          "9",
                          "Not quite. Estimate: the root so far is 0, so the product is the digit's square: the "
                          "largest digit whose square is not above 25."},
                      FirstHintCase{"SpanishEstimate",
                                    "ES",
                                    39601,
                                    {"1", "1", "2"},
                                    "8",
                                    "No es así. Estimación: 29 ÷ 2 da 14; como máximo 9."},
                      FirstHintCase{"PortugueseTooBig",
                                    "PT",
                                    2,
                                    {"1", "1", "1"},
                                    "5",
                                    "Não é isso. Dica: 25 × 5 = 125 > 100, grande demais: teste um a menos."},
                      FirstHintCase{"PortugueseRemainder",
                                    "PT",
                                    39601,
                                    {"1", "1", "2", "9", "261"},
                                    "3",
                                    "Não é isso. Dica: subtraia 261 de 296."}),
    [](const ::testing::TestParamInfo<FirstHintCase>& info) { return std::string(info.param.name); });

TEST_F(PracticeSessionTest, QuestionsFollowTheLanguage) {
    i18n::PTraduzir("PT");
    PracticeSession session(2);
    EXPECT_EQ(session.Question(), "Passo 1 de 3: primeiro par 02. Algarismo da raiz?");
    // The session was made under Portuguese and still asks in Spanish now, so the question is
    // worded when it is read and not kept from the start.
    i18n::PTraduzir("ES");
    EXPECT_TRUE(contains(session.Question(), "Paso 1 de 3"));
}

}  // namespace
}  // namespace zelmora::teaching

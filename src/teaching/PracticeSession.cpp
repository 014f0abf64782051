/*
 * Runs a practice as a state machine over an extraction worked out beforehand. step_ picks the
 * pair and asked_ the question within it; Question, expected and hint all switch on these two, so
 * a change to one must be matched in the others. Answer checks the input, counts errors and
 * advances, through nextAsked inside a step and through moveOn at its end. For 1444 the first step
 * expects 3, 9 and 5 and the second 8, 544 and 0, with 544 and 6 asked before those when full
 * steps are on.
 */
#include "teaching/PracticeSession.h"

#include <random>

#include "engine/RaizQuadrada.h"
#include "teaching/DigitText.h"
#include "teaching/PracticeChoices.h"
#include "teaching/PracticeHints.h"
#include "teaching/TeachingTexts.h"

namespace zelmora::teaching {
namespace {

// The result points into the caller's text. Blank input gives an empty view, which Answer then
// rejects as no number.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

double RandomPracticeRadicand(unsigned seed) {
    std::mt19937 generator(seed);
    return static_cast<double>(std::uniform_int_distribution<int>(2, 9999)(generator));
}

PracticeSession::PracticeSession(double radicand)
    : x_(ExplainRadicand(radicand)), worksheet_(engine::RaizQuadrada(radicand)) {}

// Both arguments must belong to the same radicand: the questions come from x alone, and the
// worksheet is only handed out.
PracticeSession::PracticeSession(ExplainedExtraction x, std::string worksheet)
    : x_(std::move(x)), worksheet_(std::move(worksheet)) {}

std::string PracticeSession::Question() const {
    if (Finished()) return {};
    if (step_ == 0) {
        switch (asked_) {
            case Asked::Digit: return QuestionFirstDigit(1, StepCount(), x_.firstPair);
            case Asked::Product: return QuestionSquare(x_.firstDigit);
            case Asked::Remainder:
                // The pair can carry a leading zero, so 02 is written as 2 in the subtraction.
                return QuestionRemainder(WithoutLeadingZeros(x_.firstPair),
                                         std::to_string(x_.firstDigit * x_.firstDigit));
            case Asked::BroughtDown:
            case Asked::Doubled: return {};  // the first step has no pair before it
        }
    }
    // The first pair is held apart from steps, so step_ 1 reads steps[0].
    const ExplainedStep& step = x_.steps[static_cast<std::size_t>(step_ - 1)];
    switch (asked_) {
        case Asked::Digit: return QuestionDigit(step_ + 1, StepCount(), step);
        case Asked::Product: return QuestionProduct(step);
        case Asked::Remainder: return QuestionRemainder(step.broughtDown, step.product);
        case Asked::BroughtDown: return QuestionBroughtDown(step_ + 1, StepCount(), x_.pairText, remainderBefore());
        case Asked::Doubled: return QuestionDoubled(step.rootBefore);
    }
    return {};
}

std::string PracticeSession::expected() const {
    if (step_ == 0) {
        switch (asked_) {
            case Asked::Digit: return std::to_string(x_.firstDigit);
            case Asked::Product: return std::to_string(x_.firstDigit * x_.firstDigit);
            case Asked::Remainder: return std::to_string(x_.firstRemainder);
            case Asked::BroughtDown:
            case Asked::Doubled: return {};
        }
    }
    const ExplainedStep& step = x_.steps[static_cast<std::size_t>(step_ - 1)];
    switch (asked_) {
        case Asked::Digit: return std::to_string(step.digit);
        case Asked::Product: return step.product;
        case Asked::Remainder: return step.remainder;
        case Asked::BroughtDown: return step.broughtDown;
        case Asked::Doubled: return step.doubledRoot;
    }
    return {};
}

// The hint for the wrong answer just counted, on the question asked.
std::string PracticeSession::hint(std::string_view answer) const {
    if (step_ == 0) {
        switch (asked_) {
            case Asked::Digit: return FirstDigitHint(x_.firstPair, x_.firstDigit, answer, wrongInQuestion_);
            case Asked::Product: return ProductHint(std::to_string(x_.firstDigit), x_.firstDigit, wrongInQuestion_);
            case Asked::Remainder:
                return RemainderHint(WithoutLeadingZeros(x_.firstPair), std::to_string(x_.firstDigit * x_.firstDigit),
                                     wrongInQuestion_);
            case Asked::BroughtDown:
            case Asked::Doubled: return {};
        }
    }
    const ExplainedStep& step = x_.steps[static_cast<std::size_t>(step_ - 1)];
    switch (asked_) {
        case Asked::Digit: return DigitHint(step, answer, wrongInQuestion_);
        // back() needs at least one trial, and the last one must be the trial of step.digit, since
        // its divisor is multiplied by that digit.
        case Asked::Product: return ProductHint(step.trials.back().divisor, step.digit, wrongInQuestion_);
        case Asked::Remainder: return RemainderHint(step.broughtDown, step.product, wrongInQuestion_);
        case Asked::BroughtDown: return HintBroughtDown(step.pair, remainderBefore(), wrongInQuestion_);
        case Asked::Doubled: return HintDoubled(step.rootBefore, wrongInQuestion_);
    }
    return {};
}

std::string PracticeSession::shownStep() const {
    if (step_ == 0) {
        return StepShown(x_.firstDigit, std::to_string(x_.firstDigit * x_.firstDigit),
                         std::to_string(x_.firstRemainder));
    }
    const ExplainedStep& step = x_.steps[static_cast<std::size_t>(step_ - 1)];
    return StepShown(step.digit, step.product, step.remainder);
}

Feedback PracticeSession::Answer(std::string_view typed) {
    if (Finished()) return {Verdict::NotANumber, ScoreText()};
    const std::string_view answer = trimmed(typed);
    // Text that is not a number returns before the counters, so it costs neither a hint nor the
    // step's point.
    if (!IsDigitText(answer)) return {Verdict::NotANumber, AnswerNotANumber()};
    // Compared as digit texts, so numbers of any length work and 05 counts as 5.
    if (CompareDigitTexts(answer, expected()) == 0) {
        const bool stepDone = asked_ == Asked::Remainder;
        // wrongInStep_ lasts through all questions of the step, so one wrong digit loses the point
        // even if the product and remainder are right.
        if (stepDone && wrongInStep_ == 0) ++score_;
        if (stepDone)
            moveOn();
        else
            asked_ = nextAsked();
        wrongInQuestion_ = 0;
        return {Verdict::Right, AnswerRight()};
    }
    ++wrongInStep_;
    ++wrongInQuestion_;
    // With MaxHints at 2, the first two wrong answers get hints and the third shows the step,
    // skipping its remaining questions without a point.
    if (wrongInQuestion_ > MaxHints) {
        // Built before moveOn, which advances step_ and would make shownStep describe the next
        // step.
        const std::string shown = shownStep();
        moveOn();
        return {Verdict::StepShown, AnswerWrong() + " " + shown};
    }
    return {Verdict::Wrong, AnswerWrong() + " " + hint(answer)};
}

void PracticeSession::AskFullSteps(bool on) {
    fullSteps_ = on;
    // Only a step still at its opening question is switched; one at the product or remainder keeps
    // its place. On the first step just the flag is stored, and moveOn reads it for the next.
    if (step_ > 0 && !Finished() && (asked_ == Asked::Digit || asked_ == Asked::BroughtDown))
        asked_ = on ? Asked::BroughtDown : Asked::Digit;
}

PracticeSession::Asked PracticeSession::nextAsked() const {
    switch (asked_) {
        case Asked::BroughtDown: return Asked::Doubled;
        case Asked::Doubled: return Asked::Digit;
        case Asked::Digit: return Asked::Product;
        // Remainder has no successor here, because Answer ends the step with moveOn instead.
        case Asked::Product:
        case Asked::Remainder: return Asked::Remainder;
    }
    return Asked::Remainder;
}

// The remainder the step's pair is brought down beside: the previous step's.
std::string PracticeSession::remainderBefore() const {
    // Step 1 follows the first pair, whose remainder is held apart; step 2 reads steps[0].
    if (step_ <= 1) return std::to_string(x_.firstRemainder);
    return x_.steps[static_cast<std::size_t>(step_ - 2)].remainder;
}

void PracticeSession::moveOn() {
    ++step_;
    // Finished is tested after step_ has advanced, so past the last step asked_ falls back to
    // Digit.
    asked_ = fullSteps_ && !Finished() ? Asked::BroughtDown : Asked::Digit;
    wrongInStep_ = 0;
    wrongInQuestion_ = 0;
}

std::string PracticeSession::ScoreText() const { return PracticeScore(score_, StepCount()); }

}  // namespace zelmora::teaching

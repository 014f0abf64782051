#include "teaching/PracticeSession.h"

#include <random>

#include "engine/RaizQuadrada.h"
#include "teaching/DigitText.h"
#include "teaching/TeachingTexts.h"

namespace zelmora::teaching {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string fittingTrialHint(const ExplainedStep& step) {
    std::string hint = EstimateLine(step);
    for (const Trial& trial : step.trials) hint += "; " + TrialLine(trial, step.broughtDown);
    return hint + ".";
}

}  // namespace

double RandomPracticeRadicand(unsigned seed) {
    std::mt19937 generator(seed);
    return static_cast<double>(std::uniform_int_distribution<int>(2, 9999)(generator));
}

PracticeSession::PracticeSession(double radicand)
    : x_(ExplainRadicand(radicand)), worksheet_(engine::RaizQuadrada(radicand)) {}

PracticeSession::PracticeSession(ExplainedExtraction x, std::string worksheet)
    : x_(std::move(x)), worksheet_(std::move(worksheet)) {}

std::string PracticeSession::Question() const {
    if (Finished()) return {};
    if (step_ == 0) {
        switch (asked_) {
            case Asked::Digit: return QuestionFirstDigit(1, StepCount(), x_.firstPair);
            case Asked::Product: return QuestionSquare(x_.firstDigit);
            case Asked::Remainder: return QuestionRemainder(WithoutLeadingZeros(x_.firstPair), std::to_string(x_.firstDigit * x_.firstDigit));
        }
    }
    const ExplainedStep& step = x_.steps[static_cast<std::size_t>(step_ - 1)];
    switch (asked_) {
        case Asked::Digit: return QuestionDigit(step_ + 1, StepCount(), step);
        case Asked::Product: return QuestionProduct(step);
        case Asked::Remainder: return QuestionRemainder(step.broughtDown, step.product);
    }
    return {};
}

std::string PracticeSession::expected() const {
    if (step_ == 0) {
        switch (asked_) {
            case Asked::Digit: return std::to_string(x_.firstDigit);
            case Asked::Product: return std::to_string(x_.firstDigit * x_.firstDigit);
            case Asked::Remainder: return std::to_string(x_.firstRemainder);
        }
    }
    const ExplainedStep& step = x_.steps[static_cast<std::size_t>(step_ - 1)];
    switch (asked_) {
        case Asked::Digit: return std::to_string(step.digit);
        case Asked::Product: return step.product;
        case Asked::Remainder: return step.remainder;
    }
    return {};
}

// The hint for the wrong answer just counted: first the estimate, then the trial that fits,
// then how to work the number asked for.
std::string PracticeSession::hint() const {
    if (step_ == 0) {
        const std::string square = std::to_string(x_.firstDigit * x_.firstDigit);
        if (wrongInStep_ == 1) return HintFirstDigit(x_.firstPair);
        if (wrongInStep_ == 2 || asked_ == Asked::Digit) return HintFirstFits(x_.firstPair, x_.firstDigit);
        if (asked_ == Asked::Product) return HintMultiply(std::to_string(x_.firstDigit), x_.firstDigit);
        return HintSubtract(WithoutLeadingZeros(x_.firstPair), square);
    }
    const ExplainedStep& step = x_.steps[static_cast<std::size_t>(step_ - 1)];
    if (wrongInStep_ == 1) return EstimateLine(step) + ".";
    if (wrongInStep_ == 2 || asked_ == Asked::Digit) return fittingTrialHint(step);
    if (asked_ == Asked::Product) return HintMultiply(step.trials.back().divisor, step.digit);
    return HintSubtract(step.broughtDown, step.product);
}

Feedback PracticeSession::Answer(std::string_view typed) {
    if (Finished()) return {Verdict::NotANumber, ScoreText()};
    const std::string_view answer = trimmed(typed);
    if (!IsDigitText(answer)) return {Verdict::NotANumber, AnswerNotANumber()};
    if (CompareDigitTexts(answer, expected()) == 0) {
        const bool stepDone = asked_ == Asked::Remainder;
        if (stepDone && wrongInStep_ == 0) ++score_;
        if (stepDone) moveOn();
        else asked_ = asked_ == Asked::Digit ? Asked::Product : Asked::Remainder;
        return {Verdict::Right, AnswerRight()};
    }
    ++wrongInStep_;
    if (wrongInStep_ > MaxHints) {
        std::string shown;
        if (step_ == 0) {
            shown = StepShown(x_.firstDigit, std::to_string(x_.firstDigit * x_.firstDigit), std::to_string(x_.firstRemainder));
        } else {
            const ExplainedStep& step = x_.steps[static_cast<std::size_t>(step_ - 1)];
            shown = StepShown(step.digit, step.product, step.remainder);
        }
        moveOn();
        return {Verdict::StepShown, AnswerWrong() + " " + shown};
    }
    return {Verdict::Wrong, AnswerWrong() + " " + hint()};
}

void PracticeSession::moveOn() {
    ++step_;
    asked_ = Asked::Digit;
    wrongInStep_ = 0;
}

std::string PracticeSession::ScoreText() const { return PracticeScore(score_, StepCount()); }

}  // namespace zelmora::teaching

#include "teaching/PracticeHints.h"

#include "teaching/DigitText.h"
#include "teaching/HintTexts.h"
#include "teaching/TeachingTexts.h"

namespace zelmora::teaching {
namespace {

// The typed answer as a digit, or -1 when it is no single digit (10 and above).
int typedDigit(std::string_view answer) {
    const std::string digits = WithoutLeadingZeros(answer);
    return digits.size() == 1 ? digits[0] - '0' : -1;
}

Trial trialOf(const ExplainedStep& step, int digit) {
    Trial trial;
    trial.digit = digit;
    const std::string base = step.doubledRoot == "0" ? std::string() : step.doubledRoot;
    trial.divisor = WithoutLeadingZeros(base + static_cast<char>('0' + digit));
    trial.product = TimesDigit(trial.divisor, digit);
    trial.fits = CompareDigitTexts(trial.product, step.broughtDown) <= 0;
    return trial;
}

// What the learner's own digit does: too big, or fitting with room for a larger one.
std::string ownTrialHint(const ExplainedStep& step, int typed) {
    if (typed < 0) return HintDigitRange();
    const Trial trial = trialOf(step, typed);
    return trial.fits ? HintFitsTryMore(trial, step.broughtDown) : HintTooBig(trial, step.broughtDown);
}

}  // namespace

std::string DigitHint(const ExplainedStep& step, std::string_view answer, int wrong) {
    const int typed = typedDigit(answer);
    // With a root of 0 so far there is no division, so no estimate to be too big.
    const bool estimateTooBig = step.doubledRoot != "0" && typed == step.estimate && typed > step.digit;
    if (wrong <= 1 && !estimateTooBig) return EstimateLine(step) + ".";
    return ownTrialHint(step, typed);
}

std::string FirstDigitHint(std::string_view pair, int digit, std::string_view answer, int wrong) {
    const int typed = typedDigit(answer);
    if (wrong <= 1) return HintFirstDigit(pair);
    if (typed < 0) return HintDigitRange();
    return typed > digit ? HintFirstTooBig(pair, typed) : HintFirstTryMore(pair, typed);
}

std::string ProductHint(std::string_view divisor, int digit, int wrong) {
    if (digit == 0) return HintTimesZero();
    if (wrong <= 1) return HintMultiply(divisor, digit);
    return HintMultiplyByPlaces(divisor, digit);
}

std::string RemainderHint(std::string_view from, std::string_view product, int wrong) {
    if (wrong <= 1) return HintSubtract(from, product);
    return HintAddBack(from, product);
}

}  // namespace zelmora::teaching

/*
 * Turns the engine's square-root extraction into steps that show why each digit was chosen. A
 * radicand is made workable, split into pairs and extracted by the engine; each resulting step
 * then gets an estimate and the trials from it downwards. Numbers stay digit texts throughout, so
 * their length is not bound by an integer type.
 */
#include "teaching/StepTrials.h"

#include <cmath>
#include <limits>

#include "engine/ConfigLines.h"
#include "teaching/DigitText.h"

namespace zelmora::teaching {
namespace {

// With doubled root 2 and 100 brought down, estimate 5 gives 25 x 5 = 125, too big, then 24 x 4 =
// 96 fits and ends the list.
std::vector<Trial> trialsDownFrom(int estimate, std::string_view doubledRoot, const std::string& broughtDown) {
    std::vector<Trial> trials;
    // A zero root adds no digits, so the divisor is the trial digit alone.
    const std::string base = doubledRoot == "0" ? std::string() : std::string(doubledRoot);
    for (int d = estimate; d >= 0; --d) {
        Trial trial;
        trial.digit = d;
        trial.divisor = WithoutLeadingZeros(base + static_cast<char>('0' + d));
        trial.product = TimesDigit(trial.divisor, d);
        trial.fits = CompareDigitTexts(trial.product, broughtDown) <= 0;
        trials.push_back(std::move(trial));
        if (trials.back().fits) break;
    }
    return trials;
}

// Negatives are tested first, so minus infinity becomes 0, not the largest double.
double workable(double radicand) {
    if (std::isnan(radicand) || radicand < 0) return 0.0;
    if (std::isinf(radicand)) return std::numeric_limits<double>::max();
    return radicand;
}

}  // namespace

int EstimateDigit(std::string_view dividend, std::string_view divisor) {
    if (CompareDigitTexts(divisor, "0") == 0) return 9;
    int digit = 9;
    while (digit > 0 && CompareDigitTexts(TimesDigit(divisor, digit), dividend) > 0) --digit;
    return digit;
}

ExplainedStep ExplainStep(const engine::ExtractionStep& step) {
    ExplainedStep explained;
    explained.position = step.position;
    explained.decimal = step.decimal;
    // Needs a stepText of at least two characters.
    explained.pair = std::string(step.stepText.substr(step.stepText.size() - 2));
    explained.broughtDown = WithoutLeadingZeros(step.stepText);
    explained.rootBefore = WithoutLeadingZeros(step.rootDigitsBefore);
    explained.doubledRoot = std::string(step.doubledRoot);
    // Dropping the last digit leaves room for the trial digit in the divisor, so the estimate can
    // be too high but not too low. A single digit leaves nothing, read as 0.
    const std::string dividend = explained.broughtDown.substr(0, explained.broughtDown.size() - 1);
    explained.estimate = EstimateDigit(dividend.empty() ? "0" : dividend, step.doubledRoot);
    explained.trials = trialsDownFrom(explained.estimate, step.doubledRoot, explained.broughtDown);
    // Digit, product and remainder are the engine's own, not taken from the trials.
    explained.digit = step.digit;
    explained.product = std::string(step.product);
    explained.remainder = std::string(step.remainder);
    return explained;
}

ExplainedExtraction ExplainExtraction(std::string_view pairText, std::string_view decimalSymbol) {
    const engine::Extraction x = engine::ExtractSquareRoot(pairText, decimalSymbol);
    ExplainedExtraction explained;
    explained.pairText = std::string(pairText);
    explained.firstPair = x.firstPair;
    explained.firstDigit = x.firstDigit;
    explained.firstRemainder = x.firstRemainder;
    explained.rootText = x.rootText;
    explained.steps.reserve(x.steps.size());
    for (const engine::ExtractionStep& step : x.steps) explained.steps.push_back(ExplainStep(step));
    return explained;
}

ExplainedExtraction ExplainRadicand(double radicand) {
    const engine::RadicandPairs pairs = engine::RadicandPairsInForce(workable(radicand));
    return ExplainExtraction(pairs.text, pairs.decimalSymbol);
}

}  // namespace zelmora::teaching

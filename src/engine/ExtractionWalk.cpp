#include "engine/ExtractionWalk.h"

#include "engine/DigitTexts.h"
#include "engine/ExtractionSteps.h"

#if ZELMORA_WITH_GMP
#include <gmpxx.h>
#endif

#include <algorithm>
#include <cstring>

namespace zelmora::engine {
namespace {

#if ZELMORA_WITH_GMP
// Up to this many pairs each digit is found on the texts: GMP's square root pays for itself on
// longer radicands only.
constexpr int SearchedPairLimit = 17;

// The digits of the root of every pair (P digits, leading zeros kept) from GMP's integer square
// root: by the method, digit i of the root of the whole radicand is step i's digit.
std::string gmpRootDigits(std::string_view pairText, int pairs) {
    std::string digits;
    digits.reserve(2 * static_cast<std::size_t>(pairs));
    for (int k = 1; k <= pairs; ++k) digits.append(pairText.substr(static_cast<std::size_t>(3 * k - 3), 2));
    mpz_class root(digits, 10);
    mpz_sqrt(root.get_mpz_t(), root.get_mpz_t());
    std::string rootDigits = root.get_str();
    rootDigits.insert(0, static_cast<std::size_t>(pairs) - rootDigits.size(), '0');
    return rootDigits;
}
#endif

// Room for a step's numbers: the step text and 20r + d, each at most two longer than the root.
std::size_t numbersRoom(int pairs) { return static_cast<std::size_t>(pairs) + 8; }

}  // namespace

ExtractionWalk::ExtractionWalk(std::string_view pairText, std::string_view decimalSymbol,
                               ExtractionArithmetic arithmetic)
    : pairText_(pairText), decimalSymbol_(decimalSymbol), pairs_(static_cast<int>(pairText.size() + 1) / 3) {
#if ZELMORA_WITH_GMP
    if (arithmetic == ExtractionArithmetic::Best && pairs_ > SearchedPairLimit)
        knownDigits_ = gmpRootDigits(pairText, pairs_);
#else
    (void)arithmetic;
#endif
    firstDigit_ = FirstDigitFor(PairValue(pairText, 1));
    firstRemainder_ = PairValue(pairText, 1) - firstDigit_ * firstDigit_;
    rootDigits_.reserve(static_cast<std::size_t>(pairs_));
    rootDigits_ += static_cast<char>('0' + firstDigit_);
    rootText_ = rootDigits_;
    doubled_ = std::to_string(2 * firstDigit_);
    doubled_.reserve(numbersRoom(pairs_));
    firstRemainderText_ = std::to_string(firstRemainder_);
    remainder_ = firstRemainderText_;
    for (std::vector<char>* buffer : {&stepText_, &trial_, &product_, &difference_})
        buffer->resize(numbersRoom(pairs_));
}

unsigned ExtractionWalk::digitBound(int position, std::string_view value) const {
    if (!knownDigits_.empty()) return static_cast<unsigned>(knownDigits_[static_cast<std::size_t>(position - 1)] - '0');
    return DigitBound(value, doubled_);
}

const ExtractionStep* ExtractionWalk::Next() {
    if (worked_ >= pairs_) return nullptr;
    const int i = ++worked_;
    const auto pairAt = static_cast<std::size_t>(3 * i - 3);
    if (pairText_.substr(pairAt - 1, decimalSymbol_.size()) == decimalSymbol_) {
        decimal_ = true;
        rootText_ += decimalSymbol_;
    }
    ExtractionStep& step = step_;
    step.position = i;
    step.decimal = decimal_;
    char* const stepText = stepText_.data();
    std::memcpy(stepText, remainder_.data(), remainder_.size());
    std::memcpy(stepText + remainder_.size(), pairText_.data() + pairAt, 2);
    step.stepText = {stepText, remainder_.size() + 2};
    step.rootDigitsBefore = rootDigits_;

    // 20r + d is 2r with the digit written after it; for r = 0 it is the digit alone.
    char* const trial = trial_.data();
    std::memcpy(trial, doubled_.data(), doubled_.size());
    step.doubledRoot = {trial, doubled_.size()};
    step.trialDivisor = doubled_ == "0" ? std::string_view(trial + 1, 1) : std::string_view(trial, doubled_.size() + 1);
    const std::string_view value = WithoutLeadingZeros(step.stepText);
    for (unsigned d = digitBound(i, value);; --d) {
        trial[doubled_.size()] = static_cast<char>('0' + d);
        const StepNumbers numbers =
            SubtractProduct(step.trialDivisor, d, step.stepText, product_.data(), difference_.data());
        step.digit = static_cast<int>(d);
        step.product = numbers.product;
        remainder_ = numbers.difference;
        if (numbers.fits) break;
    }
    step.remainder = remainder_;

    const auto digit = static_cast<unsigned>(step.digit);
    AppendDoubledDigit(doubled_, digit);
    rootDigits_ += static_cast<char>('0' + digit);
    rootText_ += rootDigits_.back();
    return &step;
}

}  // namespace zelmora::engine

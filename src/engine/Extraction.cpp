#include "engine/Extraction.h"

#include "engine/DigitTexts.h"
#include "engine/ExtractionSteps.h"

#if ZELMORA_WITH_GMP
#include <gmpxx.h>
#endif

#include <algorithm>
#include <cstring>

namespace zelmora::engine {
namespace {

// About what a walk keeps: per step, the step text, 20r + d, the product and the remainder,
// each about as long as the root so far.
std::size_t expectedTextSize(int pairs) {
    const auto p = static_cast<std::size_t>(pairs);
    return 2 * p * p + 16 * p + 64;
}

// The digits of the root of every pair (P digits, leading zeros kept) from GMP's integer square
// root: by the method, digit i of the root of the whole radicand is step i's digit.
#if ZELMORA_WITH_GMP
// Up to this many pairs each digit is found on the texts: GMP's square root pays for itself on
// longer radicands only.
constexpr int SearchedPairLimit = 17;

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

// The walk through the pairs. digitBound(position, value, doubled) gives an upper bound of the
// step's digit, which the walk brings down until (20r + d) x d fits in the step value.
template <class DigitBoundOf>
Extraction walk(std::string_view pairText, std::string_view decimalSymbol, const ExtractionStop& stop,
                DigitBoundOf digitBound) {
    const int pairs = static_cast<int>(pairText.size() + 1) / 3;
    Extraction x;
    x.firstPair = std::string(pairText.substr(0, 2));
    x.firstDigit = FirstDigitFor(PairValue(pairText, 1));
    x.firstRemainder = PairValue(pairText, 1) - x.firstDigit * x.firstDigit;
    x.rootText = std::string(1, static_cast<char>('0' + x.firstDigit));

    const auto store = std::make_shared<TextStore>(expectedTextSize(pairs));
    x.texts = store;
    char* const rootDigits = store->room(static_cast<std::size_t>(pairs));
    rootDigits[0] = x.rootText[0];
    std::string doubled = std::to_string(2 * x.firstDigit);
    std::string_view remainder = store->keep(std::to_string(x.firstRemainder));

    const auto endsAfter = [&](int worked) {
        if (stop.carryOn && !stop.carryOn(worked, pairs)) return true;
        return stop.exactFrom > 0 && worked >= stop.exactFrom && remainder == "0";
    };
    if (endsAfter(1)) return x;

    bool decimal = false;
    x.steps.reserve(static_cast<std::size_t>(pairs - 1));
    for (int i = 2; i <= pairs; ++i) {
        const auto pairAt = static_cast<std::size_t>(3 * i - 3);
        if (pairText.substr(pairAt - 1, decimalSymbol.size()) == decimalSymbol) {
            decimal = true;
            x.rootText += decimalSymbol;
        }
        ExtractionStep& step = x.steps.emplace_back();
        step.position = i;
        step.decimal = decimal;
        char* const stepText = store->room(remainder.size() + 2);
        std::memcpy(stepText, remainder.data(), remainder.size());
        std::memcpy(stepText + remainder.size(), pairText.data() + pairAt, 2);
        step.stepText = {stepText, remainder.size() + 2};
        step.rootDigitsBefore = {rootDigits, static_cast<std::size_t>(i - 1)};

        // 20r + d is 2r with the digit written after it; for r = 0 it is the digit alone.
        char* const trial = store->room(doubled.size() + 1);
        std::memcpy(trial, doubled.data(), doubled.size());
        step.doubledRoot = {trial, doubled.size()};
        step.trialDivisor =
            doubled == "0" ? std::string_view(trial + 1, 1) : std::string_view(trial, doubled.size() + 1);
        const std::size_t numbersSize = std::max(step.stepText.size(), step.trialDivisor.size() + 1);
        char* const product = store->room(numbersSize);
        char* const difference = store->room(numbersSize);
        const std::string_view value = WithoutLeadingZeros(step.stepText);
        for (unsigned d = digitBound(i, value, std::string_view(doubled));; --d) {
            trial[doubled.size()] = static_cast<char>('0' + d);
            const StepNumbers numbers = SubtractProduct(step.trialDivisor, d, step.stepText, product, difference);
            step.digit = static_cast<int>(d);
            step.product = numbers.product;
            remainder = numbers.difference;
            if (numbers.fits) break;
        }
        step.remainder = remainder;

        const auto digit = static_cast<unsigned>(step.digit);
        AppendDoubledDigit(doubled, digit);
        rootDigits[i - 1] = static_cast<char>('0' + digit);
        x.rootText += rootDigits[i - 1];
        if (endsAfter(i)) break;
    }
    return x;
}

Extraction searchingEachDigit(std::string_view pairText, std::string_view decimalSymbol, const ExtractionStop& stop) {
    return walk(pairText, decimalSymbol, stop,
                [](int, std::string_view value, std::string_view doubled) { return DigitBound(value, doubled); });
}

}  // namespace

Extraction ExtractSquareRoot(std::string_view pairText, std::string_view decimalSymbol) {
    return ExtractSquareRootWith(pairText, decimalSymbol, ExtractionStop{});
}

Extraction ExtractSquareRootWith(std::string_view pairText, std::string_view decimalSymbol, const ExtractionStop& stop,
                                 ExtractionArithmetic arithmetic) {
#if ZELMORA_WITH_GMP
    const int pairs = static_cast<int>(pairText.size() + 1) / 3;
    if (arithmetic == ExtractionArithmetic::Best && pairs > SearchedPairLimit) {
        const std::string rootDigits = gmpRootDigits(pairText, pairs);
        return walk(pairText, decimalSymbol, stop, [&](int position, std::string_view, std::string_view) {
            return static_cast<unsigned>(rootDigits[static_cast<std::size_t>(position - 1)] - '0');
        });
    }
#else
    (void)arithmetic;
#endif
    return searchingEachDigit(pairText, decimalSymbol, stop);
}

}  // namespace zelmora::engine

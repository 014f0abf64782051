// The digit-pair method's walk through the pairs, apart from its arithmetic: an Arithmetic,
// made from the first digit and its remainder, works out each further step's digit and
// numbers from the pair's value (Arithmetic::work(pair, step)); the walk writes the step's
// position, its step text, the root digits before it and the root text.
#pragma once

#include <string>
#include <string_view>

#include "engine/Extraction.h"

namespace zelmora::engine {

// The largest d with d*d <= v.
inline int FirstDigitFor(int v) {
    int d = 9;
    while (d * d > v) --d;
    return d;
}

inline int PairValue(std::string_view pairText, int k) {
    const auto at = static_cast<std::size_t>(3 * k - 3);
    return (pairText[at] - '0') * 10 + (pairText[at + 1] - '0');
}

template <class Arithmetic>
Extraction ExtractWith(std::string_view pairText, std::string_view decimalSymbol,
                       const ExtractionStop& stop = ExtractionStop{}) {
    const int pairs = static_cast<int>(pairText.size() + 1) / 3;
    Extraction x;
    x.firstPair = std::string(pairText.substr(0, 2));
    x.firstDigit = FirstDigitFor(PairValue(pairText, 1));
    x.firstRemainder = PairValue(pairText, 1) - x.firstDigit * x.firstDigit;

    Arithmetic arithmetic(x.firstDigit, x.firstRemainder);
    std::string rootDigits(1, static_cast<char>('0' + x.firstDigit));
    std::string remainderText = std::to_string(x.firstRemainder);
    x.rootText = rootDigits;
    bool decimal = false;
    x.steps.reserve(static_cast<std::size_t>(pairs > 1 ? pairs - 1 : 0));
    const auto endsAfter = [&](int worked, std::string_view remainder) {
        if (stop.carryOn && !stop.carryOn(worked, pairs)) return true;
        return stop.exactFrom > 0 && worked >= stop.exactFrom && remainder == "0";
    };
    if (endsAfter(1, remainderText)) return x;

    for (int i = 2; i <= pairs; ++i) {
        if (pairText.substr(static_cast<std::size_t>(3 * i - 4), decimalSymbol.size()) == decimalSymbol) {
            decimal = true;
            x.rootText += decimalSymbol;
        }
        ExtractionStep step;
        step.position = i;
        step.decimal = decimal;
        step.stepText = std::move(remainderText);
        step.stepText.append(pairText.substr(static_cast<std::size_t>(3 * i - 3), 2));
        step.rootDigitsBefore = rootDigits;
        arithmetic.work(static_cast<unsigned>(PairValue(pairText, i)), step);
        remainderText = step.remainder;

        const char digitChar = static_cast<char>('0' + step.digit);
        rootDigits += digitChar;
        x.rootText += digitChar;
        x.steps.push_back(std::move(step));
        if (endsAfter(i, remainderText)) break;
    }
    return x;
}

}  // namespace zelmora::engine

// The digit-pair method's arithmetic on decimal digit texts, for builds without GMP (the
// browser edition). Each number is kept as the text the worksheet writes, so nothing is ever
// converted; every step costs a few passes over the digits.
#pragma once

#include <string>

#include "engine/Extraction.h"

namespace zelmora::engine {

class DigitTextArithmetic {
public:
    DigitTextArithmetic(int firstDigit, int firstRemainder);

    // The step for the next pair (0..99) after the root and remainder so far.
    void work(unsigned pair, ExtractionStep& step);

private:
    unsigned largestDigit(const std::string& value) const;
    std::string trialDivisor(unsigned d) const;

    std::string doubledRoot_;  // 2r, "0" while the root is 0
    std::string remainder_;    // no leading zeros, "0" for nothing
    bool rootIsZero_;
};

// Extraction with DigitTextArithmetic, whatever the length; the same result as ExtractSquareRoot.
Extraction ExtractSquareRootByDigitText(std::string_view pairText, std::string_view decimalSymbol);

}  // namespace zelmora::engine

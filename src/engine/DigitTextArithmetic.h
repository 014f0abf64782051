// The arithmetic of one extraction step on decimal digit texts alone: no number library, the
// same digits as GMP's. Builds that cannot link GMP extract with it, and tests hold the two
// against each other.
#pragma once

#include <string>

#include "engine/Extraction.h"

namespace zelmora::engine {

// Made from the first digit and its remainder; work(pair, step) finds the step's digit and
// writes its numbers. Texts never carry leading zeros ("0" for zero).
class DigitTextArithmetic {
public:
    DigitTextArithmetic(int firstDigit, int firstRemainder);

    void work(unsigned pair, ExtractionStep& step);

private:
    unsigned digitBound() const;

    std::string doubled_;  // 2r
    std::string remainder_;
    std::string value_;    // remainder x 100 + pair
    std::string trial_;    // 20r + d
    std::string product_;  // (20r + d) x d
};

}  // namespace zelmora::engine

// Arithmetic on decimal digit texts, shared by every extraction: the worksheet shows each
// step's numbers in decimal, and working on their digits costs less than writing binary numbers
// out in decimal. Texts carry no leading zeros ("0" for zero) unless said otherwise.
#pragma once

#include <string>
#include <string_view>

namespace zelmora::engine {

// A step's product and what is left of the step value after it.
struct StepNumbers {
    std::string_view product;     // number x digit
    std::string_view difference;  // minuend - product
    bool fits = false;            // product <= minuend; without it the difference means nothing
};

// number x digit and minuend - (number x digit), worked together eight digits at a time. The
// minuend may have leading zeros. productOut and differenceOut each have room for
// max(minuend.size(), number.size() + 1) characters; the numbers are views of them.
StepNumbers SubtractProduct(std::string_view number, unsigned digit, std::string_view minuend, char* productOut,
                            char* differenceOut);

// The text without its leading zeros, "0" when it is all zeros.
std::string_view WithoutLeadingZeros(std::string_view digits);

// The doubled root 2r after the digit d joins the root: 2(10r + d).
void AppendDoubledDigit(std::string& doubled, unsigned digit);

// An upper bound of the next root digit, the largest d with (20r + d) x d <= value, read from
// the leading digits of the value and of 2r; nearly always the digit itself.
unsigned DigitBound(std::string_view value, std::string_view doubled);

}  // namespace zelmora::engine

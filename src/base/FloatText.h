// Floating-point numbers to and from text, in the same bytes on every build (desktop and
// browser): the C library's correctly rounded conversions, always with a '.' whatever the C
// locale's decimal point is.
#pragma once

#include <string>
#include <string_view>

namespace zelmora::base {

// "-d.ddde+XX": scientific notation with the given number of decimals, rounded to nearest
// (ties to even), an exponent of at least two digits. For finite values.
std::string ScientificText(double value, int decimals);

struct ReadDouble {
    double value = 0;
    std::size_t used = 0;     // characters read; 0 when the text starts with no number
    bool outOfRange = false;  // beyond what a double holds: too large, or too small for anything but 0
};

// Reads a decimal number at the start of text: an optional '-', digits with an optional '.'
// and an optional exponent. No blanks, no '+', no hexadecimal, no infinity or NaN.
ReadDouble ReadDecimal(std::string_view text);

}  // namespace zelmora::base

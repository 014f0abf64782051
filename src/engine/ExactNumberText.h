// Numbers as decimal digit texts, read from what the user typed and written in the number
// format, at any length and never through a double: the radicand and the root of the exact
// digits worksheet.
#pragma once

#include <string>
#include <string_view>

#include "engine/NumberFormat.h"

namespace zelmora::engine {

struct ExactNumber {
    bool negative = false;
    std::string integer = "0";  // no leading zeros; "0" below 1
    std::string fraction;       // no trailing zeros; empty for a whole number
};

// Reads typed text as CFormatNum does (digits, the rightmost decimal symbol, a "-" in front,
// everything else passed over) and keeps every digit. Minus zero reads as zero.
ExactNumber ReadExactNumber(std::string_view text, const NumberFormat& format);

// The integer digits grouped as the format groups them, the decimal symbol and the decimal
// digits as given; an integer part of exactly 0 goes when the format hides it and decimals follow.
std::string WriteExactNumber(const std::string& integer, const std::string& fraction, const NumberFormat& format);

// A whole number of digits as the number with `places` decimals (value / 10^places), written.
std::string WriteScaledNumber(const std::string& digits, int places, const NumberFormat& format);

// The number as typed, regrouped, with its sign: what the radicand field shows.
std::string WriteExactNumber(const ExactNumber& number, const NumberFormat& format);

}  // namespace zelmora::engine

// A number written as decimal digit texts, as the number format sees it: the integer digits
// and the decimal digits of its writing with 15 significant digits.
#pragma once

#include <string>

namespace zelmora::engine {

struct DecimalDigits {
    std::string integer;   // no leading zeros; "0" below 1
    std::string fraction;  // no trailing zeros; empty for a whole number
};

// Both parts come from the one 15-significant-digit writing of |value|, so the integer digits
// and the decimal digits always belong to the same number (0.9999999999999999 is 1).
// NaN reads as 0 and an infinity as the largest double.
DecimalDigits ExpandDecimal(double value);

// Keeps `places` decimal digits. A first dropped digit above 5 adds one unit in the last kept
// place, the carry running into the integer digits; a 5 or less simply cuts.
void CutToPlaces(DecimalDigits& digits, int places);

}  // namespace zelmora::engine

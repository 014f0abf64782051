// Natural numbers as decimal digit texts, the pencil-and-paper arithmetic the lessons need on
// numbers of any length (trial products, comparisons with the remainder).
#pragma once

#include <string>
#include <string_view>

namespace zelmora::teaching {

// "007" -> "7", "000" -> "0", "" -> "0".
std::string WithoutLeadingZeros(std::string_view digits);

// digits x digit, for a digit 0..9.
std::string TimesDigit(std::string_view digits, int digit);

// a - b for a not below b.
std::string Minus(std::string_view a, std::string_view b);

// The whole quotient dividend / divisor, by long division; "0" for a zero divisor.
std::string QuotientOf(std::string_view dividend, std::string_view divisor);

// Negative, zero or positive as a is below, equal to or above b; leading zeros do not count.
int CompareDigitTexts(std::string_view a, std::string_view b);

// True when the text is one or more decimal digits and nothing else.
bool IsDigitText(std::string_view text);

}  // namespace zelmora::teaching

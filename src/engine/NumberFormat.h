// The number format: how every number the user sees or types is written and read.
// The core operations take every field as an argument and keep no state; the wrappers in
// ConfigLines.h apply the format in force.
#pragma once

#include <string>
#include <string_view>

namespace zelmora::engine {

inline constexpr std::string_view DefaultNumberFormatCode = ",2N.10";

// The six decoded fields of a NumberFormatCode.
struct NumberFormat {
    char DecimalSymbol = ',';
    int DecimalPlaces = 2;            // 1..7
    bool HideEmptyDecimals = false;
    char GroupingSymbol = '.';        // always differs from DecimalSymbol
    int GroupingPattern = 1;          // 0 none, 1 threes, 2 twos, 3 three then twos
    int HideLeadingZero = 1;          // 0 keep "0,73", 1 write ",73"
};

// Decodes the first six characters of a code; a shorter code gives every field's fallback,
// and a character a position does not accept gives that field's fallback alone.
NumberFormat DecodeNumberFormat(std::string_view code);

// Number to display text.
std::string FormatNum(std::string_view GroupingSymbol, std::string_view DecimalSymbol, double Value,
                      int GroupingPattern, int DecimalPlaces, int HideLeadingZero, bool HideEmptyDecimals);

// Typed or displayed text to number; any text gives a finite number.
double CFormatNum(std::string_view Text, std::string_view GroupingSymbol, std::string_view DecimalSymbol);

// A non-negative value as the digit pairs of the worksheet, e.g. 39601 -> "03.96.01,00.00".
std::string FormatNumRadicando(std::string_view GroupingSymbol, std::string_view DecimalSymbol,
                               int DecimalPlaces, double Value);

// The piece written count times; a count below 2 gives the piece once.
std::string RepetirCaract(std::string_view piece, int count);

}  // namespace zelmora::engine

// The exact extraction the school layouts show: the radicand's digit texts worked to the
// root places asked for, stopping once the remainder is 0 and no typed digit is left.
#pragma once

#include <string>
#include <string_view>

#include "engine/DecimalDigits.h"
#include "engine/Extraction.h"

namespace zelmora::engine {

// Decimal pairs = the larger of rootPlaces and the typed decimal pairs. The decimal symbol
// in the root text is decimalSymbol.
Extraction SchoolExtraction(const DecimalDigits& radicand, int rootPlaces, char decimalSymbol);

// A radicand's digit texts with their exact extraction.
struct SchoolRadicand {
    DecimalDigits digits;
    Extraction extraction;
};

// The one place that says where a school grid's digits come from: the digits as typed in the
// number format in force, every one of them and never through a double, worked to the format's
// decimal places or further when more decimals were typed. The sign is left to the caller.
SchoolRadicand SchoolRadicandInForce(std::string_view typedText);

// The radicand as a school layout shows it in the field or a title: as PFormatNum writes its
// value when that is still the number typed, else with every digit typed.
std::string SchoolRadicandShown(std::string_view typedText);

}  // namespace zelmora::engine

// The exact extraction the school layouts show: the radicand's digit texts worked to the
// root places asked for, stopping once the remainder is 0 and no typed digit is left.
#pragma once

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

// The one place that says where a school grid's digits come from: the radicand's value written
// with 15 significant digits, worked to the number format's decimal places.
SchoolRadicand SchoolRadicandInForce(double radicand);

}  // namespace zelmora::engine

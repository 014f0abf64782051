// The exact digits calculation: the radicand's typed digits as digit pairs, with as many decimal
// pairs as root places asked (more when the radicand has more), and the extraction on them,
// which ends early once the remainder is 0 and no typed digit is left.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ExactNumberText.h"
#include "engine/Extraction.h"
#include "engine/NumberFormat.h"

namespace zelmora::engine {

inline constexpr int MaxRootPlaces = 1000;

struct ExactCalculation {
    ExactNumber radicand;
    std::string pairText;  // the pairs worked, grouping symbol between them, decimal symbol after the integer pairs
    std::string decimalSymbol;
    int decimalPairs = 0;  // decimal pairs worked: the root's decimal places
    Extraction extraction;
    std::string finalRemainder;  // digits; "0" when the root is exact
    bool cancelled = false;      // carryOn said no before the last pair
};

// Every pair that the calculation may work: the integer pairs and max(rootPlaces, typed decimal
// pairs) decimal pairs, e.g. "02,00.00" for 2 at 2 places, "03.96.01" for 39601 at 0.
std::string ExactPairText(const ExactNumber& radicand, int rootPlaces, const NumberFormat& format);

// rootPlaces is brought within 0..MaxRootPlaces. carryOn, when given, is asked after every pair
// (pairs worked, pairs in all) and ends the calculation when it says no.
ExactCalculation CalculateExact(const ExactNumber& radicand, int rootPlaces, const NumberFormat& format,
                                const std::function<bool(int, int)>& carryOn = {},
                                ExtractionArithmetic arithmetic = ExtractionArithmetic::Best);

// The same without the steps: the extraction holds the first pair and the root, and memory
// stays as long as the root whatever the radicand's length. A worksheet written from it walks
// the pairs of pairText again (ExtractionWalk).
ExactCalculation CalculateExactOutline(const ExactNumber& radicand, int rootPlaces, const NumberFormat& format);

// The same from typed text under the number format in force.
ExactCalculation CalculateExact(std::string_view radicandText, int rootPlaces);

// The extraction alone, for layouts that write it their own way.
Extraction ExactExtraction(std::string_view radicandText, int rootPlaces);

}  // namespace zelmora::engine

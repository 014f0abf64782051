/*
 * Lays a radicand's digits out as digit pairs and works the square root on them, one root digit
 * per pair. ExactPairText builds the full row of pairs; CalculateExact passes it to the extraction
 * that keeps each step, while CalculateExactOutline drives an ExtractionWalk itself and keeps the
 * root and last remainder. Both then cut the row to the pairs actually worked, so pairText,
 * decimalPairs and the root digits agree.
 */
#include "engine/ExactCalculation.h"

#include <algorithm>

#include "engine/ConfigLines.h"
#include "engine/ExtractionWalk.h"

namespace zelmora::engine {
namespace {

// Needs an even number of digits, or the last group would hold a single digit.
std::string joinPairs(const std::string& digits, char symbol) {
    std::string joined;
    joined.reserve(digits.size() * 3 / 2);
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        if (i > 0) joined += symbol;
        joined.append(digits, i, 2);
    }
    return joined;
}

// Rounds up, so a lone last decimal still gets a pair: "5" gives 1, "125" gives 2, an empty
// fraction 0.
int typedDecimalPairs(const ExactNumber& radicand) { return static_cast<int>(radicand.fraction.size() + 1) / 2; }

int integerPairs(const ExactNumber& radicand) { return static_cast<int>(radicand.integer.size() + 1) / 2; }

// The last pair holding a typed digit other than a leading zero: the integer part's last pair
// for a whole number.
int lastTypedPair(const ExactNumber& radicand) { return integerPairs(radicand) + typedDecimalPairs(radicand); }

}  // namespace

std::string ExactPairText(const ExactNumber& radicand, int rootPlaces, const NumberFormat& format) {
    std::string integer = radicand.integer;
    if (integer.size() % 2 == 1) integer.insert(integer.begin(), '0');
    const int decimalPairs = std::max(std::clamp(rootPlaces, 0, MaxRootPlaces), typedDecimalPairs(radicand));
    std::string text = joinPairs(integer, format.GroupingSymbol);
    if (decimalPairs > 0) {
        std::string fraction = radicand.fraction;
        // Only ever lengthens: decimalPairs is at least the typed pairs, so no typed decimal is
        // cut off.
        fraction.resize(2 * static_cast<std::size_t>(decimalPairs), '0');
        text += format.DecimalSymbol;
        text += joinPairs(fraction, format.GroupingSymbol);
    }
    return text;
}

ExactCalculation CalculateExact(const ExactNumber& radicand, int rootPlaces, const NumberFormat& format,
                                const std::function<bool(int, int)>& carryOn, ExtractionArithmetic arithmetic) {
    ExactCalculation c;
    c.radicand = radicand;
    c.decimalSymbol = std::string(1, format.DecimalSymbol);
    const std::string allPairs = ExactPairText(radicand, rootPlaces, format);
    // P pairs with one symbol between neighbours take 3P - 1 characters: "02,00.00" has 8, which
    // gives 3.
    const int pairsInAll = static_cast<int>(allPairs.size() + 1) / 3;

    bool stoppedByCaller = false;
    ExtractionStop stop;
    // 100 is worked as "01" and "00": the remainder is already 0 after the first pair, and
    // stopping there would give the root 1 instead of 10.
    stop.exactFrom = lastTypedPair(radicand);
    if (carryOn) {
        stop.carryOn = [&](int worked, int pairs) {
            stoppedByCaller = !carryOn(worked, pairs);
            return !stoppedByCaller;
        };
    }
    c.extraction = ExtractSquareRootWith(allPairs, c.decimalSymbol, stop, arithmetic);

    const int pairsWorked = 1 + static_cast<int>(c.extraction.steps.size());
    // A refusal after the last pair cancels nothing, since the result is already complete.
    c.cancelled = stoppedByCaller && pairsWorked < pairsInAll;
    c.pairText = allPairs.substr(0, static_cast<std::size_t>(3 * pairsWorked - 1));
    // A cancelled walk can end inside the integer pairs, where the difference is negative.
    c.decimalPairs = std::max(0, pairsWorked - integerPairs(radicand));
    c.finalRemainder =
        c.extraction.steps.empty() ? std::to_string(c.extraction.firstRemainder) : c.extraction.steps.back().remainder;
    return c;
}

// The walk ends where CalculateExact's does: at a remainder of 0 once no typed digit is left.
ExactCalculation CalculateExactOutline(const ExactNumber& radicand, int rootPlaces, const NumberFormat& format) {
    ExactCalculation c;
    c.radicand = radicand;
    c.decimalSymbol = std::string(1, format.DecimalSymbol);
    const std::string allPairs = ExactPairText(radicand, rootPlaces, format);
    ExtractionWalk walk(allPairs, c.decimalSymbol, ExtractionArithmetic::Best);
    const int exactFrom = lastTypedPair(radicand);
    const auto ends = [&] { return walk.Worked() >= exactFrom && walk.Remainder() == "0"; };
    // The walk starts with its first pair worked, so the end is tested before the first Next: 4
    // needs no step at all.
    while (!ends() && walk.Next() != nullptr) {}
    c.extraction.firstPair = allPairs.substr(0, 2);
    c.extraction.firstDigit = walk.FirstDigit();
    c.extraction.firstRemainder = walk.FirstRemainder();
    c.extraction.rootText = walk.RootText();
    c.pairText = allPairs.substr(0, static_cast<std::size_t>(3 * walk.Worked() - 1));
    c.decimalPairs = std::max(0, walk.Worked() - integerPairs(radicand));
    // Copied because the remainder is a view into the walk's own buffers, which go when this
    // function returns.
    c.finalRemainder = std::string(walk.Remainder());
    return c;
}

ExactCalculation CalculateExact(std::string_view radicandText, int rootPlaces) {
    const NumberFormat format = FormatInForce();
    return CalculateExact(ReadExactNumber(radicandText, format), rootPlaces, format);
}

Extraction ExactExtraction(std::string_view radicandText, int rootPlaces) {
    return CalculateExact(radicandText, rootPlaces).extraction;
}

}  // namespace zelmora::engine

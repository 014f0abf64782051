/*
 * Splits the magnitude of a number into integer and decimal digit texts, and shortens the decimals
 * to a number of places. The work after the first conversion is done on characters, so no further
 * binary rounding enters.
 */
#include "engine/DecimalDigits.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/FloatText.h"

namespace zelmora::engine {
namespace {

constexpr int SignificantDigits = 15;

double finiteMagnitude(double value) {
    if (std::isnan(value)) return 0.0;
    // An infinity has no digits or exponent to split, so a finite value takes its place.
    if (std::isinf(value)) return std::numeric_limits<double>::max();
    return std::fabs(value);
}

// Adds one unit in the last place of the digit text; returns the carry out of the first digit.
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    // Reached when each digit was 9 and is now 0 ("99" gives "00"), and also for an empty text,
    // which passes the carry straight on.
    return true;
}

}  // namespace

DecimalDigits ExpandDecimal(double value) {
    const double magnitude = finiteMagnitude(value);
    // "d.dddddddddddddde+XX": 15 significant digits, rounded to nearest.
    const std::string scientific = base::ScientificText(magnitude, SignificantDigits - 1);
    const std::string_view text(scientific);
    const auto exponentMark = text.find('e');
    std::string mantissa;
    for (const char c : text.substr(0, exponentMark))
        if (c != '.') mantissa += c;
    const int exponent = std::atoi(std::string(text.substr(exponentMark + 1)).c_str());

    DecimalDigits digits;
    if (magnitude == 0.0) {
        digits.integer = "0";
    } else if (exponent < 0) {
        digits.integer = "0";
        // 0.05 has exponent -2, so one zero goes before its digits and the fraction is "05" once
        // the trailing zeros are cut.
        digits.fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else {
        const auto integerLength = static_cast<std::size_t>(exponent) + 1;
        if (integerLength >= mantissa.size()) {
            // Places beyond the 15 digits are filled with zeros: 1e20 needs 21 integer digits and
            // gets six.
            digits.integer = mantissa + std::string(integerLength - mantissa.size(), '0');
        } else {
            digits.integer = mantissa.substr(0, integerLength);
            digits.fraction = mantissa.substr(integerLength);
        }
    }
    const auto lastSignificant = digits.fraction.find_last_not_of('0');
    digits.fraction.resize(lastSignificant == std::string::npos ? 0 : lastSignificant + 1);
    return digits;
}

void CutToPlaces(DecimalDigits& digits, int places) {
    const auto kept = static_cast<std::size_t>(places < 0 ? 0 : places);
    if (digits.fraction.size() <= kept) return;
    // Only this digit decides: 2.559 cut to one place gives 2.5, as the 9 after the 5 is not
    // looked at.
    const char firstDropped = digits.fraction[kept];
    digits.fraction.resize(kept);
    // The integer digits change only if the fraction carries out. 9.96 to one place turns "9" into
    // "0" on both sides and gains a leading 1: "10" and "0". With no places kept, the empty
    // fraction carries at once, so 9.7 gives "10". The fraction may now end in zeros.
    if (firstDropped > '5' && incrementDigits(digits.fraction) && incrementDigits(digits.integer))
        digits.integer.insert(digits.integer.begin(), '1');
}

}  // namespace zelmora::engine

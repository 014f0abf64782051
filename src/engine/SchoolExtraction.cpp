#include "engine/SchoolExtraction.h"

#include <algorithm>
#include <string>

#include "engine/ConfigLines.h"

namespace zelmora::engine {
namespace {

std::string digitsOnly(const std::string& text) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

std::string integerDigits(const std::string& text) {
    std::string digits = digitsOnly(text);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() % 2 == 1) digits.insert(digits.begin(), '0');
    return digits.empty() ? "00" : digits;
}

int pairsOf(std::size_t digitCount) { return static_cast<int>((digitCount + 1) / 2); }

// FormatNumRadicando's shape: pairs joined by one mark, the decimal symbol before the decimals.
std::string pairText(const std::string& integer, const std::string& fraction, char decimalSymbol) {
    const char mark = decimalSymbol == '.' ? ',' : '.';
    std::string text;
    for (std::size_t i = 0; i < integer.size(); i += 2) {
        if (i > 0) text += mark;
        text.append(integer, i, 2);
    }
    for (std::size_t i = 0; i < fraction.size(); i += 2) {
        text += i == 0 ? decimalSymbol : mark;
        text.append(fraction, i, 2);
    }
    return text;
}

// Drops the steps after the remainder has become 0 with every typed pair brought down.
void stopWhenExact(Extraction& x, int typedPairs, char decimalSymbol) {
    std::size_t kept = 0;
    bool exact = typedPairs <= 1 && x.firstRemainder == 0;
    while (!exact && kept < x.steps.size()) {
        const ExtractionStep& step = x.steps[kept++];
        exact = step.position >= typedPairs && step.remainder == "0";
    }
    x.steps.resize(kept);
    x.rootText = std::string(1, static_cast<char>('0' + x.firstDigit));
    bool decimal = false;
    for (const ExtractionStep& step : x.steps) {
        if (step.decimal && !decimal) x.rootText += decimalSymbol;
        decimal = step.decimal;
        x.rootText += static_cast<char>('0' + step.digit);
    }
}

}  // namespace

Extraction SchoolExtraction(const DecimalDigits& radicand, int rootPlaces, char decimalSymbol) {
    const std::string integer = integerDigits(radicand.integer);
    std::string fraction = digitsOnly(radicand.fraction);
    const int typedPairs = pairsOf(integer.size()) + pairsOf(fraction.size());
    const int decimalPairs = std::max(std::clamp(rootPlaces, 0, 1000), pairsOf(fraction.size()));
    fraction.resize(static_cast<std::size_t>(2 * decimalPairs), '0');

    Extraction x = ExtractSquareRoot(pairText(integer, fraction, decimalSymbol), std::string(1, decimalSymbol));
    stopWhenExact(x, typedPairs, decimalSymbol);
    return x;
}

SchoolRadicand SchoolRadicandInForce(double radicand) {
    const NumberFormat format = FormatInForce();
    SchoolRadicand school;
    school.digits = ExpandDecimal(radicand);
    school.extraction = SchoolExtraction(school.digits, format.DecimalPlaces, format.DecimalSymbol);
    return school;
}

}  // namespace zelmora::engine

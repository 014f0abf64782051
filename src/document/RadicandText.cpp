/*
 * Turns a radicand into its stored text and back. Writing takes the digits and exponent of a
 * scientific form and lays them out by position. Reading checks the text against a small grammar
 * of its own, turns a decimal comma into a point and converts it; other text goes to the reader
 * that follows the number format in force. A plain number too large for a double becomes the
 * largest finite one with its sign, one too small becomes 0, and decimalMagnitude tells the two
 * cases apart.
 */
#include "document/RadicandText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdlib>

#include "base/FloatText.h"
#include "engine/ConfigLines.h"

namespace zelmora::document {
namespace {

constexpr int SignificantDigits = 15;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmedBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// "-"? digits [.,]? digits ([eE][+-]? digits)?, with at least one digit before the exponent.
bool isPlainNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    int mantissaDigits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++mantissaDigits;
    // One mark at most is taken, and it is the decimal one: "5," and ",5" pass and "1.234" is a
    // little over one, while "1.234,5" stops at its second mark and fails the exponent test below.
    if (i < text.size() && (text[i] == ',' || text[i] == '.')) ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++mantissaDigits;
    if (mantissaDigits == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != 'e' && text[i] != 'E') return false;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponentStart = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    // An exponent mark needs a digit after it and nothing beyond those digits, so "1e" and "1e5x"
    // are both refused.
    return i > exponentStart && i == text.size();
}

// Far beyond any double's range (10^±324) and any text's digit count, so the sum with the digit
// position cannot overflow however long the text or large its exponent.
constexpr long long MagnitudeBound = 1'000'000'000'000LL;

// The power of ten of the first significant digit of a plain number ("0,05" -> -2, "120e3" -> 5);
// tells an overflowing text from one that underflows.
long long decimalMagnitude(std::string_view pointed) {
    const std::size_t exponentMark = pointed.find_first_of("eE");
    const std::string_view mantissa = pointed.substr(0, exponentMark);
    // strtoll stops at its own limit for an exponent too long for it, and the clamp then brings
    // that within the bound before the position is added.
    const long long exponent =
        exponentMark == std::string_view::npos
            ? 0
            : std::clamp(std::strtoll(std::string(pointed.substr(exponentMark + 1)).c_str(), nullptr, 10),
                         -MagnitudeBound, MagnitudeBound);
    // Without a point, the mark counts as standing just after the last digit. A leading "-" shifts
    // point and first alike, so their distance stays right.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    const long long position =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    return position + exponent;
}

}  // namespace

std::string StoredRadicandText(double value) {
    // Negative zero equals 0 and is caught here too, so "-0" is not written.
    if (!std::isfinite(value) || value == 0) return "0";
    // Scientific form with 15 significant digits: "-d.dddddddddddddde+XX".
    const std::string scientificText = base::ScientificText(value, SignificantDigits - 1);
    const std::string_view scientific(scientificText);
    const bool negative = scientific.front() == '-';
    const std::size_t mark = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, mark))
        if (isDigit(c)) digits += c;
    const int exponent = std::atoi(std::string(scientific.substr(mark + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string integerPart, fractionPart;
    if (exponent < 0) {
        integerPart = "0";
        // The zeros between the mark and the first digit: 0.05 has digits "5" and exponent -2, so
        // one zero goes in front and the text is "0,05".
        fractionPart = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            // Puts back the zeros dropped above: 120000 has digits "12" and exponent 5, hence six
            // integer digits, four of them zeros.
            integerPart = digits + std::string(integerDigits - digits.size(), '0');
        } else {
            integerPart = digits.substr(0, integerDigits);
            fractionPart = digits.substr(integerDigits);
        }
    }
    std::string text = negative ? "-" : "";
    text += integerPart;
    if (!fractionPart.empty()) text += "," + fractionPart;
    return text;
}

double ReadStoredRadicand(std::string_view text) {
    const std::string_view trimmed = trimmedBlanks(text);
    if (trimmed.empty()) return 0;
    if (isPlainNumber(trimmed)) {
        std::string pointed(trimmed);
        for (char& c : pointed)
            if (c == ',') c = '.';
        const base::ReadDouble read = base::ReadDecimal(pointed);
        // A reading that stops before the end of the text is not accepted and falls through to
        // PCFormatNum.
        if (!read.outOfRange && read.used == pointed.size() && std::isfinite(read.value))
            return read.value + 0.0;  // no negative zero
        if (read.outOfRange) {
            // Beyond what a double holds: the nearest finite double.
            if (decimalMagnitude(pointed) < 0) return 0;
            // StoredRadicandText can itself lead here: the largest double rounds up at 15 digits
            // to 1.79769313486232e308, which is past the range, and this brings it back to the
            // same double.
            const double largest = std::numeric_limits<double>::max();
            return pointed.front() == '-' ? -largest : largest;
        }
    }
    // The text is handed over as it came, with its outer blanks.
    return engine::PCFormatNum(text);
}

}  // namespace zelmora::document

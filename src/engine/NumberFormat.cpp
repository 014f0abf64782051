/*
 * Converts doubles to grouped decimal text and back, and decodes the short code that describes the
 * format. Writing splits the value into integer and fraction digits, fits the fraction to the
 * wanted places, then inserts the symbols. Reading first reduces the text to digits, a sign and
 * one comma and then parses that, so stray characters are dropped instead of reported.
 */
#include "engine/NumberFormat.h"

#include <limits>

#include "base/FloatText.h"
#include "engine/DecimalDigits.h"

namespace zelmora::engine {
namespace {

// The default member values serve as the fallback for each field in DecodeNumberFormat().
constexpr NumberFormat FallbackFormat{};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A digit or a minus sign as a separator would make numbers unreadable.
bool usableAsSeparator(char c) { return !isDigit(c) && c != '-'; }

int digitIn(char c, char low, char high, int fallback) {
    return c >= low && c <= high ? c - '0' : fallback;
}

// Inserts the symbol before every size-th digit counted from the right.
std::string groupEvery(const std::string& digits, std::string_view symbol, std::size_t size) {
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // digits.size() - i is the number of digits still to write: "1234567" in threes gets the
        // symbol at i = 1 and i = 4, giving "1.234.567" with ".".
        if (i > 0 && (digits.size() - i) % size == 0) grouped += symbol;
        grouped += digits[i];
    }
    return grouped;
}

std::string groupIntegerDigits(const std::string& digits, std::string_view symbol, int pattern) {
    const std::size_t length = digits.size();
    switch (pattern) {
    case 1:
        return length > 3 ? groupEvery(digits, symbol, 3) : digits;
    case 2:
        return length > 2 ? groupEvery(digits, symbol, 2) : digits;
    case 3:
        // The last three digits are split off and the rest is paired, so "1234567" becomes
        // "12.34.567" with ".". This check keeps length - 3 from wrapping below zero.
        if (length <= 3) return digits;
        return groupEvery(digits.substr(0, length - 3), symbol, 2) + std::string(symbol) + digits.substr(length - 3);
    default:
        return digits;
    }
}

// Pairs are counted from the left, so the last one is full only if the caller passes an even
// number of digits.
std::string joinPairs(const std::string& digits, std::string_view symbol) {
    std::string joined;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        if (i > 0) joined += symbol;
        joined.append(digits, i, 2);
    }
    return joined;
}

// Keeps what CFormatNum's scan keeps: digits, a leading "-" and the rightmost decimal symbol as ",".
std::string numberCharactersOf(std::string_view text, std::string_view grouping, std::string_view decimal) {
    std::string kept;
    bool decimalMet = false;
    // Scanning from the right makes the first decimal symbol met the rightmost one. Those further
    // left are dropped, so "1,2,3" with "," for decimals gives "12,3". The text is built backwards
    // and reversed on return.
    for (std::size_t i = text.size(); i-- > 0;) {
        const std::string_view c = text.substr(i, 1);
        // Grouping is tested first, so if both symbols were the same the character would be
        // dropped and not read as a decimal symbol.
        if (c == grouping) continue;
        if (c == decimal) {
            if (!decimalMet) kept += ',';
            decimalMet = true;
        } else if (c == "-") {
            if (i == 0) kept += '-';
        } else if (isDigit(c[0])) {
            kept += c[0];
        }
    }
    return {kept.rbegin(), kept.rend()};
}

double readCommaDecimal(const std::string& number) {
    const bool negative = !number.empty() && number[0] == '-';
    std::string plain = number.substr(negative ? 1 : 0);
    const auto comma = plain.find(',');
    if (comma != std::string::npos) plain[comma] = '.';
    // The trailing point goes before the empty test, so a lone "," ends up empty and reads as 0,
    // while ",5" goes on to become "0.5".
    if (!plain.empty() && plain.back() == '.') plain.pop_back();
    if (plain.empty()) return 0.0;
    if (plain.front() == '.') plain.insert(plain.begin(), '0');

    const base::ReadDouble read = base::ReadDecimal(plain);
    double magnitude = read.value;
    if (read.outOfRange) {
        // Beyond the double range: saturate a huge number, flush a tiny one to zero.
        const auto firstNonZero = plain.find_first_not_of('0');
        // A non-zero digit ahead of the point means the number was too large; meeting the point
        // first means it was too small.
        const bool huge = firstNonZero != std::string::npos && plain[firstNonZero] != '.';
        magnitude = huge ? std::numeric_limits<double>::max() : 0.0;
    }
    // Zero is returned without the sign, so "-0" does not give a negative zero.
    return negative && magnitude != 0.0 ? -magnitude : magnitude;
}

}  // namespace

NumberFormat DecodeNumberFormat(std::string_view code) {
    if (code.size() < 6) return FallbackFormat;
    NumberFormat format;
    format.DecimalSymbol = usableAsSeparator(code[0]) ? code[0] : FallbackFormat.DecimalSymbol;
    format.DecimalPlaces = digitIn(code[1], '1', '7', FallbackFormat.DecimalPlaces);
    format.HideEmptyDecimals = code[2] == 'S' || code[2] == 's';
    format.GroupingSymbol = usableAsSeparator(code[3]) ? code[3] : FallbackFormat.GroupingSymbol;
    // Equal symbols would make numbers ambiguous to read back. '.' is tried first, and if that is
    // the decimal symbol, ',' is taken: ".2N.10" ends with '.' for decimals and ',' for groups.
    if (format.GroupingSymbol == format.DecimalSymbol) format.GroupingSymbol = '.';
    if (format.GroupingSymbol == format.DecimalSymbol) format.GroupingSymbol = ',';
    format.GroupingPattern = digitIn(code[4], '0', '3', FallbackFormat.GroupingPattern);
    format.HideLeadingZero = digitIn(code[5], '0', '1', FallbackFormat.HideLeadingZero);
    return format;
}

// DecimalPlaces must not be negative, since it is converted to an unsigned length.
std::string FormatNum(std::string_view GroupingSymbol, std::string_view DecimalSymbol, double Value,
                      int GroupingPattern, int DecimalPlaces, int HideLeadingZero, bool HideEmptyDecimals) {
    DecimalDigits digits = ExpandDecimal(Value);
    const auto places = static_cast<std::size_t>(DecimalPlaces);
    // A fraction of "5" at two places is padded to "50". With HideEmptyDecimals an empty fraction
    // stays empty, and the decimal symbol is then left out as well.
    if (digits.fraction.size() > places)
        CutToPlaces(digits, DecimalPlaces);
    else if (!(HideEmptyDecimals && digits.fraction.empty()))
        digits.fraction.resize(places, '0');

    std::string integerText = groupIntegerDigits(digits.integer, GroupingSymbol, GroupingPattern);
    if (integerText == "0" && HideLeadingZero == 1) integerText.clear();

    std::string text = Value < 0 ? "-" : "";
    text += integerText;
    if (!digits.fraction.empty()) {
        text += DecimalSymbol;
        text += digits.fraction;
    }
    return text;
}

// With "." for groups and "," for decimals, "1.234,5" is reduced to "1234,5" and read as 1234.5.
double CFormatNum(std::string_view Text, std::string_view GroupingSymbol, std::string_view DecimalSymbol) {
    return readCommaDecimal(numberCharactersOf(Text, GroupingSymbol, DecimalSymbol));
}

std::string FormatNumRadicando(std::string_view GroupingSymbol, std::string_view DecimalSymbol, int DecimalPlaces,
                               double Value) {
    DecimalDigits digits = ExpandDecimal(Value);
    if (digits.fraction.empty()) digits.fraction = "00";
    const auto places = static_cast<std::size_t>(DecimalPlaces);
    if (digits.fraction.size() > places)
        CutToPlaces(digits, DecimalPlaces);
    else
        digits.fraction.resize(places, '0');

    // Two decimals are extended to two pairs, "00" to "0000"; an odd count is then evened with a
    // zero at the end.
    if (digits.fraction.size() == 2) digits.fraction += "00";
    if (digits.fraction.size() % 2 == 1) digits.fraction += '0';
    // The integer part is filled at the front, where a zero leaves its value unchanged and lines
    // the pairs up with the decimal symbol: "39601" becomes "039601".
    if (digits.integer.size() % 2 == 1) digits.integer.insert(digits.integer.begin(), '0');

    return joinPairs(digits.integer, GroupingSymbol) + std::string(DecimalSymbol) +
           joinPairs(digits.fraction, GroupingSymbol);
}

std::string RepetirCaract(std::string_view piece, int count) {
    std::string repeated(piece);
    // Starts at 2 because the first copy is already there.
    for (int i = 2; i <= count; ++i) repeated += piece;
    return repeated;
}

}  // namespace zelmora::engine

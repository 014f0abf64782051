/*
 * Converts radicands between stored text, exact numbers and the text of the input field. Storing
 * sends short numbers through a double and keeps longer ones digit by digit; reading takes a plain
 * decimal as it stands and sends other text through the double. Stored text is read with fixed
 * marks, while the field follows the number format in force.
 */
#include "document/ExactRadicandText.h"

#include <optional>

#include "document/RadicandText.h"
#include "engine/ConfigLines.h"

namespace zelmora::document {
namespace {

constexpr std::size_t DoubleDigits = 15;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmedBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::size_t significantDigits(const engine::ExactNumber& number) {
    const std::string digits = number.integer + number.fraction;
    const auto first = digits.find_first_not_of('0');
    // Zeros at both ends do not count: 0,0120 joins to "00120", first 2, last 3, so 2 digits; zero
    // itself has none.
    if (first == std::string::npos) return 0;
    return digits.find_last_not_of('0') - first + 1;
}

// A stored form: "-"? digits, at most one "," or "." and digits; its mark, or '\0' for none.
std::optional<char> plainDecimalMark(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    char mark = '\0';
    bool anyDigit = false;
    for (const char c : text) {
        if (isDigit(c)) {
            anyDigit = true;
        } else if ((c == ',' || c == '.') && mark == '\0') {
            // A second mark no longer matches, so "1.234,5" is not plain and goes through the
            // double.
            mark = c;
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit) return std::nullopt;
    return mark;
}

engine::NumberFormat storedFormat(char mark) {
    engine::NumberFormat format;
    // No mark counts as a comma; grouping takes the other symbol, so the two never coincide.
    format.DecimalSymbol = mark == '.' ? '.' : ',';
    format.GroupingSymbol = mark == '.' ? ',' : '.';
    return format;
}

}  // namespace

std::string StoredExactRadicandText(const engine::ExactNumber& number) {
    std::string text = number.negative ? "-" : "";
    text += number.integer;
    if (!number.fraction.empty()) text += "," + number.fraction;
    if (significantDigits(number) <= DoubleDigits) return StoredRadicandText(ReadStoredRadicand(text));
    return text;
}

engine::ExactNumber ReadStoredExactRadicand(std::string_view text) {
    const std::string_view trimmed = trimmedBlanks(text);
    // This tests the optional, not the character: "12" gives '\0' and still takes the exact path.
    if (const auto mark = plainDecimalMark(trimmed)) return engine::ReadExactNumber(trimmed, storedFormat(*mark));
    return engine::ReadExactNumber(StoredRadicandText(ReadStoredRadicand(text)), storedFormat(','));
}

std::string ExactInputText(std::string_view storedText) {
    return engine::WriteExactNumber(ReadStoredExactRadicand(storedText), engine::FormatInForce());
}

std::string RegroupedExactInput(std::string_view typedText) {
    const engine::NumberFormat format = engine::FormatInForce();
    return engine::WriteExactNumber(engine::ReadExactNumber(typedText, format), format);
}

}  // namespace zelmora::document

/*
 * Compares the radicand as typed with the text it becomes after a trip through a double and the
 * number format in force, and picks a note when digits went missing. The public functions share
 * one decision, changedRadicand, and differ in the wording they fetch; those given the calculation
 * options first rule out the cases where every digit is worked. An empty string means there is
 * nothing to say. Nothing is kept between calls, and the format is read afresh each time.
 */
#include "document/RadicandRounding.h"

#include <optional>

#include "document/RadicandRoundingTexts.h"
#include "engine/ConfigLines.h"
#include "engine/ExactNumberText.h"
#include "engine/NumberTextChecks.h"

namespace zelmora::document {
namespace {

// The digits typed after the decimal symbol; grouping symbols and blanks do not count.
int typedDecimals(std::string_view typed, char decimalSymbol) {
    // Trailing zeros count here: "1.234,50" with "," as the symbol gives 2, and a text without the
    // symbol gives 0.
    const auto symbol = typed.find(decimalSymbol);
    if (symbol == std::string_view::npos) return 0;
    int digits = 0;
    for (char c : typed.substr(symbol + 1)) digits += c >= '0' && c <= '9' ? 1 : 0;
    return digits;
}

// The most significant digits a double keeps through PCFormatNum and PFormatNum.
constexpr int DoubleDigits = 15;

// Counts from the first to the last non-zero digit, zeros between them included: integer "0" with
// fraction "01020" gives 3. The closing zeros of a whole number are left out too, so "1200" gives
// 2; zero itself gives 0.
int significantDigits(const engine::ExactNumber& number) {
    const std::string digits = number.integer + number.fraction;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

struct Worked {
    std::string radicand;     // as the worksheet works it
    bool digitsLost = false;  // past DoubleDigits, else only rounded to the places
};

// The radicand as the worksheet works it, when that lost some of the digits typed.
std::optional<Worked> changedRadicand(std::string_view typed) {
    const engine::NumberFormat format = engine::FormatInForce();
    if (!engine::IsNumberText(typed, format)) return std::nullopt;
    const double value = engine::PCFormatNum(typed);
    if (value < 0) return std::nullopt;
    std::string worked = engine::PFormatNum(value);
    // This test must precede the one on places: a whole number of 16 significant digits has no
    // decimals and would otherwise leave below without a note. When both losses apply, the digits
    // are the one reported.
    if (significantDigits(engine::ReadExactNumber(typed, format)) > DoubleDigits) return Worked{worked, true};
    if (typedDecimals(typed, format.DecimalSymbol) <= format.DecimalPlaces) return std::nullopt;
    if (engine::PCFormatNum(worked) == value) return std::nullopt;  // only zeros beyond the places
    return Worked{worked, false};
}

// The presence of exactRootPlaces decides, not its value, so a request for 0 places counts as
// well.
bool everyDigitWorked(const std::optional<int>& exactRootPlaces, engine::WorksheetLayout layout) {
    return exactRootPlaces || layout != engine::WorksheetLayout::Zelmora;
}

}  // namespace

std::string RadicandRoundingNote(std::string_view typed) {
    const auto worked = changedRadicand(typed);
    if (!worked) return {};
    if (worked->digitsLost) return RadicandDigitsLostText(worked->radicand, DoubleDigits);
    return RadicandRoundedText(worked->radicand, engine::FormatInForce().DecimalPlaces);
}

std::string RadicandRoundingToolNote(std::string_view typed) {
    const auto worked = changedRadicand(typed);
    if (!worked) return {};
    if (worked->digitsLost) return RadicandDigitsLostToolText(worked->radicand, DoubleDigits);
    return RadicandRoundedToolText(worked->radicand, engine::FormatInForce().DecimalPlaces);
}

std::string RadicandRoundingNote(std::string_view typed, const std::optional<int>& exactRootPlaces,
                                 engine::WorksheetLayout layout) {
    return everyDigitWorked(exactRootPlaces, layout) ? std::string() : RadicandRoundingNote(typed);
}

std::string RadicandRoundingToolNote(std::string_view typed, const std::optional<int>& exactRootPlaces,
                                     engine::WorksheetLayout layout) {
    return everyDigitWorked(exactRootPlaces, layout) ? std::string() : RadicandRoundingToolNote(typed);
}

std::string RadicandRoundingPageNote(std::string_view typed, const std::optional<int>& exactRootPlaces,
                                     engine::WorksheetLayout layout) {
    // The typed text is not even parsed when the options already work every digit.
    const auto worked = everyDigitWorked(exactRootPlaces, layout) ? std::nullopt : changedRadicand(typed);
    if (!worked) return {};
    if (worked->digitsLost) return RadicandDigitsLostPageText(worked->radicand, DoubleDigits);
    return RadicandRoundedPageText(worked->radicand, engine::FormatInForce().DecimalPlaces);
}

}  // namespace zelmora::document

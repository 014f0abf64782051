#include "document/RadicandRounding.h"

#include <optional>

#include "document/RadicandRoundingTexts.h"
#include "engine/ConfigLines.h"
#include "engine/NumberTextChecks.h"

namespace zelmora::document {
namespace {

// The digits typed after the decimal symbol; grouping symbols and blanks do not count.
int typedDecimals(std::string_view typed, char decimalSymbol) {
    const auto symbol = typed.find(decimalSymbol);
    if (symbol == std::string_view::npos) return 0;
    int digits = 0;
    for (char c : typed.substr(symbol + 1)) digits += c >= '0' && c <= '9' ? 1 : 0;
    return digits;
}

// The radicand as the worksheet works it, when that lost some of the decimals typed.
std::optional<std::string> roundedRadicand(std::string_view typed) {
    const engine::NumberFormat format = engine::FormatInForce();
    if (!engine::IsNumberText(typed, format)) return std::nullopt;
    if (typedDecimals(typed, format.DecimalSymbol) <= format.DecimalPlaces) return std::nullopt;
    const double value = engine::PCFormatNum(typed);
    if (value < 0) return std::nullopt;
    std::string worked = engine::PFormatNum(value);
    if (engine::PCFormatNum(worked) == value) return std::nullopt;  // only zeros beyond the places
    return worked;
}

}  // namespace

std::string RadicandRoundingNote(std::string_view typed) {
    const auto worked = roundedRadicand(typed);
    return worked ? RadicandRoundedText(*worked, engine::FormatInForce().DecimalPlaces) : std::string();
}

std::string RadicandRoundingToolNote(std::string_view typed) {
    const auto worked = roundedRadicand(typed);
    return worked ? RadicandRoundedToolText(*worked, engine::FormatInForce().DecimalPlaces) : std::string();
}

}  // namespace zelmora::document

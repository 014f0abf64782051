/*
 * Two yes-or-no checks on typed text, one for a whole format code and one for a number in a given
 * format; neither converts the text or keeps state.
 */
#include "engine/NumberTextChecks.h"

#include <algorithm>

namespace zelmora::engine {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A digit or a minus is refused as a symbol because a written number could not be read back with
// it.
bool isSymbol(char c) { return !isDigit(c) && c != '-'; }

bool within(char c, char low, char high) { return c >= low && c <= high; }

std::string_view withoutBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // For text of blanks alone, substr would get npos as its start and throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool IsCompleteNumberFormatCode(std::string_view code) {
    return code.size() == 6 && isSymbol(code[0]) && within(code[1], '1', '7') &&
           std::string_view("NnSs").find(code[2]) != std::string_view::npos && isSymbol(code[3]) &&
           code[3] != code[0] && within(code[4], '0', '3') && within(code[5], '0', '1');
}

bool IsNumberText(std::string_view text, const NumberFormat& format) {
    text = withoutBlanks(text);
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const bool onlyNumberCharacters = std::all_of(text.begin(), text.end(), [&](char c) {
        return isDigit(c) || c == format.GroupingSymbol || c == format.DecimalSymbol;
    });
    // The any_of refuses a lone minus or a lone symbol. Where the grouping symbols stand is not
    // checked, so "1.2.3" passes when '.' groups.
    return onlyNumberCharacters && std::any_of(text.begin(), text.end(), isDigit) &&
           std::count(text.begin(), text.end(), format.DecimalSymbol) <= 1;
}

}  // namespace zelmora::engine

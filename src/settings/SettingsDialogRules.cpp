/*
 * Converts between the dialog's six fields and the six-character code on the first line of
 * CONFIG.INI. Reading takes each character by itself and falls back to the field's default.
 * Writing has two strictnesses: DecideSettingsSave repairs what it can, while DecideChosenFormat
 * refuses first and then lets DecideSettingsSave build the code. Neither touches the file; the
 * caller passes an accepted code on to WriteNumberFormatLine.
 */
#include "settings/SettingsDialogRules.h"

#include "base/LinkRuleRead.h"
#include "engine/NumberTextChecks.h"

namespace zelmora::settings {
namespace {

// Compared by hand because a cp1252 byte above 127 may be a negative char, which std::isdigit does
// not accept.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isMinusOrDigit(std::string_view text) { return text.size() == 1 && (text[0] == '-' || isDigit(text[0])); }

// A digit within [low, high], or nothing.
std::optional<int> digitBetween(char c, int low, int high) {
    if (!isDigit(c) || c - '0' < low || c - '0' > high) return std::nullopt;
    return c - '0';
}

// An out-of-range value becomes the initial one, not the nearest limit: 9 decimal places give 2,
// not 7.
int withinOr(int value, int low, int high, int initial) { return value >= low && value <= high ? value : initial; }

}  // namespace

// Only a text of exactly one character is corrected; an empty or longer one comes back as it is.
std::string CorrectedDecimalSymbol(std::string_view text) {
    return isMinusOrDigit(text) ? std::string(",") : std::string(text);
}

std::string CorrectedGroupingSymbol(std::string_view text) {
    return isMinusOrDigit(text) ? std::string(".") : std::string(text);
}

SettingsDialogFields SettingsFieldsFromConfig(const std::optional<base::Lines>& configLines) {
    SettingsDialogFields fields;
    // A line shorter than six characters is ignored whole, even if its first characters would be
    // valid.
    if (!configLines || configLines->empty() || configLines->front().size() < 6) return fields;
    const std::string_view code = std::string_view(configLines->front()).substr(0, 6);
    fields.decimalSymbol = CorrectedDecimalSymbol(code.substr(0, 1));
    // A rejected character affects its own field only: ",9N.30" keeps the default 2 places but
    // still takes pattern 3.
    if (const auto places = digitBetween(code[1], 1, 7)) fields.decimalPlaces = *places;
    if (code[2] == 'S' || code[2] == 's') fields.hideEmptyDecimals = true;
    if (code[2] == 'N' || code[2] == 'n') fields.hideEmptyDecimals = false;
    // Only the exit of the decimal box corrects; the grouping character is compared, not checked.
    fields.groupingSymbol = code.substr(3, 1) != fields.decimalSymbol ? std::string(code.substr(3, 1)) : ".";
    if (const auto pattern = digitBetween(code[4], 0, 3)) fields.groupingPattern = *pattern;
    if (const auto zero = digitBetween(code[5], 0, 1)) fields.leadingZero = *zero;
    return fields;
}

// The position of an item is the digit saved in the code, so the order must not change: 0 keeps
// the zero, 1 drops it.
std::vector<std::string> LeadingZeroItems(std::string_view decimalSymbol) {
    const std::string d(decimalSymbol);
    return {"0" + d + "73", d + "73"};
}

// Here too the position is the saved digit: 0 no grouping, 1 threes, 2 pairs, 3 pairs before a
// final three.
std::vector<std::string> GroupingPatternItems(std::string_view groupingSymbol) {
    const std::string g(groupingSymbol);
    return {"123456789", "123" + g + "456" + g + "789", "12" + g + "34" + g + "56" + g + "78",
            "12" + g + "34" + g + "56" + g + "789"};
}

std::vector<std::string> SymbolChangeMessages(std::string_view editedSymbol, std::string_view otherSymbol,
                                              const SettingsDialogTexts& texts) {
    std::vector<std::string> messages;
    // Two empty boxes are also equal, so they give both messages.
    if (editedSymbol == otherSymbol) messages.push_back(texts.Msg_EqualSymbols);
    if (editedSymbol.empty()) messages.push_back(texts.Msg_EmptyField);
    return messages;
}

SettingsSave DecideSettingsSave(const SettingsDialogFields& fields, const SettingsDialogTexts& texts) {
    if (fields.decimalSymbol.empty() || fields.groupingSymbol.empty()) return SettingsSaveRefused{texts.Msg_EmptyField};
    // A symbol box holds one character; anything longer must not shift the other fields.
    const std::string decimal = fields.decimalSymbol.substr(0, 1);
    const std::string grouping = fields.groupingSymbol.substr(0, 1);
    // Equality is tested after the cut to one character, because only these characters reach the
    // line.
    const bool equal = decimal == grouping;
    std::string line = equal ? "," : decimal;
    // Adding to '0' gives one digit only for 0 to 9; withinOr guarantees that, which keeps the
    // line at six characters.
    line += static_cast<char>('0' + withinOr(fields.decimalPlaces, 1, 7, 2));
    line += fields.hideEmptyDecimals ? 'S' : 'N';
    line += equal ? "." : grouping;
    line += static_cast<char>('0' + withinOr(fields.groupingPattern, 0, 3, 1));
    line += static_cast<char>('0' + withinOr(fields.leadingZero, 0, 1, 0));
    return line;
}

SettingsSave DecideChosenFormat(const SettingsDialogFields& fields, const SettingsDialogTexts& texts) {
    if (fields.decimalSymbol.empty() || fields.groupingSymbol.empty()) return SettingsSaveRefused{texts.Msg_EmptyField};
    if (fields.decimalSymbol == fields.groupingSymbol) return SettingsSaveRefused{texts.Msg_EqualSymbols};
    if (fields.decimalPlaces < 1 || fields.decimalPlaces > 7) return SettingsSaveRefused{texts.Msg_DecimalPlacesRange};
    SettingsSave decided = DecideSettingsSave(fields, texts);
    const auto* code = std::get_if<std::string>(&decided);
    // The built code must also pass the test for typed codes, so a chosen format and a typed one
    // are accepted by the same engine check.
    if (code == nullptr || TypedFormatCodeProblem(*code, texts).empty()) return decided;
    return SettingsSaveRefused{texts.Msg_NotAFormatCode};
}

std::string TypedFormatCodeProblem(std::string_view code, const SettingsDialogTexts& texts) {
    if (engine::IsCompleteNumberFormatCode(code)) return {};
    // The length test comes first so that positions 0 and 3 exist when they are compared.
    if (code.size() == 6 && code[0] == code[3]) return texts.Msg_EqualSymbols;
    return texts.Msg_NotAFormatCode;
}

void WriteNumberFormatLine(const std::string& configPath, const std::string& line) {
    base::Lines lines = base::ReadLinesFileByLinkRule(configPath).value_or(base::Lines{});
    // front() needs an element, so a missing or empty file first gets one blank line to overwrite.
    if (lines.empty()) lines.emplace_back();
    lines.front() = line;
    base::WriteLinesFile(configPath, lines);
}

}  // namespace zelmora::settings

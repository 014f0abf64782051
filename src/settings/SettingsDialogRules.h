// The number-format settings dialog's rules, free of any window: how the first line of
// CONFIG.INI fills the six controls, the corrections made when a symbol box loses the focus, the
// item lists rebuilt from the symbols, the checks run while a symbol is edited, and the line Save
// and Exit writes. The live example is formatted by the engine; nothing here needs it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/TextLines.h"
#include "settings/SettingsDialogTexts.h"

namespace zelmora::settings {

// The six controls' values; the defaults are the controls' initial state, ",2N.10".
struct SettingsDialogFields {
    std::string decimalSymbol = ",";   // text of ComboBox6_SimboloD
    int decimalPlaces = 2;             // SpinEdit6_CasasD, 1 to 7
    bool hideEmptyDecimals = false;    // CheckBox6_OcultarD
    std::string groupingSymbol = ".";  // text of ComboBox6_SimboloA
    int groupingPattern = 1;           // item of ComboBox6_Agrupamento, 0 to 3
    int leadingZero = 0;               // item of ComboBox6_Zero, 0 or 1
};

// The controls as the dialog opens on these CONFIG.INI lines (nullopt: no file). Only the first
// six characters of line 1 count; a character that is not accepted leaves its control as it was.
SettingsDialogFields SettingsFieldsFromConfig(const std::optional<base::Lines>& configLines);

// Leaving a symbol box: "-" or a single digit becomes "," (decimal) or "." (grouping).
std::string CorrectedDecimalSymbol(std::string_view text);
std::string CorrectedGroupingSymbol(std::string_view text);

// ComboBox6_Zero's two items for a decimal symbol: "0,73" and ",73".
std::vector<std::string> LeadingZeroItems(std::string_view decimalSymbol);

// ComboBox6_Agrupamento's four items for a grouping symbol: "123456789", "123.456.789",
// "12.34.56.78", "12.34.56.789".
std::vector<std::string> GroupingPatternItems(std::string_view groupingSymbol);

// The messages to show, in order, after the user changed one symbol box: equal symbols first,
// then an empty box. Nothing is corrected.
std::vector<std::string> SymbolChangeMessages(std::string_view editedSymbol, std::string_view otherSymbol,
                                              const SettingsDialogTexts& texts);

// Save and Exit: the new first line of CONFIG.INI, always six one-character fields. Equal symbols
// are written as "," and "."; a value out of its range is written as the control's initial
// value. An empty symbol box refuses with the empty-field message and nothing is written.
struct SettingsSaveRefused {
    std::string message;
};
using SettingsSave = std::variant<std::string, SettingsSaveRefused>;

SettingsSave DecideSettingsSave(const SettingsDialogFields& fields, const SettingsDialogTexts& texts);

// The browser's chooser, which puts its code in force at once: the fields checked as the dialog
// checks them while they are edited (an empty symbol, equal symbols) and places within the spin
// edit's 1 to 7, nothing repaired. The code, or the first refusal.
SettingsSave DecideChosenFormat(const SettingsDialogFields& fields, const SettingsDialogTexts& texts);

// A code typed whole in the chooser: empty when it is one the dialog can write, else the
// equal-symbols message or what a code is made of. Nothing is repaired.
std::string TypedFormatCodeProblem(std::string_view code, const SettingsDialogTexts& texts);

// Replaces line 1 of the file (creating it when missing or empty) and keeps the other lines.
// A failed write throws FileError and leaves the previous file untouched.
void WriteNumberFormatLine(const std::string& configPath, const std::string& line);

}  // namespace zelmora::settings

// LC.INI: the user's language (line 1) and country of residence (line 2), and the two rules by
// which windows read it. Rule A (splash, about, help, settings) looks at the language only; rule B
// (main window, language dialog) also needs a known country and otherwise falls back to English
// and asks the user again. The main window also derives the advertising locale tag from the lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/TextLines.h"

namespace zelmora::i18n {

// Found in the working directory by its bare name.
inline constexpr const char* LcIniPath = "LC.INI";

// LC.INI in the settings folder of the program's folders in force.
std::string LcIniFile();

// What a line says: the text after its first "=" when it has one, otherwise the whole line.
std::string_view SettingValue(std::string_view line);

// Rule A: the language of line 1 when it is exactly "EN", "ES" or "PT", otherwise "EN".
// No file (nullopt) and an empty file count as "EN".
std::string LanguageByRuleA(const std::optional<base::Lines>& lines);
std::string ReadLanguageByRuleA(const std::string& path = LcIniFile());

struct LanguageAndCountry {
    std::string language;  // "EN", "ES" or "PT"
    std::string country;   // one of the codes of the country table
};

// Rule B: both lines valid, or nothing.
std::optional<LanguageAndCountry> SettingByRuleB(const std::optional<base::Lines>& lines);

// The advertising locale tag from the lines as they stand (not validated), in lower case:
// "-ou-en" without a file or a second line, "-ou-" + line 1 when line 2 is "OU", else "-" + line 2.
std::string AdLocaleTagOf(const std::optional<base::Lines>& lines);

// What the main window applies after reading LC.INI.
struct MainWindowLanguage {
    std::string language;               // the language to apply; "EN" when the setting is invalid
    bool LanguageSetupPending = false;  // rule B found no valid setting: ask the user
    std::string AdLocaleTag;
};

MainWindowLanguage MainWindowLanguageFrom(const std::optional<base::Lines>& lines);
MainWindowLanguage ReadMainWindowLanguage(const std::string& path = LcIniFile());

// Rewrites LC.INI whole as the two codes, each followed by CR LF. A failed write throws
// FileError and leaves any previous file untouched.
void WriteLanguageSetting(const LanguageAndCountry& setting, const std::string& path = LcIniFile());

}  // namespace zelmora::i18n

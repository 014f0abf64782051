/*
 * Interprets the two lines of LC.INI and writes them back. The functions that take lines touch no
 * file; the Read functions fetch the lines by base::ReadLinesFileByLinkRule and pass them on. Both
 * rules see a line through SettingValue, while the advertising tag uses the raw line.
 */
#include "i18n/LanguageSetting.h"

#include "base/LinkRuleRead.h"
#include "base/ProgramFolders.h"
#include "i18n/CountryTable.h"
#include "i18n/Language.h"

namespace zelmora::i18n {
namespace {

// The view points into the caller's lines, which must outlive it; that is why the callers copy it
// into a string before returning.
std::optional<std::string_view> valueOfLine(const std::optional<base::Lines>& lines, std::size_t index) {
    if (!lines || lines->size() <= index) return std::nullopt;
    return SettingValue((*lines)[index]);
}

// Changes A to Z alone, whatever the C locale, and leaves other bytes as they are.
std::string asciiLowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

// "Language=ES" gives "ES" and "a=b=c" gives "b=c". Spaces are kept, so "Language= ES" gives "
// ES", which is no language code.
std::string_view SettingValue(std::string_view line) {
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? line : line.substr(equals + 1);
}

std::string LanguageByRuleA(const std::optional<base::Lines>& lines) {
    const auto language = valueOfLine(lines, 0);
    if (language && LanguageFromCode(*language)) return std::string(*language);
    return "EN";
}

std::string LcIniFile() { return base::FoldersInForce().SettingsFile(LcIniPath); }

std::string ReadLanguageByRuleA(const std::string& path) {
    return LanguageByRuleA(base::ReadLinesFileByLinkRule(path));
}

std::optional<LanguageAndCountry> SettingByRuleB(const std::optional<base::Lines>& lines) {
    const auto language = valueOfLine(lines, 0);
    const auto country = valueOfLine(lines, 1);
    // The presence tests come first so that no empty optional is dereferenced.
    if (!language || !LanguageFromCode(*language) || !country || !IsKnownCountryCode(*country)) return std::nullopt;
    return LanguageAndCountry{std::string(*language), std::string(*country)};
}

std::string AdLocaleTagOf(const std::optional<base::Lines>& lines) {
    if (!lines || lines->size() < 2) return "-ou-en";
    const std::string& country = (*lines)[1];
    if (country == "OU") return asciiLowerCase("-OU-" + (*lines)[0]);
    return asciiLowerCase("-" + country);
}

MainWindowLanguage MainWindowLanguageFrom(const std::optional<base::Lines>& lines) {
    MainWindowLanguage result;
    const auto setting = SettingByRuleB(lines);
    // The tag does not depend on this check: lines "XX" and "BR" give "EN", a pending setup and
    // still the tag "-br".
    result.language = setting ? setting->language : "EN";
    result.LanguageSetupPending = !setting;
    result.AdLocaleTag = AdLocaleTagOf(lines);
    return result;
}

MainWindowLanguage ReadMainWindowLanguage(const std::string& path) {
    return MainWindowLanguageFrom(base::ReadLinesFileByLinkRule(path));
}

// Writes bare codes without a "=", which SettingValue reads back whole.
void WriteLanguageSetting(const LanguageAndCountry& setting, const std::string& path) {
    base::WriteLinesFile(path, base::Lines{setting.language, setting.country});
}

}  // namespace zelmora::i18n

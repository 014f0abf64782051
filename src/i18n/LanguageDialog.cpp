/*
 * Decides what the language dialog shows and what its Save button leads to, without touching a
 * window or a file. LanguageDialogStartFrom fills the boxes from the stored lines or the desktop's
 * locale, and DecideLanguageDialogSave turns the boxes' texts back into codes or a message. Both
 * directions rely on LanguageBoxText, so a language's shown name is also its key.
 */
#include "i18n/LanguageDialog.h"

#include "base/Cp1252.h"
#include "i18n/CountryTable.h"

namespace zelmora::i18n {

LanguageDialogTexts LanguageDialogTextsOf(Language language) {
    const InLanguage t(language);
    LanguageDialogTexts d;
    d.caption = t("Language Options", "Opciones de idioma", "Opções de Idioma");
    d.Label_Idioma = t("Language:", "Idioma:", "Idioma:");
    d.Label_Pais = t("Country:", "País:", "País:");
    d.Button_Salvar = t("Save and Exit", "Guardar y salir", "Salvar e Sair");
    d.Button_N_Salvar = t("Exit, Not Save", "Salir, no guardar", "Sair, Não Salvar");
    d.Msg_CountryMissing = t("Choose your country of residence or ZZ(Other Countries)",
                             "Elige tu país de residencia o ZZ(Otros Países)",
                             "Escolha o país de sua residência, ou ZZ(Outros Países).");
    d.Msg_CountryNotListed = t("Choose your country of residence, the list or ZZ(Other Countries)",
                               "Elige tu país de residencia, la lista o ZZ(Otros Países)",
                               "Escolha o país de sua residência existente na lista, ou ZZ(Outros Países).");
    return d;
}

// Holds all three languages at once because it is shown when the box names none of them.
std::string Msg_LanguageInvalid() {
    return base::Cp1252FromUtf8(
        "(English)Please choose an option of language.\r\n"
        "(Español)Por favor, elija una opción de idioma.\r\n"
        "(Português)Por favor, escolha uma opção válida de idioma.");
}

std::string LanguageBoxText(Language language) { return InLanguage(language)("English", "Español", "Português"); }

// Compares bytes exactly, so "english" is no match, and the text must be cp1252: "Español" is
// seven bytes there but eight in UTF-8.
std::optional<Language> LanguageOfBoxText(std::string_view boxText) {
    for (const Language language : {Language::English, Language::Spanish, Language::Portuguese})
        if (boxText == LanguageBoxText(language)) return language;
    return std::nullopt;
}

LanguageDialogStart LanguageDialogStartFrom(const std::optional<base::Lines>& lines, const LocaleChoice& desktop) {
    LanguageDialogStart start;
    // The desktop's country is the starting value; an accepted setting replaces it below, together
    // with the language, so the two sources are not mixed.
    std::optional<std::string> country = desktop.country;
    if (const auto setting = SettingByRuleB(lines)) {
        // The dereference holds because SettingByRuleB returns a setting only when
        // LanguageFromCode accepts its language.
        start.language = *LanguageFromCode(setting->language);
        country = setting->country;
    } else {
        start.language = desktop.language.value_or(Language::English);
    }
    // Rows count from 1 and the table from 0, so row 1 is element 0. Without a country, or with a
    // code that has no row, the country box stays empty.
    if (const auto row = country ? RowOfCountryCode(*country) : std::nullopt)
        start.countryText = CountryNameIn(CountryTable()[*row - 1], start.language);
    start.languageBoxText = LanguageBoxText(start.language);
    return start;
}

// The checks run in this order because the later messages need a known language to be worded in,
// and an empty country box gets a different message from an unlisted name.
LanguageDialogSave DecideLanguageDialogSave(std::string_view languageBoxText, std::string_view countryText) {
    const auto language = LanguageOfBoxText(languageBoxText);
    // Leaving the language box resets anything else to "English", so this only guards Save.
    if (!language) return SaveRefused{Msg_LanguageInvalid()};
    const LanguageDialogTexts texts = LanguageDialogTextsOf(*language);
    if (countryText.empty()) return SaveRefused{texts.Msg_CountryMissing};
    // The name is looked up in the language of the box, the same one LanguageDialogStartFrom used
    // to write it.
    const auto country = CountryCodeOfName(countryText, *language);
    if (!country) return SaveRefused{texts.Msg_CountryNotListed};
    return LanguageAndCountry{std::string(CodeOf(*language)), *country};
}

}  // namespace zelmora::i18n

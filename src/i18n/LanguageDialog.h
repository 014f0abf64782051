// The language dialog's texts and decisions, free of any window: what it shows when it opens,
// its captions in the three languages, and what Save writes or which message it shows instead.
// The language box shows "English", "Español" or "Português"; messages follow that box, not the
// language of the main window. All texts are cp1252.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "i18n/DesktopLocale.h"
#include "i18n/Language.h"
#include "i18n/LanguageSetting.h"

namespace zelmora::i18n {

struct LanguageDialogTexts {
    std::string caption, Label_Idioma, Label_Pais, Button_Salvar, Button_N_Salvar;
    std::string Msg_CountryMissing, Msg_CountryNotListed;
};

LanguageDialogTexts LanguageDialogTextsOf(Language language);

// One text in all three languages, three lines joined by CR LF.
std::string Msg_LanguageInvalid();

// "English", "Español", "Português", in the order of the language box.
std::string LanguageBoxText(Language language);
std::optional<Language> LanguageOfBoxText(std::string_view boxText);

// What the dialog shows when it opens: the stored language and country when rule B accepts the
// file, otherwise the desktop's (English and an empty country box for what it does not name).
struct LanguageDialogStart {
    Language language = Language::English;
    std::string languageBoxText;
    std::string countryText;
};

LanguageDialogStart LanguageDialogStartFrom(const std::optional<base::Lines>& lines, const LocaleChoice& desktop = {});

// Save: either the setting to write or the message to show (nothing is written then).
struct SaveRefused {
    std::string message;
};
using LanguageDialogSave = std::variant<LanguageAndCountry, SaveRefused>;

LanguageDialogSave DecideLanguageDialogSave(std::string_view languageBoxText, std::string_view countryText);

}  // namespace zelmora::i18n

/*
 * Checks the language dialog's logic without opening a window: the texts it shows, what it
 * preselects and what it decides on saving. Opening goes from the lines of the settings file, or
 * the desktop's locale as a second source, to a language and the texts of two boxes. Saving goes
 * the other way, from the two box texts to a pair of codes or a refusal with its message. Box
 * texts are cp1252, so the tables hold UTF-8 and the tests convert it before comparing.
 */
#include "i18n/LanguageDialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "I18nTestSupport.h"
#include "base/Cp1252.h"

namespace zelmora::i18n {
namespace {

using test::SplitAtCrLf;

TEST(LanguageDialogTexts, AreTheDialogsOwnInEachLanguage) {
    EXPECT_EQ(LanguageDialogTextsOf(Language::English).caption, "Language Options");
    EXPECT_EQ(LanguageDialogTextsOf(Language::Spanish).Label_Pais, "Pa\xEDs:");
    EXPECT_EQ(LanguageDialogTextsOf(Language::Spanish).Button_Salvar, "Guardar y salir");
    // The literal is split because the e of "es" is a hex digit: unsplit, it would be taken into
    // the escape \xF5.
    EXPECT_EQ(LanguageDialogTextsOf(Language::Portuguese).caption, "Op\xE7\xF5" "es de Idioma");
    EXPECT_EQ(LanguageDialogTextsOf(Language::Portuguese).Button_N_Salvar, "Sair, N\xE3o Salvar");
    // Takes no language, since it is shown when none could be recognised; it says the same thing
    // once per language, one line each.
    const std::string invalid = Msg_LanguageInvalid();
    // ASSERT, so that the index 2 below is never read from a shorter list.
    ASSERT_EQ(SplitAtCrLf(invalid).size(), 3u);
    EXPECT_EQ(SplitAtCrLf(invalid)[2], "(Portugu\xEAs)Por favor, escolha uma op\xE7\xE3o v\xE1lida de idioma.");
}

// The match is by exact bytes. A different case, the UTF-8 form of an accented name and an empty
// box each give no language rather than a near guess.
TEST(LanguageBox, NamesAreExactCp1252Texts) {
    EXPECT_EQ(LanguageOfBoxText("English"), Language::English);
    EXPECT_EQ(LanguageOfBoxText("Espa\xF1ol"), Language::Spanish);
    EXPECT_EQ(LanguageOfBoxText("Portugu\xEAs"), Language::Portuguese);
    EXPECT_FALSE(LanguageOfBoxText("english").has_value());
    EXPECT_FALSE(LanguageOfBoxText("Portugu\xC3\xAAs").has_value());  // the UTF-8 bytes
    EXPECT_FALSE(LanguageOfBoxText("").has_value());
}

struct StartRow {
    const char* name;
    std::optional<base::Lines> lines;
    Language language;
    const char* boxUtf8;
    const char* countryUtf8;
};

class LanguageDialogOpening : public ::testing::TestWithParam<StartRow> {};

// The setting counts as a whole or not at all. ES with the unknown country XX opens in English
// with an empty country, not in Spanish.
TEST_P(LanguageDialogOpening, ShowsTheStoredChoiceOrEnglishAndNoCountry) {
    const LanguageDialogStart start = LanguageDialogStartFrom(GetParam().lines);
    EXPECT_EQ(start.language, GetParam().language);
    EXPECT_EQ(start.languageBoxText, base::Cp1252FromUtf8(GetParam().boxUtf8));
    EXPECT_EQ(start.countryText, base::Cp1252FromUtf8(GetParam().countryUtf8));
}

// The country's name follows the dialog's language: MX opens as "Mexico" in Spanish but "México"
// in Portuguese. A line may hold the bare code or a name and value, so "l=ES" reads as ES. Codes
// are case-sensitive, which is why "pt" falls back to English.
INSTANTIATE_TEST_SUITE_P(
    Files, LanguageDialogOpening,
    ::testing::Values(StartRow{"NoFile", std::nullopt, Language::English, "English", ""},
                      StartRow{"OtherCountries", base::Lines{"EN", "OU"}, Language::English, "English", "ZZ (Other Countries)"},
                      StartRow{"Brazil", base::Lines{"PT", "BR"}, Language::Portuguese, "Português", "Brasil"},
                      StartRow{"NameValue", base::Lines{"l=ES", "c=HL"}, Language::Spanish, "Español", "Países Bajos"},
                      StartRow{"SpanishInMexico", base::Lines{"ES", "MX"}, Language::Spanish, "Español", "Mexico"},
                      StartRow{"PortugueseInMexico", base::Lines{"PT", "MX"}, Language::Portuguese, "Português", "México"},
                      StartRow{"UnknownCountry", base::Lines{"ES", "XX"}, Language::English, "English", ""},
                      StartRow{"LowerCase", base::Lines{"pt", "BR"}, Language::English, "English", ""},
                      StartRow{"NoSecondLine", base::Lines{"PT"}, Language::English, "English", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct SaveRow {
    const char* name;
    const char* boxUtf8;
    const char* countryUtf8;
    // Holds a value when the save must succeed, nullopt when it must be refused; the test picks
    // its branch by this.
    std::optional<LanguageAndCountry> written;
    const char* messageUtf8;  // when nothing is written
};

class LanguageDialogSaving : public ::testing::TestWithParam<SaveRow> {};

TEST_P(LanguageDialogSaving, WritesTheCodesOrExplainsWhyNot) {
    const LanguageDialogSave decision =
        DecideLanguageDialogSave(base::Cp1252FromUtf8(GetParam().boxUtf8), base::Cp1252FromUtf8(GetParam().countryUtf8));
    if (GetParam().written) {
        const auto* setting = std::get_if<LanguageAndCountry>(&decision);
        // The streamed text is evaluated only when the check fails, so std::get does not throw in
        // a passing run, where the decision holds no SaveRefused.
        ASSERT_NE(setting, nullptr) << base::Utf8FromCp1252(std::get<SaveRefused>(decision).message);
        EXPECT_EQ(setting->language, GetParam().written->language);
        EXPECT_EQ(setting->country, GetParam().written->country);
    } else {
        const auto* refused = std::get_if<SaveRefused>(&decision);
        // Stops before refused is dereferenced, which would be a null pointer had the choice been
        // accepted.
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(refused->message, base::Cp1252FromUtf8(GetParam().messageUtf8));
    }
}

// Country names must match the chosen language's list exactly. The English entry is "Mexico " with
// a trailing blank, so "Mexico" typed without it is refused, and "Brazil" is unknown in Spanish.
// An empty country has its own message, different from the one for an unlisted name. An unknown
// language is answered in all three languages, even though the country beside it is a listed one.
INSTANTIATE_TEST_SUITE_P(
    Choices, LanguageDialogSaving,
    ::testing::Values(
        SaveRow{"PortugueseBrazil", "Português", "Brasil", LanguageAndCountry{"PT", "BR"}, ""},
        SaveRow{"EnglishMexicoAsListed", "English", "Mexico ", LanguageAndCountry{"EN", "MX"}, ""},
        SaveRow{"SpanishOtherCountries", "Español", "ZZ (Otros Países)", LanguageAndCountry{"ES", "OU"}, ""},
        SaveRow{"EnglishUnitedKingdom", "English", "United Kingdom", LanguageAndCountry{"EN", "RN"}, ""},
        SaveRow{"TypedMexicoWithoutBlank", "English", "Mexico", std::nullopt,
                "Choose your country of residence, the list or ZZ(Other Countries)"},
        SaveRow{"NameOfAnotherLanguage", "Español", "Brazil", std::nullopt,
                "Elige tu país de residencia, la lista o ZZ(Otros Países)"},
        SaveRow{"WrongCase", "Português", "brasil", std::nullopt,
                "Escolha o país de sua residência existente na lista, ou ZZ(Outros Países)."},
        SaveRow{"NoCountryEnglish", "English", "", std::nullopt,
                "Choose your country of residence or ZZ(Other Countries)"},
        SaveRow{"NoCountrySpanish", "Español", "", std::nullopt, "Elige tu país de residencia o ZZ(Otros Países)"},
        SaveRow{"NoCountryPortuguese", "Português", "", std::nullopt,
                "Escolha o país de sua residência, ou ZZ(Outros Países)."},
        SaveRow{"UnknownLanguageBox", "Deutsch", "Brazil", std::nullopt,
                "(English)Please choose an option of language.\r\n(Español)Por favor, elija una opción de "
                "idioma.\r\n(Português)Por favor, escolha uma opção válida de idioma."}),
    [](const auto& info) { return std::string(info.param.name); });

// Where LC.INI holds no valid setting the dialog starts from the desktop's locale; a valid
// setting still wins.
TEST(LanguageDialogOpeningOnTheDesktopsLocale, PreselectsItsLanguageAndCountry) {
    // GB in the locale's name leads to "United Kingdom", the entry that is saved as RN in the
    // table above.
    const LanguageDialogStart british = LanguageDialogStartFrom(std::nullopt, ChoiceOfLocaleName("en_GB.UTF-8"));
    EXPECT_EQ(british.languageBoxText, "English");
    EXPECT_EQ(british.countryText, "United Kingdom");
    // Without a locale these lines open in English, as in the "LowerCase" row, so Portuguese can
    // only have come from pt_BR.
    const LanguageDialogStart brazilian = LanguageDialogStartFrom(base::Lines{"pt", "BR"}, ChoiceOfLocaleName("pt_BR"));
    EXPECT_EQ(brazilian.language, Language::Portuguese);
    EXPECT_EQ(brazilian.countryText, "Brasil");
    // Language and country are taken separately: French is not offered, so the box shows English,
    // yet France is still preselected.
    const LanguageDialogStart french = LanguageDialogStartFrom(std::nullopt, ChoiceOfLocaleName("fr_FR.UTF-8"));
    EXPECT_EQ(french.languageBoxText, "English");
    EXPECT_EQ(french.countryText, "France");
    // The stored setting is valid, so nothing of en_IN may show through, neither its language nor
    // its country.
    const LanguageDialogStart stored = LanguageDialogStartFrom(base::Lines{"ES", "MX"}, ChoiceOfLocaleName("en_IN"));
    EXPECT_EQ(stored.languageBoxText, base::Cp1252FromUtf8("Español"));
    EXPECT_EQ(stored.countryText, "Mexico");
    // A locale that names no country leaves the box empty, as if there were no locale.
    EXPECT_EQ(LanguageDialogStartFrom(std::nullopt, ChoiceOfLocaleName("C.UTF-8")).countryText, "");
}

}  // namespace
}  // namespace zelmora::i18n

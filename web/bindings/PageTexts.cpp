// Every text the page shows, by the name the page gives it: the desktop program's own
// captions where it has them (the same names as their members), then the texts only the
// browser edition shows (WebTexts).
#include <emscripten/bind.h>

#include <string>
#include <utility>

#include "exercises/ExerciseSheetTexts.h"
#include "i18n/Catalogue.h"
#include "i18n/ExactDigitsTexts.h"
#include "i18n/LayoutTexts.h"
#include "i18n/PrintTexts.h"
#include "settings/SettingsDialogTexts.h"
#include "teaching/TeachingTexts.h"
#include "web/bindings/WebBytes.h"
#include "web/bindings/WebOptions.h"
#include "web/bindings/WebTexts.h"

namespace zelmora::web {
namespace {

using emscripten::val;

// Pairs the name the page uses with a pointer to the string member holding the text. A misspelt
// member fails to compile, but a misspelt name does not. Each table must be initialised directly
// from braces, as below: the array behind an initializer_list lives as long as the list it
// initialised, while a copy of the list would not extend its life.
template <class Texts>
using Members = std::initializer_list<std::pair<const char*, std::string Texts::*>>;

// clang-format off
const Members<i18n::Captions> CaptionTexts = {
    {"Label_Calculo", &i18n::Captions::Label_Calculo}, {"Button_Calculo_Ir", &i18n::Captions::Button_Calculo_Ir},
    {"Button_Calculo_Novo", &i18n::Captions::Button_Calculo_Novo}, {"Label_Valor01", &i18n::Captions::Label_Valor01},
    {"Button_Calcular", &i18n::Captions::Button_Calcular}, {"Button_Explicacao", &i18n::Captions::Button_Explicacao},
    {"Label_Resultado", &i18n::Captions::Label_Resultado}, {"MM_Arquivo", &i18n::Captions::MM_Arquivo},
    {"MI_Novo", &i18n::Captions::MI_Novo}, {"MI_Idioma", &i18n::Captions::MI_Idioma},
    {"MI_Config", &i18n::Captions::MI_Config}, {"MI_Topicos", &i18n::Captions::MI_Topicos},
    {"MI_ConverterRTF", &i18n::Captions::MI_ConverterRTF}, {"MI_ConverterHTML", &i18n::Captions::MI_ConverterHTML},
};

// Read from the catalogue in force, so like CaptionTexts it follows PutInForce and not a language
// argument.
const Members<i18n::Catalogue> CatalogueTexts = {
    {"Txt_CurrentCalculation", &i18n::Catalogue::Txt_CurrentCalculation},
    {"Txt_InfoCaption", &i18n::Catalogue::Txt_InfoCaption},
};

// These texts are fetched by language through PrintTextsOf, so pageTexts needs the language value
// as well as the texts in force.
const Members<i18n::PrintTexts> SheetTexts = {
    {"MI_FolhaExercicios", &i18n::PrintTexts::MI_FolhaExercicios}, {"Label_Quantidade", &i18n::PrintTexts::Label_Quantidade},
    {"Label_Pares", &i18n::PrintTexts::Label_Pares}, {"Label_ParesAte", &i18n::PrintTexts::Label_ParesAte},
    {"Label_CasasRadicando", &i18n::PrintTexts::Label_CasasRadicando}, {"Label_Quadrados", &i18n::PrintTexts::Label_Quadrados},
    {"QuadradosNenhum", &i18n::PrintTexts::QuadradosNenhum}, {"QuadradosAlguns", &i18n::PrintTexts::QuadradosAlguns},
    {"QuadradosTodos", &i18n::PrintTexts::QuadradosTodos}, {"Label_CasasRaiz", &i18n::PrintTexts::Label_CasasRaiz},
    {"CasasRaizDoFormato", &i18n::PrintTexts::CasasRaizDoFormato}, {"Label_Titulo", &i18n::PrintTexts::Label_Titulo},
    {"Label_Semente", &i18n::PrintTexts::Label_Semente}, {"SheetHeading", &i18n::PrintTexts::SheetHeading},
    {"KeyHeading", &i18n::PrintTexts::KeyHeading}, {"NameLine", &i18n::PrintTexts::NameLine},
    {"Instruction", &i18n::PrintTexts::Instruction}, {"RootPlacesLine", &i18n::PrintTexts::RootPlacesLine},
    {"SeedLine", &i18n::PrintTexts::SeedLine},
};

// The labels for the fields that FormatFields carries, plus the caption of the example.
const Members<settings::SettingsDialogTexts> DialogTexts = {
    {"Label6_SimboloD", &settings::SettingsDialogTexts::Label6_SimboloD},
    {"Label6_CasasD", &settings::SettingsDialogTexts::Label6_CasasD},
    {"CheckBox6_OcultarD", &settings::SettingsDialogTexts::CheckBox6_OcultarD},
    {"Label6_SimboloA", &settings::SettingsDialogTexts::Label6_SimboloA},
    {"Label6_Agrupamento", &settings::SettingsDialogTexts::Label6_Agrupamento},
    {"Label6_Zero", &settings::SettingsDialogTexts::Label6_Zero},
    {"GroupBox6_Exemplo", &settings::SettingsDialogTexts::GroupBox6_Exemplo},
};

// A new entry here reaches the page without any change to pageTexts, which copies the whole table.
const Members<i18n::ExactDigitsTexts> ExactTexts = {
    {"MI_DigitosExatos", &i18n::ExactDigitsTexts::MI_DigitosExatos},
    {"RootPlacesTitle", &i18n::ExactDigitsTexts::RootPlacesTitle},
    {"RootPlacesLabel", &i18n::ExactDigitsTexts::RootPlacesLabel},
    {"ProgressLabel", &i18n::ExactDigitsTexts::ProgressLabel},
};

// The teaching and layout captions, in the language in force.
const std::initializer_list<std::pair<const char*, std::string (*)()>> TextsInForce = {
    {"CaptionStepByStep", &teaching::CaptionStepByStep}, {"CaptionPresenter", &teaching::CaptionPresenter},
    {"CaptionShowTrials", &teaching::CaptionShowTrials}, {"CaptionPractice", &teaching::CaptionPractice},
    {"CaptionAnswer", &teaching::CaptionAnswer}, {"CaptionNewPractice", &teaching::CaptionNewPractice},
    {"CaptionLayoutMenu", &i18n::CaptionLayoutMenu}, {"CaptionLayoutZelmora", &i18n::CaptionLayoutZelmora},
    {"CaptionLayoutBox", &i18n::CaptionLayoutBox}, {"CaptionLayoutDivision", &i18n::CaptionLayoutDivision},
    {"LayoutZelmoraUse", &i18n::LayoutZelmoraUse}, {"LayoutBoxUse", &i18n::LayoutBoxUse},
    {"LayoutDivisionUse", &i18n::LayoutDivisionUse},
};
// clang-format on

template <class Texts>
void putMembers(val& shown, const Members<Texts>& members, const Texts& texts) {
    // The member pointer picks the string out of the given texts: the pair for "MI_Novo" reads
    // texts.MI_Novo and stores it under that name.
    for (const auto& [name, member] : members) shown.set(name, ShownText(texts.*member));
}

// Builds one flat object with a property for each text. It changes shared state on the way: the
// language and the default options stay in force after it returns, which is why code needing its
// own options, such as WebPractice, puts them in force again on each call.
val pageTexts(const std::string& languageCode) {
    // Only the language is set; the other options go to PutInForce with their defaults.
    WebOptions options;
    // A code that IsLanguageCode rejects gives the English texts instead of an error.
    options.language = i18n::IsLanguageCode(languageCode) ? languageCode : "EN";
    // Must come before the lookups below, since CaptionsInForce, CatalogueInForce and the
    // functions in TextsInForce take no language and would otherwise answer in the one left by an
    // earlier call.
    PutInForce(options);
    // Read back from the texts in force, not from languageCode, so that the tables fetched by
    // language match those taken from the texts in force.
    const i18n::Language language = i18n::LanguageOfTextsInForce();
    val shown = val::object();
    putMembers(shown, CaptionTexts, i18n::CaptionsInForce());
    putMembers(shown, CatalogueTexts, i18n::CatalogueInForce());
    putMembers(shown, SheetTexts, i18n::PrintTextsOf(language));
    putMembers(shown, DialogTexts, settings::SettingsDialogTextsOf(language));
    putMembers(shown, ExactTexts, i18n::ExactDigitsTextsOf(language));
    // A single text from its own struct, so it is set directly instead of through a table.
    shown.set("CheckBox_MostrarPares", ShownText(exercises::ExerciseSheetTextsOf(language).CheckBox_MostrarPares));
    // The table holds functions, not strings, because the wording must be asked for now, after
    // PutInForce; strings stored at start-up would be fixed before the page had chosen a language.
    for (const auto& [name, wording] : TextsInForce) shown.set(name, ShownText(wording()));
    // Set last, so a name here that repeats an earlier one replaces its text.
    for (const auto& [name, wording] : WebTextsOf(language)) shown.set(name, ShownText(wording));
    return shown;
}

}  // namespace
}  // namespace zelmora::web

// The function takes and returns types Embind already knows, a string and a val, so no
// value_object is needed.
EMSCRIPTEN_BINDINGS(pageTexts) { emscripten::function("pageTexts", &zelmora::web::pageTexts); }

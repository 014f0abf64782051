/*
 * Puts each note together from two parts: an opening sentence saying what happened to the
 * radicand, shared by the window, tool and page versions, and a closing one saying how that
 * edition keeps more. The wordings stand side by side as English, Spanish and Portuguese, and t
 * picks one. Helper and caller each ask for the language in force, so both halves agree as long as
 * it does not change during the call.
 */
#include "document/RadicandRoundingTexts.h"

#include "i18n/Catalogue.h"
#include "i18n/ExactDigitsTexts.h"
#include "i18n/Language.h"

namespace zelmora::document {

namespace {

// Ends with a blank, so that callers append their advice directly. The worked radicand goes in as
// given, already in the number format, while places is written as plain digits.
std::string roundedTo(const std::string& worked, int places) {
    const i18n::InLanguage t(i18n::LanguageOfTextsInForce());
    return t("The radicand was rounded to ", "El radicando se redondeó a ", "O radicando foi arredondado para ") +
           worked +
           t(" (decimal places in the number format: ", " (decimales del formato numérico: ",
             " (casas decimais do formato numérico: ") +
           std::to_string(places) + "). ";
}

// digitsKept is the limit, not the number of digits typed: a radicand of 18 digits still reads
// "more than 15" when 15 is passed. The closing blank serves the same purpose as in roundedTo.
std::string digitsLost(const std::string& worked, int digitsKept) {
    const i18n::InLanguage t(i18n::LanguageOfTextsInForce());
    return t("The radicand has more than ", "El radicando tiene más de ", "O radicando tem mais de ") +
           std::to_string(digitsKept) +
           t(" significant digits and was worked as ", " cifras significativas y se calculó como ",
             " algarismos significativos e foi calculado como ") +
           worked + ". ";
}

}  // namespace

// The menu path is built from the captions in force, so the note keeps naming the menu items as
// the captions spell them.
std::string RadicandRoundedText(const std::string& worked, int places) {
    const i18n::InLanguage t(i18n::LanguageOfTextsInForce());
    const i18n::Captions& c = i18n::CaptionsInForce();
    return roundedTo(worked, places) +
           t("To keep more, raise them in ", "Para guardar más, auméntalos en ", "Para guardar mais, aumente-as em ") +
           c.MM_Opcao + " > " + c.MI_Config + ".";
}

// The option name is the same in the three wordings, since it is typed literally whatever the
// language.
std::string RadicandRoundedToolText(const std::string& worked, int places) {
    const i18n::InLanguage t(i18n::LanguageOfTextsInForce());
    return roundedTo(worked, places) + t("To keep more, give a --format with more places.",
                                         "Para guardar más, da un --format con más decimales.",
                                         "Para guardar mais, dê um --format com mais casas.");
}

// The path joins two sources: the menu's name comes from the general captions, the item's from the
// exact digits texts.
std::string RadicandDigitsLostText(const std::string& worked, int digitsKept) {
    const i18n::InLanguage t(i18n::LanguageOfTextsInForce());
    return digitsLost(worked, digitsKept) +
           t("To keep every digit, switch on ", "Para guardar todas las cifras, activa ",
             "Para guardar todos os algarismos, ative ") +
           i18n::CaptionsInForce().MM_Calculo + " > " + i18n::ExactDigitsTextsInForce().MI_DigitosExatos + ".";
}

std::string RadicandDigitsLostToolText(const std::string& worked, int digitsKept) {
    const i18n::InLanguage t(i18n::LanguageOfTextsInForce());
    return digitsLost(worked, digitsKept) + t("To keep every digit, give --root-places N.",
                                              "Para guardar todas las cifras, da --root-places N.",
                                              "Para guardar todos os algarismos, dê --root-places N.");
}

// The control's name is written out here in each language instead of being taken from the
// captions, so renaming it there does not reach this note.
std::string RadicandRoundedPageText(const std::string& worked, int places) {
    const i18n::InLanguage t(i18n::LanguageOfTextsInForce());
    return roundedTo(worked, places) + t("To keep more, raise them under Number format.",
                                         "Para guardar más, auméntalos en Formato numérico.",
                                         "Para guardar mais, aumente-as em Formato numérico.");
}

// Only the option is named, without a menu before it; its name comes from the same text as in
// RadicandDigitsLostText.
std::string RadicandDigitsLostPageText(const std::string& worked, int digitsKept) {
    const i18n::InLanguage t(i18n::LanguageOfTextsInForce());
    return digitsLost(worked, digitsKept) +
           t("To keep every digit, tick ", "Para guardar todas las cifras, marca ",
             "Para guardar todos os algarismos, marque ") +
           i18n::ExactDigitsTextsInForce().MI_DigitosExatos + ".";
}

}  // namespace zelmora::document

/*
 * Builds the note that a radicand was rounded, once for the window and once for the command-line
 * tool. Both share the sentence from roundedTo, which gives the radicand as worked and the places,
 * and differ in the advice that closes the note.
 */
#include "document/RadicandRoundingTexts.h"

#include "i18n/Catalogue.h"
#include "i18n/Language.h"

namespace zelmora::document {

namespace {

std::string roundedTo(const std::string& worked, int places) {
    const i18n::InLanguage t(i18n::LanguageOfTextsInForce());
    // The sentence ends with a blank because both callers append their advice to it directly.
    return t("The radicand was rounded to ", "El radicando se redondeó a ", "O radicando foi arredondado para ") +
           worked +
           t(" (decimal places in the number format: ", " (decimales del formato numérico: ",
             " (casas decimais do formato numérico: ") +
           std::to_string(places) + "). ";
}

}  // namespace

std::string RadicandRoundedText(const std::string& worked, int places) {
    const i18n::InLanguage t(i18n::LanguageOfTextsInForce());
    // The menu names are taken from the captions in force, so the path in the note follows the
    // wording of those captions.
    const i18n::Captions& c = i18n::CaptionsInForce();
    return roundedTo(worked, places) +
           t("To keep more, raise them in ", "Para guardar más, auméntalos en ", "Para guardar mais, aumente-as em ") +
           c.MM_Opcao + " > " + c.MI_Config + ".";
}

std::string RadicandRoundedToolText(const std::string& worked, int places) {
    const i18n::InLanguage t(i18n::LanguageOfTextsInForce());
    return roundedTo(worked, places) + t("To keep more, give a --format with more places.",
                                         "Para guardar más, da un --format con más decimales.",
                                         "Para guardar mais, dê um --format com mais casas.");
}

}  // namespace zelmora::document

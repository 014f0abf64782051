/*
 * Fills PaperTexts by position, so the values must follow the order of its fields; an unknown
 * language code in force gives English.
 */
#include "i18n/PaperTexts.h"

#include "i18n/Catalogue.h"

namespace zelmora::i18n {

PaperTexts PaperTextsOf(Language language) {
    const InLanguage say(language);
    return {say("Paper", "Papel", "Papel"), say("Paper:", "Papel:", "Papel:"), say("A4", "A4", "A4"),
            say("Letter", "Carta", "Carta")};
}

PaperTexts PaperTextsInForce() { return PaperTextsOf(LanguageFromCode(LanguageInForce()).value_or(Language::English)); }

}  // namespace zelmora::i18n

/*
 * Supplies the names and descriptions of the worksheet layouts. Captions without a language
 * argument look up the language in force and, apart from the menu's own, pass it to their "In"
 * counterpart, so each layout's name is written in one place.
 */
#include "i18n/LayoutTexts.h"

#include "i18n/Catalogue.h"
#include "i18n/Language.h"

namespace zelmora::i18n {
namespace {

// The language is asked for on each call, so a text fetched earlier does not follow a later change
// and has to be fetched again.
std::string inForce(std::string_view en, std::string_view es, std::string_view pt) {
    return InLanguage(LanguageOfTextsInForce())(en, es, pt);
}

}  // namespace

std::string CaptionLayoutMenu() { return inForce("Layout", "Disposición", "Disposição"); }
std::string CaptionLayoutZelmora() { return CaptionLayoutZelmoraIn(LanguageOfTextsInForce()); }
std::string CaptionLayoutBox() { return CaptionLayoutBoxIn(LanguageOfTextsInForce()); }
std::string CaptionLayoutDivision() { return CaptionLayoutDivisionIn(LanguageOfTextsInForce()); }

// The name is the same in all three languages but goes through InLanguage like its neighbours.
std::string CaptionLayoutZelmoraIn(Language language) { return InLanguage(language)("Zelmora", "Zelmora", "Zelmora"); }
std::string CaptionLayoutBoxIn(Language language) { return InLanguage(language)("Box", "Caja", "Chave"); }
std::string CaptionLayoutDivisionIn(Language language) {
    return InLanguage(language)("Division", "División", "Divisão");
}

std::string LayoutZelmoraUse() {
    return inForce("The program's own worksheet, one numbered block of lines per step",
                   "La hoja del propio programa, un bloque numerado de líneas por paso",
                   "A folha do próprio programa, um bloco numerado de linhas por passo");
}

// The Portuguese wording names Portugal and Brazil first. Its two adjacent literals are one
// argument; a comma between them would make a fourth.
std::string LayoutBoxUse() {
    return inForce("As schools write it in Spain, Latin America, Portugal, Brazil, Italy and France",
                   "Como se escribe en las escuelas de España, América Latina, Portugal, Brasil, Italia y Francia",
                   "Como se escreve nas escolas de Portugal, do Brasil, da Espanha, da América Latina, da Itália e "
                   "da França");
}

std::string LayoutDivisionUse() {
    return inForce("As schools write it in India, the United Kingdom and the United States",
                   "Como se escribe en las escuelas de la India, el Reino Unido y los Estados Unidos",
                   "Como se escreve nas escolas da Índia, do Reino Unido e dos Estados Unidos");
}

// The number is printed as given, with nothing added: 2 gives "Step 2: ", trailing space included.
std::string LayoutTrialsOfStep(int position) {
    return inForce("Step ", "Paso ", "Passo ") + std::to_string(position) + ": ";
}

}  // namespace zelmora::i18n

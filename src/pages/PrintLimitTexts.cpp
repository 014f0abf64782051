/*
 * Builds the note that stands in for a worksheet too wide to print, giving the same sentence in
 * English, Spanish and Portuguese to the selector for the language in force. A change of wording
 * has to be made in all three, in that order.
 */
#include "pages/PrintLimitTexts.h"

#include "i18n/Catalogue.h"
#include "i18n/Language.h"

namespace zelmora::pages {

std::string TooWideToPrint(int columns, int most) {
    const i18n::InLanguage t(i18n::LanguageOfTextsInForce());
    const std::string wide = std::to_string(columns);
    const std::string held = std::to_string(most);
    // Both numbers go in as plain digits, without a thousands separator.
    return t("This worksheet is " + wide + " characters wide; the page holds " + held +
                 " at a readable size. Print it with fewer root places, or save the result as a web page "
                 "(HTML) to read it whole.",
             "Esta hoja de cálculo tiene " + wide + " caracteres de ancho; la página admite " + held +
                 " a un tamaño legible. Imprímala con menos decimales de la raíz, o guarde el resultado "
                 "como página web (HTML) para leerla entera.",
             "Esta folha de cálculo tem " + wide + " caracteres de largura; a página comporta " + held +
                 " em tamanho legível. Imprima-a com menos casas decimais da raiz, ou grave o resultado "
                 "como página web (HTML) para lê-la inteira.");
}

}  // namespace zelmora::pages

/*
 * Supplies the menu, dialog and progress texts of the exact digits option, chosen by language and
 * built afresh as a value at each call, so a set already fetched does not follow a later change of
 * language.
 */
#include "i18n/ExactDigitsTexts.h"

#include "i18n/Catalogue.h"

namespace zelmora::i18n {

ExactDigitsTexts ExactDigitsTextsOf(Language language) {
    const InLanguage t(language);
    ExactDigitsTexts e;
    e.MI_DigitosExatos = t("Exact digits", "Cifras exactas", "Algarismos exatos");
    e.MI_CasasDaRaiz = t("Root places...", "Decimales de la raíz...", "Casas da raiz...");
    e.RootPlacesTitle = t("Root places", "Decimales de la raíz", "Casas da raiz");
    // The range is plain text here, so a different limit has to be written into all three strings.
    e.RootPlacesLabel = t("Decimal places of the root (0 to 1000):", "Decimales de la raíz (0 a 1000):",
                          "Casas decimais da raiz (0 a 1000):");
    e.ProgressLabel = t("Working out the worksheet...", "Calculando la hoja...", "Calculando a folha...");
    e.ProgressCancel = t("Cancel", "Cancelar", "Cancelar");
    return e;
}

ExactDigitsTexts ExactDigitsTextsInForce() { return ExactDigitsTextsOf(LanguageOfTextsInForce()); }

}  // namespace zelmora::i18n

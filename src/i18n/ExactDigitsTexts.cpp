/*
 * Builds the wording of the exact digits option by choosing one of three strings for each text.
 * ExactDigitsTextsInForce feeds the current language to ExactDigitsTextsOf, while
 * RadicandTooLongText composes its sentence from two counts.
 */
#include "i18n/ExactDigitsTexts.h"

#include "i18n/Catalogue.h"

namespace zelmora::i18n {

ExactDigitsTexts ExactDigitsTextsOf(Language language) {
    // Each call of t takes its strings in the order English, Spanish, Portuguese; a swapped pair
    // would still compile.
    const InLanguage t(language);
    ExactDigitsTexts e;
    e.MI_DigitosExatos = t("Exact digits", "Cifras exactas", "Algarismos exatos");
    e.MI_CasasDaRaiz = t("Root places...", "Decimales de la raíz...", "Casas da raiz...");
    e.RootPlacesTitle = t("Root places", "Decimales de la raíz", "Casas da raiz");
    e.RootPlacesLabel = t("Decimal places of the root (0 to 1000):", "Decimales de la raíz (0 a 1000):",
                          "Casas decimais da raiz (0 a 1000):");
    e.ProgressLabel = t("Working out the worksheet...", "Calculando la hoja...", "Calculando a folha...");
    e.ProgressCancel = t("Cancel", "Cancelar", "Cancelar");
    return e;
}

namespace {

// A count as the language writes it: 20,001 in English, 20.001 in Spanish and Portuguese.
std::string grouped(std::size_t count, char symbol) {
    std::string digits = std::to_string(count);
    // Works from the right, so an insertion never shifts a place still to come: 1234567 becomes
    // 1234,567 and then 1,234,567. The strict test keeps 100000 from gaining a leading symbol.
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, symbol);
    return digits;
}

}  // namespace

std::string RadicandTooLongText(Language language, std::size_t digits, std::size_t limit) {
    const char symbol = language == Language::English ? ',' : '.';
    const std::string has = grouped(digits, symbol);
    const std::string most = grouped(limit, symbol);
    // All three sentences are built before one is picked, so both counts are grouped once,
    // beforehand.
    return InLanguage(language)(
        "The radicand has " + has + " digits; exact digits work radicands of up to " + most + " digits here.",
        "El radicando tiene " + has + " cifras; las cifras exactas admiten aquí radicandos de hasta " + most +
            " cifras.",
        "O radicando tem " + has + " algarismos; os algarismos exatos aceitam aqui radicandos de até " + most +
            " algarismos.");
}

ExactDigitsTexts ExactDigitsTextsInForce() { return ExactDigitsTextsOf(LanguageOfTextsInForce()); }

}  // namespace zelmora::i18n

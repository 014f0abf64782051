/*
 * Words the limit on radicand places in the language in force. The messages are joined from
 * fragments and numbers, each fragment given in the order English, Spanish, Portuguese. The
 * numbers therefore fall in the same order in all three languages, and the fragments carry the
 * spaces around them.
 */
#include "exercises/RadicandPlacesTexts.h"

#include "i18n/Catalogue.h"
#include "i18n/Language.h"

namespace zelmora::exercises {
namespace {

// Asks for the language at each call, so a change of language shows in the next message.
i18n::InLanguage inForce() { return i18n::InLanguage(i18n::LanguageOfTextsInForce()); }

std::string num(int value) { return std::to_string(value); }

}  // namespace

// Asked 5 with at most 2, the English text opens "Radicand places: 5 asked, at most 2, the places
// of the root's number format".
std::string PlacesBeyondRootPlaces(int asked, int most) {
    const auto t = inForce();
    return t("Radicand places: ", "Decimales del radicando: ", "Casas do radicando: ") + num(asked) +
           t(" asked, at most ", " pedidos, como máximo ", " pedidas, no máximo ") + num(most) +
           t(", the places of the root's number format, to which the worksheet rounds the radicand. Ask for fewer "
             "radicand places or more root places.",
             ", los decimales del formato numérico de la raíz, a los que la hoja redondea el radicando. Pide menos "
             "decimales del radicando o más decimales de la raíz.",
             ", as casas do formato numérico da raiz, às quais a folha arredonda o radicando. Peça menos casas do "
             "radicando ou mais casas da raiz.");
}

// The 15 is written out in the three texts here and in PlacesDigitsNote; it has to agree with
// SignificantDigits in RadicandPlaces.cpp, from which the limit is worked out.
std::string PlacesBeyondDigits(int asked, int most, int maxPairs) {
    const auto t = inForce();
    return t("Radicand places: ", "Decimales del radicando: ", "Casas do radicando: ") + num(asked) +
           t(" asked, at most ", " pedidos, como máximo ", " pedidas, no máximo ") + num(most) +
           t(" with ", " con ", " com ") + num(maxPairs) +
           t(" digit pairs, as a radicand keeps to 15 significant digits. Ask for fewer places or fewer pairs.",
             " pares de cifras, pues un radicando se limita a 15 cifras significativas. Pide menos decimales o menos "
             "pares.",
             " pares de algarismos, pois um radicando se limita a 15 algarismos significativos. Peça menos casas ou "
             "menos pares.");
}

// Names no maximum, because the count itself fits and its parity is what is refused. Squaring
// doubles the decimals: 1.5 has one and 2.25 has two.
std::string PlacesOddForSquares(int asked) {
    const auto t = inForce();
    return t("Radicand places: ", "Decimales del radicando: ", "Casas do radicando: ") + num(asked) +
           t(" asked with every radicand a perfect square, but no square has an odd number of decimal places. Ask "
             "for an even number of places, or not only perfect squares.",
             " pedidos con todos los radicandos cuadrados perfectos, pero ningún cuadrado tiene un número impar de "
             "decimales. Pide un número par de decimales, o no solo cuadrados perfectos.",
             " pedidas com todos os radicandos quadrados perfeitos, mas nenhum quadrado tem um número ímpar de casas "
             "decimais. Peça um número par de casas, ou não só quadrados perfeitos.");
}

// Gives no reason, as this is the note for a limit that neither the root's places nor the digits
// lower.
std::string PlacesRangeNote(int most) { return inForce()("0 to ", "de 0 a ", "de 0 a ") + num(most); }

std::string PlacesRootNote(int most) {
    const auto t = inForce();
    return t("at most ", "como máximo ", "no máximo ") + num(most) +
           t(" (the root's places)", " (los decimales de la raíz)", " (as casas da raiz)");
}

std::string PlacesDigitsNote(int most) {
    const auto t = inForce();
    return t("at most ", "como máximo ", "no máximo ") + num(most) +
           t(" (15 significant digits)", " (15 cifras significativas)", " (15 algarismos significativos)");
}

}  // namespace zelmora::exercises

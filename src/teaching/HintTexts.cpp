/*
 * Builds each hint as one line from a prefix, a calculation and an ending. The language is looked
 * up anew on every call, so no text is stored and a change of language shows in the next hint.
 * Which hint suits an answer is decided by the callers; these functions only word it.
 */
#include "teaching/HintTexts.h"

#include "base/Cp1252.h"
#include "i18n/Catalogue.h"
#include "i18n/Language.h"
#include "teaching/DigitText.h"
#include "teaching/TeachingTexts.h"

namespace zelmora::teaching {
namespace {

i18n::InLanguage inForce() { return i18n::InLanguage(i18n::LanguageOfTextsInForce()); }

std::string hint() { return inForce()("Hint: ", "Pista: ", "Dica: "); }
// Starts from a std::string so that + joins texts.
std::string times() { return std::string(" ") + base::Times + " "; }
// This ending and the next bring their own leading punctuation and full stop, so they are appended
// directly to a calculation.
std::string tryOneLess() { return inForce()(": try one less.", ": prueba una menos.", ": teste um a menos."); }
std::string largerFitsToo() {
    return inForce()(", but a larger digit fits too.", ", pero también cabe una cifra mayor.",
                     ", mas um algarismo maior também cabe.");
}
std::string squared(int digit) { return std::to_string(digit) + base::Squared + " = " + std::to_string(digit * digit); }

// "20 × 9 + 9 × 9": one term per non-zero digit of the divisor, its place written out.
std::string byPlaces(std::string_view divisor, int digit) {
    std::string terms;
    for (std::size_t i = 0; i < divisor.size(); ++i) {
        // A zero place would add only a term worth 0. "205" times 5 reads "200 × 5 + 5 × 5".
        if (divisor[i] == '0') continue;
        if (!terms.empty()) terms += " + ";
        terms += divisor[i] + std::string(divisor.size() - 1 - i, '0') + times() + std::to_string(digit);
    }
    return terms;
}

// "3 + 3 + 3": a one-digit divisor added digit times.
std::string repeated(std::string_view divisor, int digit) {
    // Starts with one term already written, so the digit must be at least 1; ProductHint answers 0
    // with HintTimesZero before coming here.
    std::string terms(divisor);
    for (int i = 1; i < digit; ++i) terms += " + " + std::string(divisor);
    return terms;
}

}  // namespace

// For a digit whose product exceeds the number brought down; the trial already carries its product
// and whether it fits.
std::string HintTooBig(const Trial& trial, std::string_view broughtDown) {
    return hint() + TrialLine(trial, broughtDown) + tryOneLess();
}

std::string HintFitsTryMore(const Trial& trial, std::string_view broughtDown) {
    return hint() + TrialLine(trial, broughtDown) + largerFitsToo();
}

std::string HintFirstTooBig(std::string_view pair, int digit) {
    const auto t = inForce();
    // The pair is printed as passed, so a leading zero as in "02" stays visible.
    return hint() + squared(digit) + " > " + std::string(pair) +
           t(", too big", ", demasiado grande", ", grande demais") + tryOneLess();
}

// Holds when the square is at most the pair and the digit is below the right one.
std::string HintFirstTryMore(std::string_view pair, int digit) {
    const auto t = inForce();
    return hint() + squared(digit) + t(" fits in ", " cabe en ", " cabe em ") + std::string(pair) + largerFitsToo();
}

std::string HintDigitRange() {
    return hint() + inForce()("a digit of the root is one of 0 to 9.", "una cifra de la raíz es una de 0 a 9.",
                              "um algarismo da raiz é um de 0 a 9.");
}

std::string HintMultiplyByPlaces(std::string_view divisor, int digit) {
    // A one-digit divisor has a single place, and splitting it would only repeat the question, so
    // it is written as a repeated addition instead.
    const std::string terms = divisor.size() == 1 ? repeated(divisor, digit) : byPlaces(divisor, digit);
    return hint() + std::string(divisor) + times() + std::to_string(digit) + " = " + terms + ".";
}

std::string HintTimesZero() {
    return hint() +
           inForce()("any number times 0 is 0.", "cualquier número por 0 da 0.", "qualquer número vezes 0 dá 0.");
}

// Turns the subtraction round: for 100 - 96 the learner looks for what added to 96 gives 100,
// which is 4. The remainder itself is not printed.
std::string HintAddBack(std::string_view from, std::string_view product) {
    const auto t = inForce();
    return hint() + t("the remainder plus ", "el resto más ", "o resto mais ") + std::string(product) +
           t(" must give ", " debe dar ", " deve dar ") + std::string(from) + ".";
}

}  // namespace zelmora::teaching

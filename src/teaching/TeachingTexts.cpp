/*
 * Composes the sentences of the lessons, from the rule above each reveal stage to the questions,
 * hints and score of a practice. The functions keep no state: each takes the language in force,
 * then joins translated fragments with numbers worked out beforehand by the extraction. Hardly any
 * arithmetic happens here, so a sentence is only as right as the step passed in. Fragments carry
 * their own spaces and punctuation, which must be kept in all three languages when one is edited.
 */
#include "teaching/TeachingTexts.h"

#include "base/Cp1252.h"
#include "i18n/Catalogue.h"
#include "i18n/Language.h"
#include "teaching/DigitText.h"

namespace zelmora::teaching {
namespace {

i18n::InLanguage inForce() { return i18n::InLanguage(i18n::LanguageOfTextsInForce()); }

// The division sign as a single cp1252 byte, matching the encoding of the finished texts; a UTF-8
// sequence would not fit in one char.
constexpr char DividedBy = '\xF7';

std::string str(std::string_view text) { return std::string(text); }
std::string times() { return std::string(" ") + base::Times + " "; }
// For 7 this gives the digit with the sign for squared, then " = 49".
std::string squared(int digit) { return std::to_string(digit) + base::Squared + " = " + std::to_string(digit * digit); }
std::string num(int value) { return std::to_string(value); }

// The comparison sign between a trial product and the number brought down.
std::string comparison(const Trial& trial, std::string_view broughtDown) {
    // A trial that does not fit is above the number, so only the fitting one can be equal, as with
    // 22 x 2 = 44 against 44. Equality is tested on the text, which relies on neither side having
    // leading zeros.
    if (!trial.fits) return " > ";
    return trial.product == broughtDown ? " = " : " < ";
}

}  // namespace

// Pass the number brought down of the same step that produced the trial: whether it fits was
// settled then and is not worked out again, so another number would give a false comparison.
std::string TrialLine(const Trial& trial, std::string_view broughtDown) {
    const auto t = inForce();
    const std::string multiplication = trial.divisor + times() + num(trial.digit) + " = " + trial.product +
                                       comparison(trial, broughtDown) + str(broughtDown);
    if (trial.fits) return multiplication + t(", fits", ", cabe", ", cabe");
    return multiplication + t(", too big", ", demasiado grande", ", grande demais");
}

std::string EstimateLine(const ExplainedStep& step) {
    const auto t = inForce();
    // With the root still at 0 there is nothing to divide by. The divisor is then the digit alone
    // and its product the digit's square, so with 10 brought down the sentence leads to 3, as 9
    // fits and 16 does not.
    if (step.doubledRoot == "0") {
        return t("Estimate: the root so far is 0, so the product is the digit's square: the largest digit whose "
                 "square is not above ",
                 "Estimación: la raíz hasta aquí es 0, así que el producto es el cuadrado de la cifra: la mayor cifra "
                 "cuyo cuadrado no pasa de ",
                 "Estimativa: a raiz até aqui é 0, então o produto é o quadrado do algarismo: o maior algarismo cujo "
                 "quadrado não passa de ") +
               step.broughtDown;
    }
    // Cut the same way as in ExplainStep, so that the sentence shows the division behind the
    // estimate: 100 becomes 10, and a single digit becomes 0. The two places must change together.
    const std::string dividend =
        step.broughtDown.size() > 1 ? step.broughtDown.substr(0, step.broughtDown.size() - 1) : "0";
    // The full quotient is shown, not the capped estimate. For 295 and doubled root 2 the division
    // is 29 by 2, the text says 14, and the "at most 9" ending explains why the trials start at 9.
    const std::string quotient = QuotientOf(dividend, step.doubledRoot);
    const bool quotientAboveNine = CompareDigitTexts(quotient, "9") > 0;
    return t("Estimate: ", "Estimación: ", "Estimativa: ") + dividend + std::string(" ") + DividedBy + " " +
           step.doubledRoot + t(" gives ", " da ", " dá ") + quotient +
           (quotientAboveNine ? t("; at most 9", "; como máximo 9", "; no máximo 9") : std::string());
}

std::string RuleWritePairs() {
    return inForce()("Write the radicand in pairs of digits, from the decimal symbol outwards.",
                     "Escribe el radicando en pares de cifras, a partir del símbolo decimal.",
                     "Escreva o radicando em pares de algarismos, a partir do símbolo decimal.");
}

// For pair 10 and digit 3 the sentence ends in the square of 3, which is 9. The digit is taken as
// given, not checked against the pair.
std::string RuleFirstDigit(std::string_view pair, int digit) {
    const auto t = inForce();
    return t("The largest digit whose square fits in ", "La mayor cifra cuyo cuadrado cabe en ",
             "O maior algarismo cujo quadrado cabe em ") +
           str(pair) + ": " + squared(digit) + ".";
}

// The square is worked out here but the remainder is passed in, so both must belong to the same
// first pair: for pair 10, digit 3 and remainder 1.
std::string RuleSubtractSquare(int digit, int remainder) {
    const auto t = inForce();
    return t("Subtract the square ", "Resta el cuadrado ", "Subtraia o quadrado ") + num(digit * digit) +
           t(": the remainder is ", ": el resto es ", ": o resto é ") + num(remainder) + ".";
}

// The pair keeps its leading zero while the number brought down has lost it: after a remainder of
// 0, the pair 04 reads "04: 4".
std::string RuleBringDown(const ExplainedStep& step) {
    const auto t = inForce();
    return t("Bring down the next pair, ", "Baja el siguiente par, ", "Abaixe o próximo par, ") + step.pair + ": " +
           step.broughtDown + ".";
}

// Joins two rules in one stage, the doubling and the estimate that uses it. EstimateLine ends
// without a full stop, so it is added here.
std::string RuleDoubleRoot(const ExplainedStep& step) {
    const auto t = inForce();
    return t("Double the root: ", "Duplica la raíz: ", "Dobre a raiz: ") + step.rootBefore + times() +
           "2 = " + step.doubledRoot + ". " + EstimateLine(step) + ".";
}

// Names the digit the engine chose rather than reading it from the trials. The reveal shows this
// sentence whether or not the trials are listed in the worksheet.
std::string RuleTryDigit(const ExplainedStep& step) {
    const auto t = inForce();
    return t("Try digits from the estimate down; the first whose product fits is the digit: ",
             "Prueba cifras desde la estimación hacia abajo; la primera cuyo producto cabe es la cifra: ",
             "Teste algarismos a partir da estimativa para baixo; o primeiro cujo produto cabe é o algarismo: ") +
           num(step.digit) + ".";
}

// All three numbers are ready-made texts, as in 100 - 96 = 4, so long ones print without overflow.
std::string RuleSubtractProduct(const ExplainedStep& step) {
    const auto t = inForce();
    return t("Subtract the product: ", "Resta el producto: ", "Subtraia o produto: ") + step.broughtDown + " - " +
           step.product + " = " + step.remainder + ".";
}

std::string RuleProof() {
    return inForce()(
        "Prove the root: its square must be the radicand, or as near as the places allow.",
        "Comprueba la raíz: su cuadrado debe ser el radicando, o lo más cercano que permiten los decimales.",
        "Prove a raiz: o seu quadrado deve ser o radicando, ou o mais próximo que as casas permitem.");
}

// The caller decides what exact means. RevealCalculation compares the squared root with the
// radicand after both are formatted, so a difference that the number format hides still counts as
// exact.
std::string RuleResult(bool exact) {
    const auto t = inForce();
    if (exact) {
        return t("The result: the root is exact, its square is the radicand.",
                 "El resultado: la raíz es exacta, su cuadrado es el radicando.",
                 "O resultado: a raiz é exata, o seu quadrado é o radicando.");
    }
    return t("The result: the root is approximate, its square only comes near the radicand.",
             "El resultado: la raíz es aproximada, su cuadrado solo se acerca al radicando.",
             "O resultado: a raiz é aproximada, o seu quadrado só se aproxima do radicando.");
}

// Both numbers are printed as given, so the caller counts from 1. The digit questions of a
// practice begin with this text too.
std::string StageOf(int stage, int stages) {
    const auto t = inForce();
    return t("Step ", "Paso ", "Passo ") + num(stage) + t(" of ", " de ", " de ") + num(stages);
}

// The first pair needs its own question because there is no remainder to bring it down to and no
// doubled root yet.
std::string QuestionFirstDigit(int step, int steps, std::string_view pair) {
    const auto t = inForce();
    return StageOf(step, steps) + t(": first pair ", ": primer par ", ": primeiro par ") + str(pair) +
           t(". Digit of the root?", ". ¿Cifra de la raíz?", ". Algarismo da raiz?");
}

// Gives the number brought down and the doubled root, the two values from which the learner can
// estimate the digit.
std::string QuestionDigit(int step, int steps, const ExplainedStep& explained) {
    const auto t = inForce();
    return StageOf(step, steps) + t(": bring down ", ": baja ", ": abaixe ") + explained.pair +
           t(" to get ", " y queda ", " e fica ") + explained.broughtDown +
           t(", doubled root ", ", raíz duplicada ", ", raiz dobrada ") + explained.doubledRoot +
           t(". Next digit of the root?", ". ¿Siguiente cifra de la raíz?", ". Próximo algarismo da raiz?");
}

// The product of the first step is a plain square, since no doubled root stands before the digit.
std::string QuestionSquare(int digit) {
    const auto t = inForce();
    return t("Product ", "Producto ", "Produto ") + num(digit) + base::Squared + " = ?";
}

std::string QuestionProduct(const ExplainedStep& explained) {
    const auto t = inForce();
    return t("Product ", "Producto ", "Produto ") + explained.doubledRoot + num(explained.digit) + times() +
           num(explained.digit) + " = ?";
}

std::string QuestionRemainder(std::string_view from, std::string_view product) {
    const auto t = inForce();
    return t("Remainder ", "Resto ", "Resto ") + str(from) + " - " + str(product) + " = ?";
}

std::string AnswerRight() { return inForce()("Right.", "Correcto.", "Certo."); }

std::string AnswerWrong() { return inForce()("Not quite.", "No es así.", "Não é isso."); }

std::string AnswerNotANumber() {
    return inForce()("Please type a whole number.", "Escribe un número entero, por favor.",
                     "Digite um número inteiro, por favor.");
}

std::string HintFirstDigit(std::string_view pair) {
    const auto t = inForce();
    return t("Hint: the largest digit whose square is not above ", "Pista: la mayor cifra cuyo cuadrado no pasa de ",
             "Dica: o maior algarismo cujo quadrado não passa de ") +
           str(pair) + ".";
}

// Names both factors but leaves the product to the learner. The divisor is printed as it comes, so
// it must already end in the digit: 24 and 4, not 2 and 4.
std::string HintMultiply(std::string_view divisor, int digit) {
    const auto t = inForce();
    return t("Hint: multiply ", "Pista: multiplica ", "Dica: multiplique ") + str(divisor) +
           t(" by ", " por ", " por ") + num(digit) + ".";
}

// The arguments come in the order of the subtraction, as in QuestionRemainder, but the sentence
// names the product first: 100 and 96 read "subtract 96 from 100".
std::string HintSubtract(std::string_view from, std::string_view product) {
    const auto t = inForce();
    return t("Hint: subtract ", "Pista: resta ", "Dica: subtraia ") + str(product) + t(" from ", " de ", " de ") +
           str(from) + ".";
}

// Gives away the answers to all three questions of a step, so it suits only a step that is being
// given up.
std::string StepShown(int digit, std::string_view product, std::string_view remainder) {
    const auto t = inForce();
    return t("The step: digit ", "El paso: cifra ", "O passo: algarismo ") + num(digit) +
           t(", product ", ", producto ", ", produto ") + str(product) + t(", remainder ", ", resto ", ", resto ") +
           str(remainder) + ".";
}

std::string PracticeScore(int right, int steps) {
    const auto t = inForce();
    return t("Score: ", "Puntuación: ", "Pontuação: ") + num(right) + t(" of ", " de ", " de ") + num(steps) +
           t(" steps right at the first try.", " pasos correctos al primer intento.",
             " passos certos na primeira tentativa.");
}

// Takes the radicand as text, which leaves its number format to the caller.
std::string PracticeOf(std::string_view radicand) {
    const auto t = inForce();
    return t("Practice: the square root of ", "Práctica: la raíz cuadrada de ", "Prática: a raiz quadrada de ") +
           str(radicand);
}

// Comes from the catalogue instead of a three-language call here. RevealCalculation uses it as the
// rule of its only stage when the radicand is negative.
std::string PracticeNegative() { return i18n::CatalogueInForce().Txt_NegativeRadicand; }

std::string CaptionView() { return inForce()("View", "Ver", "Exibir"); }
std::string CaptionStepByStep() { return inForce()("Step by step", "Paso a paso", "Passo a passo"); }
std::string CaptionPresenter() { return inForce()("Presenter mode", "Modo presentador", "Modo apresentador"); }
std::string CaptionShowTrials() {
    return inForce()("Show the trials", "Mostrar los intentos", "Mostrar as tentativas");
}
std::string CaptionPractice() { return inForce()("Practice", "Práctica", "Prática"); }
std::string CaptionAnswer() { return inForce()("Your answer:", "Tu respuesta:", "Sua resposta:"); }
std::string CaptionNewPractice() { return inForce()("New radicand", "Nuevo radicando", "Novo radicando"); }

// Only names the keys and binds none, so a changed shortcut must be repeated here in all three
// languages, with the key names each one uses.
std::string CaptionKeys() {
    return inForce()("F8 next, Shift+F8 back, Home first, End all, F11 presenter, Esc leaves",
                     "F8 siguiente, Mayús+F8 atrás, Inicio primero, Fin todo, F11 presentador, Esc sale",
                     "F8 próximo, Shift+F8 volta, Home primeiro, End tudo, F11 apresentador, Esc sai");
}

}  // namespace zelmora::teaching

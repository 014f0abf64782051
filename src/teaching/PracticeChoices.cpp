/*
 * Draws a practice radicand of a chosen size from a seed, and words the questions, hints and
 * captions for bringing down a pair and doubling the root. The draw clamps what was asked, takes
 * whole numbers through one range helper and divides once at the end. The text functions share no
 * state: each looks up the language in force when called and picks among its English, Spanish and
 * Portuguese wordings.
 */
#include "teaching/PracticeChoices.h"

#include <algorithm>
#include <random>

#include "base/Cp1252.h"
#include "i18n/Catalogue.h"
#include "i18n/Language.h"
#include "teaching/TeachingTexts.h"

namespace zelmora::teaching {
namespace {

i18n::InLanguage inForce() { return i18n::InLanguage(i18n::LanguageOfTextsInForce()); }

std::string str(std::string_view text) { return std::string(text); }

// The result must fit 64 bits; the callers here go no higher than 12, for six pairs.
std::uint64_t powerOfTen(int exponent) {
    std::uint64_t value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

// [low, high], every value equally likely: outputs past the last whole multiple are drawn again.
std::uint64_t between(std::mt19937_64& engine, std::uint64_t low, std::uint64_t high) {
    // A range of all 2^64 values wraps span to 0, which must be caught before the % below divides
    // by it.
    const std::uint64_t span = high - low + 1;
    if (span == 0) return engine();  // every 64-bit value
    // The subtracted term is 2^64 mod span, worked out within 64 bits. For span 9 it is 7, so the
    // top 7 outputs are redrawn and the rest split evenly.
    const std::uint64_t limit = std::mt19937_64::max() - (std::mt19937_64::max() % span + 1) % span;
    std::uint64_t drawn = engine();
    while (drawn > limit) drawn = engine();
    return low + drawn % span;
}

}  // namespace

double PracticeRadicand(std::uint64_t seed, PracticeDifficulty difficulty, int formatPlaces) {
    const int pairs = std::clamp(difficulty.pairs, 1, MaxPracticePairs);
    const int decimals = std::clamp(std::min(difficulty.decimals, formatPlaces), 0, MaxPracticeDecimals);
    std::mt19937_64 engine(seed);
    // One pair draws from 2 to 99; three pairs draw from 10000 to 999999.
    const std::uint64_t integer =
        between(engine, pairs == 1 ? 2 : powerOfTen(2 * pairs - 2), powerOfTen(2 * pairs) - 1);
    if (decimals == 0) return static_cast<double>(integer);
    // The last digit is drawn apart, from 1 to 9, so it cannot be 0: with two places, 4 and 7 make
    // 47.
    const std::uint64_t fraction = 10 * between(engine, 0, powerOfTen(decimals - 1) - 1) + between(engine, 1, 9);
    // The scaled number has at most 15 digits, below 2^53, so both operands are exact doubles and
    // only the division rounds.
    return static_cast<double>(integer * powerOfTen(decimals) + fraction) / static_cast<double>(powerOfTen(decimals));
}

std::string QuestionBroughtDown(int step, int steps, std::string_view pairText, std::string_view remainder) {
    const auto t = inForce();
    std::string question =
        StageOf(step, steps) + t(": bring down the next pair", ": baja el siguiente par", ": abaixe o próximo par");
    if (!pairText.empty()) question += t(" of ", " de ", " de ") + str(pairText);
    return question + t(" beside the remainder ", " junto al resto ", " junto ao resto ") + str(remainder) +
           t(". Number?", ". ¿Qué número queda?", ". Que número fica?");
}

std::string QuestionDoubled(std::string_view root) {
    const auto t = inForce();
    return t("Double the root ", "Doble de la raíz ", "Dobro da raiz ") + str(root) + " = ?";
}

// hintsGiven counts the hint being made: 1 tells where to write the pair, 2 gives the pair itself.
std::string HintBroughtDown(std::string_view pair, std::string_view remainder, int hintsGiven) {
    const auto t = inForce();
    if (hintsGiven <= 1)
        return t("Hint: write the next pair to the right of the remainder ",
                 "Pista: escribe el siguiente par a la derecha del resto ",
                 "Dica: escreva o próximo par à direita do resto ") +
               str(remainder) + ".";
    return t("Hint: the next pair is ", "Pista: el siguiente par es ", "Dica: o próximo par é ") + str(pair) + ".";
}

std::string HintDoubled(std::string_view root, int hintsGiven) {
    const auto t = inForce();
    if (hintsGiven <= 1) return t("Hint: ", "Pista: ", "Dica: ") + str(root) + " + " + str(root) + ".";
    return t("Hint: ", "Pista: ", "Dica: ") + str(root) + " " + base::Times + " 2.";
}

PracticeChoiceTexts PracticeChoiceTextsInForce() {
    const auto t = inForce();
    PracticeChoiceTexts texts;
    texts.CheckBox_PassosCompletos =
        t("Ask me to bring down each pair and double the root too", "Pedirme también bajar cada par y duplicar la raíz",
          "Pedir também abaixar cada par e dobrar a raiz");
    texts.Label_ParesPratica = t("Digit pairs of a new radicand:", "Pares de cifras de un radicando nuevo:",
                                 "Pares de algarismos de um radicando novo:");
    texts.Label_CasasPratica = t("Its decimal places:", "Sus decimales:", "Suas casas decimais:");
    return texts;
}

}  // namespace zelmora::teaching

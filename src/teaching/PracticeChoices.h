// What a practice asks beyond the plain one: the learner may also bring down each pair and
// double the root, as on paper, and the radicand may be drawn to a chosen difficulty. The
// questions, hints and captions of these choices are here in three languages (cp1252).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelmora::teaching {

inline constexpr int MaxPracticePairs = 6;
inline constexpr int MaxPracticeDecimals = 3;

struct PracticeDifficulty {
    int pairs = 2;     // digit pairs of the integer part, 1..MaxPracticePairs
    int decimals = 0;  // decimal places, 0..MaxPracticeDecimals, and at most those of the format
};

// A radicand of exactly the pairs and decimals asked (the last decimal never 0), drawn from the
// seed with std::mt19937_64 and a reduction of its own, so a seed means the same radicand anywhere.
double PracticeRadicand(std::uint64_t seed, PracticeDifficulty difficulty, int formatPlaces);

std::string QuestionBroughtDown(int step, int steps, std::string_view pairText, std::string_view remainder);
std::string QuestionDoubled(std::string_view root);
std::string HintBroughtDown(std::string_view pair, std::string_view remainder, int hintsGiven);
std::string HintDoubled(std::string_view root, int hintsGiven);

struct PracticeChoiceTexts {
    std::string CheckBox_PassosCompletos;  // bring down and double too
    std::string Label_ParesPratica, Label_CasasPratica;
};
PracticeChoiceTexts PracticeChoiceTextsInForce();

}  // namespace zelmora::teaching

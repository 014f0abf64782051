// The texts of the practice's later hints in English, Spanish and Portuguese, in the language in
// force, as cp1252 bytes: the trial of the learner's own digit and the second ways to work a
// product or a remainder.
#pragma once

#include <string>
#include <string_view>

#include "teaching/StepTrials.h"

namespace zelmora::teaching {

// "Hint: 25 × 5 = 125 > 100, too big: try one less."
std::string HintTooBig(const Trial& trial, std::string_view broughtDown);
// "Hint: 23 × 3 = 69 < 100, fits, but a larger digit fits too."
std::string HintFitsTryMore(const Trial& trial, std::string_view broughtDown);
// "Hint: 2² = 4 > 02, too big: try one less." and its fitting twin for the first pair.
std::string HintFirstTooBig(std::string_view pair, int digit);
std::string HintFirstTryMore(std::string_view pair, int digit);
// For an answer of two or more digits.
std::string HintDigitRange();
// "Hint: 29 × 9 = 20 × 9 + 9 × 9."; "Hint: 3 × 3 = 3 + 3 + 3." for one digit.
std::string HintMultiplyByPlaces(std::string_view divisor, int digit);
std::string HintTimesZero();
// "Hint: the remainder plus 96 must give 100."
std::string HintAddBack(std::string_view from, std::string_view product);

}  // namespace zelmora::teaching

// Radicands the teacher gives instead of a seeded draw, as one text: "39601;2,25;12345,678".
// Each is written with the decimal symbol in force and no grouping symbols, and keeps to what a
// sheet can hold: an integer part below 10^15 and at most MaxGivenPlaces decimals, every digit
// worked exactly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exercises/ExerciseGenerator.h"

namespace zelmora::exercises {

// 15 decimal pairs: the key's lines at eight integer pairs stay within a page's width.
inline constexpr int MaxGivenPlaces = 30;

enum class RadicandListProblem { None, Empty, NotANumber, TooLarge, TooManyPlaces, TooMany };

struct RadicandList {
    std::vector<Exercise> exercises;  // numbered from 1, in the order given
    RadicandListProblem problem = RadicandListProblem::None;
    std::string culprit;  // the entry refused, as given
};

// Entries are separated by ";" or line ends; blanks around them and empty entries are left out.
RadicandList ParseRadicandList(std::string_view text, char decimalSymbol);

}  // namespace zelmora::exercises

// An exercise set as numerical quiz questions for a learning platform: for every radicand the
// question in the language and number format in force, the root at the places asked (exact
// digits, cut as the long-hand method leaves it), half a unit in the last place of tolerance,
// and the worked worksheet as feedback.
#pragma once

#include <string>
#include <vector>

#include "base/TextLines.h"
#include "exercises/ExerciseGenerator.h"

namespace zelmora::exercises {

struct QuizQuestion {
    std::string name;       // cp1252
    std::string text;       // cp1252, plain text
    std::string answer;     // "26.33": the platforms read a point as the decimal symbol
    std::string tolerance;  // "0.005"
    base::Lines worksheet;  // cp1252
};

struct Quiz {
    std::string category;  // the set's title and seed (cp1252)
    int rootPlaces = 0;
    std::vector<QuizQuestion> questions;
};

// Under the number format and language in force, with the root's places of the options.
Quiz BuildQuiz(const ExerciseOptions& options, const std::vector<Exercise>& exercises);

// The root of the typed radicand (number format in force) to exactly `places` decimals, every
// digit extracted and none rounded: "26.33", "199", "0.70".
std::string RootAtPlaces(const std::string& typedRadicand, int places);

// "0.5", "0.05", ...: half a unit in the last of `places` decimals.
std::string HalfUnitInLastPlace(int places);

}  // namespace zelmora::exercises

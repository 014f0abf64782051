// An exercise set as quiz questions for a learning platform: for every radicand the question in
// the language in force, the root at the places asked (exact digits, cut as the long-hand method
// leaves it), half a unit in the last place of tolerance, the worked worksheet in the layout
// chosen as feedback, and the steps a Cloze question asks for one by one.
//
// The platform (Moodle) reads a pupil's number by its language pack's separators: the English
// pack takes "." before the decimals and refuses an answer holding ",", the Spanish and the
// Brazilian Portuguese ones take "," and refuse an answer holding "."; so the question writes
// the radicand and names the form by the pack of its own language, never with grouping marks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/TextLines.h"
#include "exercises/ExerciseGenerator.h"
#include "exercises/QuizCloze.h"
#include "i18n/Language.h"

namespace zelmora::exercises {

struct QuizAnswer {
    std::string value;      // "26.34": the files write a point whatever the language
    std::string tolerance;  // "0.005"
    std::string feedback;   // cp1252, plain text
};

// One pair of the long-hand method as a Cloze question asks it: digit texts, no separators.
struct QuizStep {
    std::string pair;  // "32", ",70" for the first decimal pair
    std::string digit, product, remainder;
};

struct QuizQuestion {
    std::string name;                   // cp1252
    std::string text;                   // cp1252, plain text
    std::string answer;                 // "26.33": the platforms read a point as the decimal symbol
    std::string tolerance;              // "0.005"
    base::Lines worksheet;              // cp1252
    std::optional<QuizAnswer> rounded;  // a correctly rounded root that also earns the mark
    std::string clozeText;              // cp1252, the Cloze question's text before its steps
    std::vector<QuizStep> steps;
    std::vector<ClozeLine> clozeSheet;  // the grid with its blanks; empty: the steps' table stands
};

struct Quiz {
    std::string category;  // the set's title and seed (cp1252)
    int rootPlaces = 0;
    std::vector<std::string> stepHeads;  // the Cloze steps' column titles (cp1252)
    std::vector<QuizQuestion> questions;
};

struct QuizChoices {
    bool roundedEarns = false;  // a correctly rounded root is a second right answer
};

// Under the number format and language in force, with the root's places of the options.
Quiz BuildQuiz(const ExerciseOptions& options, const std::vector<Exercise>& exercises, const QuizChoices& choices = {});

// The decimal symbol the platform's language pack of `language` reads: "." in English, "," in
// Spanish and Portuguese.
char PlatformDecimalSymbol(i18n::Language language);

// The root of the typed radicand (number format in force) to exactly `places` decimals, every
// digit extracted and none rounded: "26.33", "199", "0.70".
std::string RootAtPlaces(const std::string& typedRadicand, int places);

// The root correctly rounded to `places` decimals (half up): "26.34".
std::string RoundedRootAtPlaces(const std::string& typedRadicand, int places);

// "0.5", "0.05", ...: half a unit in the last of `places` decimals.
std::string HalfUnitInLastPlace(int places);

}  // namespace zelmora::exercises

// Exercise sheets from the command-line tool: --exercises N with its options (or the teacher's
// own radicands, --radicands "A;B;C") writes the student sheet and the answer key as PDF files
// (and, with --save, the exercises as a document file), from the same generator and the same
// page layout as the window's dialog.
#pragma once

#include <string>
#include <vector>

#include "cli/Options.h"
#include "exercises/ClassSet.h"
#include "exercises/ExerciseGenerator.h"
#include "teaching/PracticeChoices.h"

namespace CLI {
class App;
}

namespace zelmora::cli {

// Adds --exercises, --pairs, --radicand-places, --perfect, --seed, --title, --sheet, --key,
// --radicands, --show-pairs and --class-list.
void DefineExerciseOptions(CLI::App& app, ExerciseRequest& request);

// What is wrong with the request's values and radicands (which options go with it is for
// CommandRules); empty when fine.
std::string ExerciseProblem(const Options& options);

// What is wrong with the radicands of --radicands, in the number format in force (so judged
// once the settings apply); empty when fine or not given.
std::string GivenRadicandProblem(const Options& options);

// The exercises of a request that ExerciseProblem and GivenRadicandProblem accept.
std::vector<exercises::Exercise> ExercisesOf(const Options& options);
// Radicand places the sheet could not show, judged once the number format is in force; empty when
// fine. The message is in the language in force (cp1252).
std::string ExercisePlacesProblem(const Options& options);

struct ClassSetRequest {
    exercises::ClassSet set;
    std::string problem;  // why there is no class set, in the language in force (cp1252)
};
// The class set of --class-list, read and drawn.
ClassSetRequest ClassSetOf(const Options& options);

// --pairs and --radicand-places with --practice: the difficulty of the radicand picked, when
// either is given.
std::string PracticeDifficultyProblem(const Options& options);
std::optional<teaching::PracticeDifficulty> PracticeDifficultyOf(const Options& options);

// The generator's options of a request that ExerciseProblem accepts.
exercises::ExerciseOptions ExerciseOptionsOf(const Options& options);

// Writes the sheet, the key and the requested document file; nothing to print. Throws base::FileError.
std::string RunExercises(const Options& options);

}  // namespace zelmora::cli

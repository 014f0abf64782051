// Exercise sheets from the command-line tool: --exercises N with its options writes the student
// sheet and the answer key as PDF files (and, with --save, the exercises as a document file),
// from the same generator and the same page layout as the window's dialog.
#pragma once

#include <optional>
#include <string>

#include "exercises/ExerciseGenerator.h"

namespace CLI {
class App;
}

namespace zelmora::cli {

struct Options;

struct ExerciseRequest {
    std::optional<int> count;          // --exercises N: the tool makes a sheet instead of a document
    std::string pairs = "1-2";         // --pairs A-B (or A)
    int radicandPlaces = 0;            // --radicand-places P
    std::string perfect = "none";      // --perfect none|some|all
    std::string seed = "1";            // --seed S
    std::optional<std::string> title;  // --title TEXT, in the encoding of the arguments
    std::optional<std::string> sheetPath, keyPath;
};

// Adds --exercises, --pairs, --radicand-places, --perfect, --seed, --title, --sheet and --key.
void DefineExerciseOptions(CLI::App& app, ExerciseRequest& request);

// What is wrong with the request's values and radicands (which options go with it is for
// CommandRules); empty when fine.
std::string ExerciseProblem(const Options& options);

// The generator's options of a request that ExerciseProblem accepts.
exercises::ExerciseOptions ExerciseOptionsOf(const Options& options);

// Writes the sheet, the key and the requested document file; nothing to print. Throws base::FileError.
std::string RunExercises(const Options& options);

}  // namespace zelmora::cli

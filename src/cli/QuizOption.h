// --quiz FILE beside --exercises or --radicands: the exercise set as quiz questions for a
// learning platform, Moodle XML or GIFT by the file's extension or --quiz-format (also cloze:
// marked step by step), a rounded root accepted too with --quiz-rounded.
#pragma once

#include <string>
#include <vector>

#include "cli/Options.h"
#include "exercises/ExerciseGenerator.h"

namespace CLI {
class App;
}

namespace zelmora::cli {

// Adds --quiz, --quiz-format and --quiz-rounded.
void DefineQuizOptions(CLI::App& app, QuizRequest& request);

// What is wrong with the quiz options; empty when fine or not asked for.
std::string QuizProblem(const Options& options);

// Writes the quiz file of the exercises. Throws base::FileError.
void WriteQuiz(const Options& options, const exercises::ExerciseOptions& exerciseOptions,
               const std::vector<exercises::Exercise>& list);

}  // namespace zelmora::cli

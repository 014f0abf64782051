// --quiz FILE beside --exercises: the exercise set as quiz questions for a learning platform,
// Moodle XML or GIFT by the file's extension or --quiz-format.
#pragma once

#include <string>
#include <vector>

#include "cli/Options.h"
#include "exercises/ExerciseGenerator.h"

namespace CLI {
class App;
}

namespace zelmora::cli {

// Adds --quiz and --quiz-format.
void DefineQuizOptions(CLI::App& app, QuizRequest& request);

// What is wrong with the quiz options; empty when fine or not asked for.
std::string QuizProblem(const Options& options);

// Writes the quiz file of the exercises. Throws base::FileError.
void WriteQuiz(const Options& options, const exercises::ExerciseOptions& exerciseOptions,
               const std::vector<exercises::Exercise>& list);

}  // namespace zelmora::cli

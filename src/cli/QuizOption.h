// --quiz FILE beside --exercises: the exercise set as quiz questions for a learning platform,
// Moodle XML or GIFT by the file's extension or --quiz-format.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercises/ExerciseGenerator.h"

namespace CLI {
class App;
}

namespace zelmora::cli {

struct Options;

struct QuizRequest {
    std::optional<std::string> path;    // --quiz FILE
    std::optional<std::string> format;  // --quiz-format moodle|gift
};

// Adds --quiz and --quiz-format.
void DefineQuizOptions(CLI::App& app, QuizRequest& request);

// What is wrong with the quiz options; empty when fine or not asked for.
std::string QuizProblem(const Options& options);

// Writes the quiz file of the exercises. Throws base::FileError.
void WriteQuiz(const Options& options, const exercises::ExerciseOptions& exerciseOptions,
               const std::vector<exercises::Exercise>& list);

}  // namespace zelmora::cli

#include "cli/QuizOption.h"

#include <CLI/CLI.hpp>

#include "cli/Options.h"
#include "exercises/QuizFiles.h"

namespace zelmora::cli {
namespace {

std::optional<exercises::QuizFormat> formatOf(const QuizRequest& request) {
    if (request.format) return exercises::QuizFormatNamed(*request.format);
    return exercises::QuizFormatOfPath(*request.path);
}

}  // namespace

void DefineQuizOptions(CLI::App& app, QuizRequest& r) {
    app.add_option("--quiz", r.path,
                   "with --exercises: the exercises as quiz questions for a learning\n"
                   "platform, Moodle XML (.xml) or GIFT (.gift)")
        ->type_name("FILE");
    app.add_option("--quiz-format", r.format, "the quiz file's format whatever its extension")
        ->type_name("moodle|gift");
}

std::string QuizProblem(const Options& options) {
    const QuizRequest& r = options.quiz;
    if (!r.path && !r.format) return {};
    if (!r.path) return "--quiz-format needs --quiz FILE";
    if (!options.exercises.count) return "--quiz needs --exercises";
    if (r.format && !exercises::QuizFormatNamed(*r.format)) return "--quiz-format takes moodle or gift";
    if (!formatOf(r)) return "--quiz FILE ends in .xml or .gift, or give --quiz-format moodle|gift";
    return {};
}

void WriteQuiz(const Options& options, const exercises::ExerciseOptions& exerciseOptions,
               const std::vector<exercises::Exercise>& list) {
    const exercises::Quiz quiz = exercises::BuildQuiz(exerciseOptions, list);
    exercises::WriteQuizFile(*options.quiz.path, quiz, *formatOf(options.quiz));
}

}  // namespace zelmora::cli

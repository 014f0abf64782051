/*
 * Registers the quiz options, checks how they combine and writes the quiz file. Parsing fills a
 * QuizRequest by reference; QuizProblem must then return an empty string before WriteQuiz runs,
 * because WriteQuiz dereferences the path and the format without testing them. Both go through
 * formatOf, so the format that was checked is also the one written.
 */
#include "cli/QuizOption.h"

#include <CLI/CLI.hpp>

#include "cli/Options.h"
#include "cli/StandardStreams.h"
#include "exercises/QuizFiles.h"

namespace zelmora::cli {
namespace {

// Dereferences the path when no format is given, so at least one of the two must be set. A format
// name wins over the extension: "--quiz a.xml --quiz-format gift" gives GIFT.
std::optional<exercises::QuizFormat> formatOf(const QuizRequest& request) {
    if (request.format) return exercises::QuizFormatNamed(*request.format);
    return exercises::QuizFormatOfPath(*request.path);
}

}  // namespace

void DefineQuizOptions(CLI::App& app, QuizRequest& r) {
    app.add_option("--quiz", r.path,
                   "with --exercises or --radicands: the exercises as quiz questions for a\n"
                   "learning platform, Moodle XML (.xml) or GIFT (.gift)")
        ->type_name("FILE");
    app.add_option("--quiz-format", r.format,
                   "the quiz file's format whatever its extension; cloze: Moodle XML\n"
                   "embedded answers, a blank for every root digit, product and remainder")
        ->type_name("moodle|gift|cloze");
    app.add_flag("--quiz-rounded", r.rounded, "a correctly rounded root also earns the mark");
}

std::string QuizProblem(const Options& options) {
    const QuizRequest& r = options.quiz;
    if (!r.path && !r.format && !r.rounded) return {};
    if (!r.path) return r.format ? "--quiz-format needs --quiz FILE" : "--quiz-rounded needs --quiz FILE";
    if (!AsksForSheet(options.exercises)) return "--quiz needs --exercises or --radicands";
    // Tested before formatOf, so that an unknown format name gets this message and not the one
    // about the file's extension.
    if (r.format && !exercises::QuizFormatNamed(*r.format)) return "--quiz-format takes moodle, gift or cloze";
    if (!formatOf(r)) return "--quiz FILE ends in .xml or .gift, or give --quiz-format moodle|gift";
    return {};
}

void WriteQuiz(const Options& options, const exercises::ExerciseOptions& exerciseOptions,
               const std::vector<exercises::Exercise>& list) {
    const exercises::Quiz quiz = exercises::BuildQuiz(exerciseOptions, list, {options.quiz.rounded});
    exercises::WriteQuizFile(OutputTarget(*options.quiz.path), quiz, *formatOf(options.quiz));
}

}  // namespace zelmora::cli

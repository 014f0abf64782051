/*
 * Runs the practice dialogue over plain streams. RunPractice settles the radicand, builds the
 * session and hands it to AskUntilDone, which passes questions and answers between the session and
 * the streams until either runs out. Text stays cp1252 with CR LF inside and is converted only in
 * the say callback.
 */
#include "cli/PracticeCommand.h"

#include <istream>
#include <ostream>
#include <random>
#include <string>

#include "cli/Commands.h"
#include "cli/ExerciseCommand.h"
#include "cli/PrintedText.h"
#include "engine/ConfigLines.h"
#include "teaching/PracticeSession.h"
#include "teaching/TeachingTexts.h"

namespace zelmora::cli {
namespace {

// A typed radicand wins, and only the first one is used. Without one, a difficulty from the
// options steers the draw, and failing that the draw is free. Each draw takes a fresh seed.
double practiceRadicand(const Options& options) {
    if (options.radicands.empty()) {
        if (const auto difficulty = PracticeDifficultyOf(options))
            return teaching::PracticeRadicand(std::random_device{}(), *difficulty,
                                              engine::FormatInForce().DecimalPlaces);
        return teaching::RandomPracticeRadicand(std::random_device{}());
    }
    return engine::PCFormatNum(ProgramText(options.radicands.front(), options.encoding));
}

}  // namespace

int RunPractice(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    // Handed over before a radicand is read or drawn here, so the other routine chooses its own.
    if (options.rootPlaces || options.layout != engine::WorksheetLayout::Zelmora)
        return RunChosenPractice(options, in, out, err);
    // Flushed at once: the answers may come from a program waiting for the question.
    const auto say = [&](const std::string& cp1252) { out << PrintedText(cp1252, options) << std::flush; };
    const double radicand = practiceRadicand(options);
    // Refused before a session exists; the message goes to err, so out stays empty.
    if (radicand < 0) {
        err << "zelmora-sqrt-cli: " << PrintedText(teaching::PracticeNegative(), options) << "\n";
        return 1;
    }
    teaching::PracticeSession session(radicand);
    // Set before the first question is asked.
    session.AskFullSteps(options.fullSteps);
    say(teaching::PracticeOf(engine::PFormatNum(radicand)) + "\r\n");
    AskUntilDone(session, in, say);
    return 0;
}

void AskUntilDone(teaching::PracticeSession& session, std::istream& in,
                  const std::function<void(const std::string&)>& say, const std::function<std::string()>& gridSoFar) {
    const auto sayLine = [&](const std::string& cp1252) { say(cp1252 + "\r\n"); };
    std::string shownGrid, answer;
    while (!session.Finished()) {
        if (gridSoFar) {
            const std::string grid = gridSoFar();
            // shownGrid starts empty, so an empty grid is not printed, and an unchanged one is not
            // repeated after an answer that added nothing.
            if (grid != shownGrid) say(grid);
            shownGrid = grid;
        }
        sayLine(session.Question());
        // The end of the input leaves the loop with the session unfinished, so the worksheet below
        // is skipped but the score is still told.
        if (!std::getline(in, answer)) break;
        sayLine(session.Answer(answer).message);
    }
    if (session.Finished()) {
        sayLine("");
        say(session.Worksheet());
    }
    sayLine("");
    sayLine(session.ScoreText());
}

}  // namespace zelmora::cli

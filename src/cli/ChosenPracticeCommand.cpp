// --practice with --root-places or a school --layout: the typed digits worked exactly, and the
// grid printed again each time an answer makes it grow.
#include <istream>
#include <ostream>
#include <random>
#include <string>

#include "cli/Commands.h"
#include "cli/ExerciseCommand.h"
#include "cli/PracticeCommand.h"
#include "cli/PrintedText.h"
#include "engine/ConfigLines.h"
#include "teaching/ChosenPractice.h"
#include "teaching/TeachingTexts.h"

namespace zelmora::cli {
namespace {

std::string typedRadicand(const Options& options) {
    if (options.radicands.empty()) {
        if (const auto difficulty = PracticeDifficultyOf(options))
            return engine::PFormatNum(
                teaching::PracticeRadicand(std::random_device{}(), *difficulty, engine::FormatInForce().DecimalPlaces));
        return engine::PFormatNum(teaching::RandomPracticeRadicand(std::random_device{}()));
    }
    return ProgramText(options.radicands.front(), options.encoding);
}

}  // namespace

int RunChosenPractice(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    // Flushed at once: the answers may come from a program waiting for the question.
    const auto say = [&](const std::string& cp1252) { out << PrintedText(cp1252, options) << std::flush; };
    const std::string typed = typedRadicand(options);
    const teaching::RevealChoices choices{options.rootPlaces, options.layout};
    if (engine::PCFormatNum(typed) < 0) {
        err << "zelmora-sqrt-cli: " << PrintedText(teaching::PracticeNegative(), options) << "\n";
        return 1;
    }
    if (const std::string refusal = teaching::PracticeRefusal(typed, choices); !refusal.empty()) {
        err << "zelmora-sqrt-cli: " << PrintedText(refusal, options) << "\n";
        return 1;
    }
    teaching::PracticeSession session = teaching::PracticeTyped(typed, choices);
    session.AskFullSteps(options.fullSteps);
    const teaching::PracticeGrid grid = teaching::PracticeGridTyped(typed, choices);
    say(teaching::PracticeOf(teaching::PracticeRadicandShown(typed, choices)) + "\r\n");
    AskUntilDone(session, in, say, [&] { return teaching::PracticeGridSoFar(session, grid); });
    return 0;
}

}  // namespace zelmora::cli

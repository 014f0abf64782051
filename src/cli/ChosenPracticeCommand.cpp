// --practice with --root-places or a school --layout: the typed digits worked exactly, and the
// grid printed again each time an answer makes it grow.
#include <istream>
#include <ostream>
#include <random>
#include <string>

#include "cli/Commands.h"
#include "cli/PracticeCommand.h"
#include "cli/PrintedText.h"
#include "engine/ConfigLines.h"
#include "teaching/ChosenPractice.h"
#include "teaching/TeachingTexts.h"

namespace zelmora::cli {
namespace {

std::string typedRadicand(const Options& options) {
    if (options.radicands.empty()) return engine::PFormatNum(teaching::RandomPracticeRadicand(std::random_device{}()));
    return ProgramText(options.radicands.front(), options.encoding);
}

}  // namespace

int RunChosenPractice(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    const auto say = [&](const std::string& cp1252) { out << PrintedText(cp1252, options); };
    const auto sayLine = [&](const std::string& cp1252) {
        say(cp1252 + "\r\n");
        out.flush();
    };
    const std::string typed = typedRadicand(options);
    const teaching::RevealChoices choices{options.rootPlaces, options.layout};
    if (engine::PCFormatNum(typed) < 0) {
        err << "zelmora-sqrt-cli: " << PrintedText(teaching::PracticeNegative(), options) << "\n";
        return 1;
    }
    teaching::PracticeSession session = teaching::PracticeTyped(typed, choices);
    const teaching::Reveal grid = choices.layout == engine::WorksheetLayout::Zelmora
                                      ? teaching::Reveal{}
                                      : teaching::RevealTyped(typed, false, choices);
    sayLine(teaching::PracticeOf(teaching::PracticeRadicandShown(typed, choices)));
    std::string shownGrid, answer;
    while (!session.Finished()) {
        const std::string soFar = teaching::PracticeGridSoFar(session, grid);
        if (soFar != shownGrid) say(soFar);
        shownGrid = soFar;
        sayLine(session.Question());
        if (!std::getline(in, answer)) break;
        sayLine(session.Answer(answer).message);
    }
    if (session.Finished()) {
        sayLine("");
        say(session.Worksheet());
    }
    sayLine("");
    sayLine(session.ScoreText());
    return 0;
}

}  // namespace zelmora::cli

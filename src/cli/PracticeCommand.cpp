#include "cli/PracticeCommand.h"

#include <istream>
#include <ostream>
#include <random>
#include <string>

#include "cli/Commands.h"
#include "engine/ConfigLines.h"
#include "i18n/Cp1252.h"
#include "teaching/PracticeSession.h"
#include "teaching/TeachingTexts.h"

namespace zelmora::cli {
namespace {

// CR LF as the worksheets write them, unless LF is asked for.
std::string inLineEnds(std::string text, const Options& options) {
    if (options.lineEnds != LineEnds::Lf) return text;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
}

double practiceRadicand(const Options& options) {
    if (options.radicands.empty()) return teaching::RandomPracticeRadicand(std::random_device{}());
    return engine::PCFormatNum(ProgramText(options.radicands.front(), options.encoding));
}

}  // namespace

int RunPractice(const Options& options, std::istream& in, std::ostream& out) {
    const auto say = [&](const std::string& cp1252) {
        const std::string text = inLineEnds(cp1252, options);
        out << (options.encoding == Encoding::Utf8 ? i18n::Utf8FromCp1252(text) : text);
    };
    const auto sayLine = [&](const std::string& cp1252) {
        say(cp1252 + "\r\n");
        out.flush();
    };
    const double radicand = practiceRadicand(options);
    if (radicand < 0) {
        sayLine(teaching::PracticeNegative());
        return 1;
    }
    teaching::PracticeSession session(radicand);
    sayLine(teaching::PracticeOf(engine::PFormatNum(radicand)));
    std::string answer;
    while (!session.Finished()) {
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

#include "teaching/ChosenPractice.h"

#include <algorithm>

#include "engine/ConfigLines.h"
#include "engine/ExactWorksheet.h"
#include "engine/GridRows.h"
#include "engine/SchoolExtraction.h"

namespace zelmora::teaching {
namespace {

engine::WorksheetOptions inLayout(engine::WorksheetLayout layout) {
    engine::WorksheetOptions options;
    options.layout = layout;
    return options;
}

// The reveal's stage that matches a question: the first digit is asked over the pairs alone,
// its square once the digit stands in the root, the remainder under the square; a later
// digit and its product over the number brought down, the remainder under the product.
std::size_t stageOf(const PracticeSession& session) {
    const std::size_t step = static_cast<std::size_t>(session.CurrentStep() - 1);
    const int asked = session.AskedPart();
    if (step == 0) return static_cast<std::size_t>(asked);
    const std::size_t bringDown = 3 + 4 * (step - 1);
    if (asked > 2) return bringDown - 1;  // bringing down and doubling: the grid before the pair comes down
    return asked == 2 ? bringDown + 3 : bringDown;
}

// A school grid writes the first pair as its first group ("2", not "02"); the questions and
// hints name it so.
ExplainedExtraction asLaidOut(ExplainedExtraction explained, const engine::Extraction& x,
                              engine::WorksheetLayout layout) {
    if (layout != engine::WorksheetLayout::Zelmora) explained.firstPair = engine::FirstGroup(x);
    return explained;
}

}  // namespace

// Tests whether root places were given, not their value: 0 places still counts as exact digits.
bool PlainChoices(const RevealChoices& choices) {
    return !choices.rootPlaces && choices.layout == engine::WorksheetLayout::Zelmora;
}

std::string PracticeRefusal(std::string_view radicandText, const RevealChoices& choices) {
    if (PlainChoices(choices)) return {};
    return engine::HeldRadicandRefusal(engine::ReadExactNumber(radicandText, engine::FormatInForce()));
}

PracticeSession PracticeTyped(std::string_view radicandText, const RevealChoices& choices) {
    const double value = std::max(0.0, engine::PCFormatNum(std::string(radicandText)));
    if (PlainChoices(choices)) return PracticeSession(value);
    const int places = *WorkedRootPlaces(choices);
    engine::ExactCalculation c = engine::CalculateExact(radicandText, places);
    if (c.radicand.negative) c = engine::CalculateExact("0", places);
    if (!choices.rootPlaces)
        return PracticeSession(
            asLaidOut(ExplainExact(c.extraction, {}, c.extraction.rootText), c.extraction, choices.layout),
            engine::ExactWorksheet(c, inLayout(choices.layout)));
    const std::string root = engine::ExactRootText(c, engine::FormatInForce());
    return PracticeSession(asLaidOut(ExplainExact(c.extraction, c.pairText, root), c.extraction, choices.layout),
                           engine::ExactWorksheet(c, inLayout(choices.layout)));
}

std::string PracticeRadicandShown(std::string_view radicandText, const RevealChoices& choices) {
    const engine::NumberFormat format = engine::FormatInForce();
    if (PlainChoices(choices)) return engine::PFormatNum(std::max(0.0, engine::PCFormatNum(std::string(radicandText))));
    if (!choices.rootPlaces) {
        const double value = engine::PCFormatNum(std::string(radicandText));
        return value < 0 ? engine::PFormatNum(0.0) : engine::SchoolRadicandShown(radicandText);
    }
    engine::ExactNumber number = engine::ReadExactNumber(radicandText, format);
    if (number.negative) number = engine::ReadExactNumber("0", format);
    return engine::WriteExactNumber(number, format);
}

std::string PracticeGridSoFar(const PracticeSession& session, const PracticeGrid& grid) {
    if (grid.StageCount() == 0) return {};
    return grid.StageText(session.Finished() ? grid.StageCount() - 1 : stageOf(session));
}

std::string PracticeGridSoFar(const PracticeSession& session, const Reveal& grid) {
    if (grid.stages.empty()) return {};
    if (session.Finished()) return grid.stages.back().worksheet;
    // The cap keeps the index valid for a shorter reveal, such as the single stage RevealTyped
    // gives a negative radicand with exact digits.
    return grid.stages[std::min(stageOf(session), grid.stages.size() - 1)].worksheet;
}

}  // namespace zelmora::teaching

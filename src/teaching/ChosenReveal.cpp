/*
 * Produces the stages of a square root worksheet by hiding parts of the finished text, not by
 * laying out each stage anew. forEachGridStage walks the extraction and says how many rows and
 * root digits each stage shows; GridStages cuts the worksheet to that view. RevealGrid renders all
 * stages at once with their rules, whereas PracticeGrid keeps the views and renders one on
 * request, so both go through the same sequence. RevealTyped and PracticeGridTyped read the
 * radicand, choose between its value and its exact digits, and deal with negative input before any
 * grid is cut.
 */
#include "teaching/ChosenReveal.h"

#include <algorithm>

#include "base/TextLines.h"
#include "engine/ConfigLines.h"
#include "engine/ExactWorksheet.h"
#include "engine/GridRows.h"
#include "engine/RaizQuadrada.h"
#include "engine/SchoolExtraction.h"
#include "teaching/TeachingTexts.h"
#include "teaching/TrialNotes.h"

namespace zelmora::teaching {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string rightTrimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The first `digits` root digits of a root written among blanks; the decimal symbol stays only
// once a decimal digit follows it.
std::string rootPrefix(const std::string& text, int digits) {
    // Hidden digits become blanks instead of being removed, so the digits still shown keep their
    // columns. With "1,41" and one digit, "1," is left after trimming and the symbol is then
    // dropped, giving "1"; with two digits the result is "1,4".
    std::string shown = text;
    for (char& c : shown) {
        if (!isDigit(c)) continue;
        if (digits > 0)
            --digits;
        else
            c = ' ';
    }
    shown = rightTrimmed(shown);
    // A bar at the end belongs to the grid's frame and is not taken for a decimal symbol.
    if (!shown.empty() && !isDigit(shown.back()) && shown.back() != '|')
        shown = rightTrimmed(shown.substr(0, shown.size() - 1));
    return shown;
}

}  // namespace

// Holds a finished worksheet split into its grid rows and its last line, and renders any stage
// from them. Rendering works on copies of the rows, so stages can be asked for in any order.
class GridStages {
public:
    GridStages(engine::WorksheetLayout layout, const std::string& worksheet)
        : box_(layout == engine::WorksheetLayout::Box) {
        const base::Lines lines = base::SplitLines(worksheet);
        // The grid ends at the first empty line; without one, every line counts as grid.
        const auto empty = std::find(lines.begin(), lines.end(), std::string());
        grid_.assign(lines.begin(), empty);
        if (!lines.empty()) identity_ = lines.back();
        rootRow_ = box_ ? 1 : 0;
        // The bar's column is read from the third row. A shorter grid leaves it unset, and hasNote
        // then finds no notes at all.
        if (grid_.size() > 2) bar_ = grid_[2].find('|');
    }

    std::size_t Rows() const { return grid_.size(); }

    std::string Text(const GridView& view) const {
        std::string text;
        int note = 0;
        // In the box the first root digit has no note of its own, so two digits show one note; in
        // the division each digit has its divisor. With no digits the box's limit is -1, which
        // also hides every note.
        const int notesShown = box_ ? view.rootDigits - 1 : view.rootDigits;
        for (std::size_t row = 0; row < std::min(view.rows, grid_.size()); ++row) {
            std::string line = grid_[row];
            // The root row is handled first and never counted as a note. The counter moves only on
            // rows that have a note, so it numbers the notes and not the rows.
            if (row == rootRow_)
                line = rootLine(line, view.rootDigits);
            else if (hasNote(row, line) && note++ >= notesShown)
                line = withoutNote(line);
            text += rightTrimmed(line) + "\r\n";
        }
        return text;
    }

    // The whole grid with the identity under it.
    std::string WithIdentity() const { return Text({grid_.size(), 1 << 20}) + "\r\n" + identity_ + "\r\n"; }

    std::string Shown(const GridView& view, const std::string& worksheet) const {
        switch (view.shown) {
            case GridView::Shown::Rows: return Text(view);
            case GridView::Shown::WithIdentity: return WithIdentity();
            case GridView::Shown::Whole: break;
        }
        // The whole worksheet is returned as it came, including whatever stands between the grid
        // and the last line.
        return worksheet;
    }

private:
    std::string rootLine(const std::string& line, int digits) const {
        if (!box_) return rootPrefix(line, digits);
        // In the box only the part right of the bar is the root; digits left of it must not be
        // counted or blanked.
        const auto bar = line.find('|');
        if (bar == std::string::npos) return line;
        return line.substr(0, bar + 1) + rootPrefix(line.substr(bar + 1), digits);
    }
    // The box writes a step's note right of the bar from row 3 on, the division its divisors
    // left of the bar from row 2 on.
    bool hasNote(std::size_t row, const std::string& line) const {
        if (bar_ == std::string::npos || line.size() <= bar_ || line[bar_] != '|') return false;
        if (box_) return row >= 3 && line.find_first_not_of(' ', bar_ + 1) != std::string::npos;
        // When the first character that is not blank is the bar itself, there is no divisor on the
        // row.
        return row >= 2 && line.find_first_not_of(' ') < bar_;
    }
    std::string withoutNote(const std::string& line) const {
        if (box_) return line.substr(0, bar_ + 1);
        // The divisor is replaced by as many blanks, so the bar and all that follows stay in their
        // columns.
        return std::string(bar_, ' ') + line.substr(bar_);
    }

    bool box_;
    base::Lines grid_;
    std::string identity_;
    std::size_t rootRow_ = 0;
    std::size_t bar_ = std::string::npos;
};

namespace {

// The stages of a grid in order: add(rule, view) for each, rule a function that gives the
// stage's rule sentence, so that a practice, which shows no rules, never makes them.
template <class Add>
void forEachGridStage(engine::WorksheetLayout layout, const engine::Extraction& x, Add&& add) {
    const bool box = layout == engine::WorksheetLayout::Box;
    // Rows the first number and the first subtraction take, and what each subtraction adds.
    GridView view{box ? 2u : 3u, 0};
    const std::size_t subtractionRows = box ? 1 : 2;
    add([] { return RuleWritePairs(); }, view);
    view.rootDigits = 1;
    add([&] { return RuleFirstDigit(engine::FirstGroup(x), x.firstDigit); }, view);
    // The row under a subtraction normally appears when the next pair comes down. After the last
    // subtraction no pair follows, so that row is added at once. With two later digits the box
    // goes through 2, 3, 4, 5, 6 and 8 rows, the division through 3, 5, 6, 8, 9 and 12.
    view.rows += subtractionRows + (x.steps.empty() ? 1 : 0);
    add([&] { return RuleSubtractSquare(x.firstDigit, x.firstRemainder); }, view);
    // Each later digit adds exactly four stages after the first three, so digit i starts at stage
    // 3 + 4 * i. stageOf in ChosenPractice counts on this; a stage added or moved here must be
    // matched there.
    for (std::size_t i = 0; i < x.steps.size(); ++i) {
        const engine::ExtractionStep& step = x.steps[i];
        view.rows += 1;
        // The view is changed in place and the rule captures by reference, so add must render or
        // copy the view, and call the rule, before it returns.
        add([&] { return RuleBringDown(ExplainStep(step)); }, view);
        // Doubling the root writes nothing in the grid, so this stage differs from the previous
        // one only in its rule.
        add([&] { return RuleDoubleRoot(ExplainStep(step)); }, view);
        ++view.rootDigits;
        add([&] { return RuleTryDigit(ExplainStep(step)); }, view);
        view.rows += subtractionRows + (i + 1 == x.steps.size() ? 1 : 0);
        add([&] { return RuleSubtractProduct(ExplainStep(step)); }, view);
    }
    add([] { return RuleProof(); }, GridView{0, 0, GridView::Shown::WithIdentity});
    // The first remainder is a number but the later ones are digit text, hence the two forms of
    // the test for zero.
    const bool exact = x.steps.empty() ? x.firstRemainder == 0 : x.steps.back().remainder == "0";
    add([exact] { return RuleResult(exact); }, GridView{0, 0, GridView::Shown::Whole});
}

engine::WorksheetOptions optionsFor(bool showTrials, engine::WorksheetLayout layout) {
    engine::WorksheetOptions options = WorksheetOptionsWithTrials(showTrials);
    options.layout = layout;
    return options;
}

}  // namespace

ExplainedExtraction ExplainExact(const engine::Extraction& x, std::string pairText, std::string rootText) {
    ExplainedExtraction e;
    e.pairText = std::move(pairText);
    e.firstPair = x.firstPair;
    e.firstDigit = x.firstDigit;
    e.firstRemainder = x.firstRemainder;
    e.rootText = std::move(rootText);
    for (const engine::ExtractionStep& step : x.steps) e.steps.push_back(ExplainStep(step));
    return e;
}

Reveal RevealGrid(engine::WorksheetLayout layout, const std::string& worksheet, const engine::Extraction& x) {
    const GridStages grid(layout, worksheet);
    Reveal reveal;
    // The first root digit is not among the steps, so two steps make three digits.
    reveal.digitSteps = static_cast<int>(x.steps.size()) + 1;
    forEachGridStage(layout, x, [&](const auto& rule, const GridView& view) {
        reveal.stages.push_back({rule(), grid.Shown(view, worksheet)});
    });
    return reveal;
}

// Members are initialised in the order the class declares them. grid_ must be declared before
// worksheet_, or GridStages would be built from a string already moved away.
PracticeGrid::PracticeGrid(engine::WorksheetLayout layout, std::string worksheet, const engine::Extraction& x)
    : grid_(std::make_shared<const GridStages>(layout, worksheet)), worksheet_(std::move(worksheet)) {
    forEachGridStage(layout, x, [&](const auto&, const GridView& view) { views_.push_back(view); });
}

std::string PracticeGrid::StageText(std::size_t stage) const {
    // A grid made for the program's own layout or for a negative radicand has no views and gives
    // an empty text; a stage past the end gives the last one.
    if (views_.empty()) return {};
    return grid_->Shown(views_[std::min(stage, views_.size() - 1)], worksheet_);
}

PracticeGrid PracticeGridTyped(std::string_view radicandText, const RevealChoices& choices) {
    if (choices.layout == engine::WorksheetLayout::Zelmora) return {};
    const engine::WorksheetOptions options = optionsFor(false, choices.layout);
    if (!choices.rootPlaces) {
        const double value = engine::PCFormatNum(std::string(radicandText));
        if (value < 0) return {};
        // Worksheet and extraction must come from the same value: the views count rows from the
        // extraction and are applied to the worksheet's text.
        return PracticeGrid(choices.layout, engine::RaizQuadrada(value, options),
                            engine::SchoolRadicandInForce(value).extraction);
    }
    const engine::ExactCalculation c = engine::CalculateExact(radicandText, *choices.rootPlaces);
    if (c.radicand.negative) return {};
    return PracticeGrid(choices.layout, engine::ExactWorksheet(c, options), c.extraction);
}

Reveal RevealTyped(std::string_view radicandText, bool showTrials, const RevealChoices& choices) {
    const bool grid = choices.layout != engine::WorksheetLayout::Zelmora;
    if (!choices.rootPlaces) {
        const double value = engine::PCFormatNum(std::string(radicandText));
        // The program's own layout and negative values go to RevealCalculation, so only a value of
        // zero or more reaches the grid.
        if (!grid || value < 0) return RevealCalculation(value, showTrials);
        const engine::SchoolRadicand school = engine::SchoolRadicandInForce(value);
        return RevealGrid(choices.layout, engine::RaizQuadrada(value, optionsFor(showTrials, choices.layout)),
                          school.extraction);
    }
    const engine::NumberFormat format = engine::FormatInForce();
    const engine::ExactNumber radicand = engine::ReadExactNumber(radicandText, format);
    // The length is checked before anything is calculated, so a radicand with too many digits
    // costs no work and gives a single stage with the refusal as both rule and worksheet.
    if (std::string refusal = engine::HeldRadicandRefusal(radicand); !refusal.empty()) {
        Reveal reveal;
        reveal.stages.push_back({refusal, refusal});
        return reveal;
    }
    const engine::ExactCalculation c = engine::CalculateExact(radicand, *choices.rootPlaces, format);
    const std::string worksheet = engine::ExactWorksheet(c, optionsFor(showTrials, choices.layout));
    // A negative radicand has no digits to reveal, so its worksheet is shown whole in one stage.
    if (c.radicand.negative) {
        Reveal reveal;
        reveal.stages.push_back({PracticeNegative(), worksheet});
        return reveal;
    }
    if (grid) return RevealGrid(choices.layout, worksheet, c.extraction);
    const std::string root = engine::ExactRootText(c, engine::FormatInForce());
    return RevealWorksheet(worksheet, ExplainExact(c.extraction, c.pairText, root), showTrials,
                           c.finalRemainder == "0");
}

}  // namespace zelmora::teaching

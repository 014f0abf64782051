#include "teaching/StepReveal.h"

#include <cmath>
#include <limits>

#include "base/TextLines.h"
#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"
#include "teaching/StepTrials.h"
#include "teaching/TeachingTexts.h"
#include "teaching/TrialNotes.h"

namespace zelmora::teaching {
namespace {

// Worksheet lines per part: the head and its rule, and the proof with its blank lines. The
// rest is revealed line by line, or half a line: a row's left part (the column work) and its
// right part (the note) are explained by different rules.
constexpr std::size_t HeadLines = 2;
constexpr std::size_t ProofLines = 4;
constexpr char Column = '|';

struct Shown {
    bool left = false;
    bool right = false;
};

// Builds the stages from the whole worksheet's lines, the head line showing the root digits
// found so far instead of the finished root.
class StageBuilder {
public:
    StageBuilder(const base::Lines& lines, const ExplainedExtraction& x) : lines_(lines), x_(x), shown_(lines.size()) {}

    // The step being worked begins at the next line.
    void startStep() { stepFrom_ = next_; }
    // The next lines in full.
    void whole(std::size_t count) {
        for (std::size_t i = 0; i < count && next_ < lines_.size(); ++i) shown_[next_++] = {true, true};
    }
    // The notes of the next lines; their left parts wait for their own rule.
    void rightOf(std::size_t count) {
        for (std::size_t i = 0; i < count && next_ + i < lines_.size(); ++i) shown_[next_ + i].right = true;
    }
    // The left part of the next lines, their notes already shown or empty.
    void leftOf(std::size_t count) {
        for (std::size_t i = 0; i < count && next_ < lines_.size(); ++i) shown_[next_++] = {true, true};
    }

    void add(std::string rule, int rootDigits) {
        std::string text = " " + x_.pairText + " | " + rootPrefix(rootDigits) + "\r\n";
        for (std::size_t i = 1; i < lines_.size() && (shown_[i].left || shown_[i].right); ++i) {
            text += partly(lines_[i], shown_[i]) + "\r\n";
        }
        stages_.push_back({std::move(rule), std::move(text), stepFrom_});
    }
    void addWhole(std::string rule, const std::string& worksheet) {
        stages_.push_back({std::move(rule), worksheet, stepFrom_});
    }
    std::vector<RevealStage> take() { return std::move(stages_); }

private:
    // A row with its hidden part blank: dots for the column work, nothing for the note.
    static std::string partly(const std::string& line, Shown shown) {
        const auto bar = line.find(Column);
        if (bar == std::string::npos || (shown.left && shown.right)) return line;
        if (!shown.left) return std::string(bar, '.') + line.substr(bar);
        return line.substr(0, bar + 1) + (bar + 1 < line.size() ? " " : "");
    }

    // The root's first digits, with the decimal symbol once a decimal digit is among them.
    std::string rootPrefix(int digits) const {
        std::string prefix;
        for (char c : x_.rootText) {
            const bool digit = c >= '0' && c <= '9';
            if (digit && digits == 0) break;
            if (digit) --digits;
            prefix += c;
        }
        while (!prefix.empty() && (prefix.back() < '0' || prefix.back() > '9')) prefix.pop_back();
        return prefix;
    }

    const base::Lines& lines_;
    const ExplainedExtraction& x_;
    std::vector<Shown> shown_;
    std::size_t next_ = 0;
    std::size_t stepFrom_ = 0;
    std::vector<RevealStage> stages_;
};

// As the worksheet decides it: the root's square, in the number format, is the radicand's.
bool rootIsExact(double radicand, const ExplainedExtraction& x) {
    if (std::isnan(radicand)) radicand = 0.0;
    if (std::isinf(radicand)) radicand = std::numeric_limits<double>::max();
    const double root = engine::PCFormatNum(x.rootText);
    return engine::PFormatNum(root * root) == engine::PFormatNum(radicand);
}

void addDigitStep(StageBuilder& stages, const ExplainedStep& step, bool showTrials, int& digits) {
    const std::size_t notes = showTrials ? step.trials.size() : 0;
    stages.startStep();
    stages.whole(2);  // the separator and the number brought down
    stages.add(RuleBringDown(step), digits);
    stages.whole(1);
    stages.add(RuleDoubleRoot(step), digits);
    // The multiplication's note, then the trials on the rows below it.
    stages.rightOf(1 + notes);
    stages.add(RuleTryDigit(step), ++digits);
    stages.leftOf(1);
    stages.whole(2);
    stages.whole(notes > 2 ? notes - 2 : 0);
    stages.add(RuleSubtractProduct(step), digits);
}

}  // namespace

Reveal RevealCalculation(double radicand, bool showTrials) {
    const std::string worksheet = engine::RaizQuadrada(radicand, WorksheetOptionsWithTrials(showTrials));
    Reveal reveal;
    if (radicand < 0) {
        reveal.stages.push_back({PracticeNegative(), worksheet});
        return reveal;
    }
    const ExplainedExtraction x = ExplainRadicand(radicand);
    return RevealWorksheet(worksheet, x, showTrials, rootIsExact(radicand, x));
}

Reveal RevealWorksheet(const std::string& worksheet, const ExplainedExtraction& x, bool showTrials, bool exact) {
    Reveal reveal;
    reveal.digitSteps = static_cast<int>(x.steps.size()) + 1;
    const base::Lines lines = base::SplitLines(worksheet);
    StageBuilder stages(lines, x);
    stages.whole(HeadLines);
    stages.add(RuleWritePairs(), 0);
    stages.startStep();
    stages.whole(1);  // the first pair
    stages.rightOf(1);
    stages.add(RuleFirstDigit(x.firstPair, x.firstDigit), 1);
    stages.leftOf(1);
    stages.whole(2);
    stages.add(RuleSubtractSquare(x.firstDigit, x.firstRemainder), 1);
    int digits = 1;
    for (const ExplainedStep& step : x.steps) addDigitStep(stages, step, showTrials, digits);
    stages.startStep();
    stages.whole(ProofLines);
    stages.add(RuleProof(), digits);
    stages.addWhole(RuleResult(exact), worksheet);
    reveal.stages = stages.take();
    return reveal;
}

}  // namespace zelmora::teaching

#include "teaching/StepReveal.h"

#include <cmath>

#include "engine/RaizQuadrada.h"
#include "base/TextLines.h"
#include "teaching/StepTrials.h"
#include "teaching/TeachingTexts.h"
#include "teaching/TrialNotes.h"

namespace zelmora::teaching {
namespace {

// Worksheet lines per part: the head and its rule, the first pair with its subtraction, the
// five lines of a step before its extra trial lines, and the proof with its blank lines.
constexpr std::size_t HeadLines = 2;
constexpr std::size_t FirstPairLines = 2;
constexpr std::size_t FirstRemainderLines = 2;
constexpr std::size_t BringDownLines = 2;
constexpr std::size_t ProofLines = 4;

// Builds the stages from the whole worksheet's lines, the head line showing the root digits
// found so far instead of the finished root.
class StageBuilder {
public:
    StageBuilder(const base::Lines& lines, const ExplainedExtraction& x) : lines_(lines), x_(x) {}

    void add(std::string rule, std::size_t moreLines, int rootDigits) {
        shown_ += moreLines;
        std::string text = " " + x_.pairText + " | " + rootPrefix(rootDigits) + "\r\n";
        for (std::size_t i = 1; i < shown_ && i < lines_.size(); ++i) text += lines_[i] + "\r\n";
        stages_.push_back({std::move(rule), std::move(text)});
    }
    void addWhole(std::string rule, const std::string& worksheet) { stages_.push_back({std::move(rule), worksheet}); }
    std::vector<RevealStage> take() { return std::move(stages_); }

private:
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
    std::size_t shown_ = 0;
    std::vector<RevealStage> stages_;
};

}  // namespace

Reveal RevealCalculation(double radicand, bool showTrials) {
    const std::string worksheet = engine::RaizQuadrada(radicand, WorksheetOptionsWithTrials(showTrials));
    Reveal reveal;
    if (radicand < 0) {
        reveal.stages.push_back({PracticeNegative(), worksheet});
        return reveal;
    }
    return RevealWorksheet(worksheet, ExplainRadicand(radicand), showTrials);
}

Reveal RevealWorksheet(const std::string& worksheet, const ExplainedExtraction& x, bool showTrials) {
    Reveal reveal;
    reveal.digitSteps = static_cast<int>(x.steps.size()) + 1;
    const base::Lines lines = base::SplitLines(worksheet);
    StageBuilder stages(lines, x);
    stages.add(RuleWritePairs(), HeadLines, 0);
    stages.add(RuleFirstDigit(x.firstPair, x.firstDigit), FirstPairLines, 1);
    stages.add(RuleSubtractSquare(x.firstDigit, x.firstRemainder), FirstRemainderLines, 1);
    int digits = 1;
    for (const ExplainedStep& step : x.steps) {
        const std::size_t trialLines = showTrials ? step.trials.size() : 0;
        stages.add(RuleBringDown(step), BringDownLines, digits);
        stages.add(RuleDoubleRoot(step), 1, digits);
        stages.add(RuleTryDigit(step), 1, ++digits);
        stages.add(RuleSubtractProduct(step), 2 + (trialLines > 2 ? trialLines - 2 : 0), digits);
    }
    stages.add(RuleProof(), ProofLines, digits);
    stages.addWhole(RuleResult(), worksheet);
    reveal.stages = stages.take();
    return reveal;
}

}  // namespace zelmora::teaching

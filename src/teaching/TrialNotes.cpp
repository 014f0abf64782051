/*
 * Hands the worksheet a function that explains an engine step again and writes its trials as note
 * lines.
 */
#include "teaching/TrialNotes.h"

#include "teaching/StepTrials.h"
#include "teaching/TeachingTexts.h"

namespace zelmora::teaching {

std::vector<std::string> TrialNotes(const engine::ExtractionStep& step) {
    const ExplainedStep explained = ExplainStep(step);
    std::vector<std::string> lines;
    lines.reserve(explained.trials.size());
    // Exactly one line per trial: RevealWorksheet counts the trials to know how many worksheet
    // rows the notes take, so an extra line would shift its later stages.
    for (const Trial& trial : explained.trials) lines.push_back(TrialLine(trial, explained.broughtDown));
    return lines;
}

engine::WorksheetOptions WorksheetOptionsWithTrials(bool showTrials) {
    engine::WorksheetOptions options;
    if (showTrials) options.stepNotes = TrialNotes;
    return options;
}

}  // namespace zelmora::teaching

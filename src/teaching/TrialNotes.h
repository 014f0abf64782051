// The "Show the trials" addition to the worksheet: under each step's multiplication, the
// trials from the estimate down, the rejected ones with why and the one that fits.
#pragma once

#include <string>
#include <vector>

#include "engine/WorksheetOptions.h"

namespace zelmora::teaching {

// The trial lines of one step, in the language in force when called.
std::vector<std::string> TrialNotes(const engine::ExtractionStep& step);

// Plain worksheet options when off; the trial lines when on.
engine::WorksheetOptions WorksheetOptionsWithTrials(bool showTrials);

}  // namespace zelmora::teaching

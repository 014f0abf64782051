// Where a worksheet may break between pages: its steps begin at the dashed lines
// "----------|---------------------" that separate them.
#pragma once

#include <string_view>
#include <vector>

#include "base/TextLines.h"

namespace zelmora::pages {

bool IsStepSeparator(std::string_view line);

// The lines in groups that must stay on one page: what precedes the first separator (the
// radicand, the root and the first step), then every step from its separator on, its last
// group keeping what follows the steps (the proof and the result).
std::vector<base::Lines> StepGroups(const base::Lines& lines);

}  // namespace zelmora::pages

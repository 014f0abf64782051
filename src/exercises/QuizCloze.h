// The worksheet of an embedded-answers (Cloze) question: the grid of the layout chosen, each
// root digit, product and remainder a blank, the trial lines beside the grid left out (they
// would tell the digits) and the proof under it too.
#pragma once

#include <string>
#include <vector>

#include "base/TextLines.h"
#include "engine/Extraction.h"
#include "engine/WorksheetLayout.h"

namespace zelmora::exercises {

struct ClozePiece {
    std::string text;  // cp1252, or the blank's right answer when blank
    bool blank = false;
};

using ClozeLine = std::vector<ClozePiece>;

// The grid lines of `worksheet` (the extraction x in `layout`) with their blanks, in reading
// order: the root digits, then each pair's product and remainder. Empty when the worksheet's
// numbers are not where the layout writes them, so that no blank can hold a wrong answer.
std::vector<ClozeLine> ClozeWorksheet(const base::Lines& worksheet, const engine::Extraction& x,
                                      engine::WorksheetLayout layout);

}  // namespace zelmora::exercises

// Optional additions to the worksheet. With the defaults the worksheet is exactly the plain one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Extraction.h"
#include "engine/WorksheetLayout.h"

namespace zelmora::engine {

struct WorksheetOptions {
    // Lines for the right-hand column under a step's multiplication (cp1252, no line breaks);
    // they fill the step's free right-hand lines first, then lines of their own.
    std::function<std::vector<std::string>(const ExtractionStep&)> stepNotes;

    // Box and Division replace the worksheet by the school grid on the exact extraction.
    WorksheetLayout layout = WorksheetLayout::Zelmora;
};

}  // namespace zelmora::engine

// Step by step under the calculation options: the typed radicand's exact digits at the root
// places asked, and the school grids, revealed one row group per stage with the rule above.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Extraction.h"
#include "engine/WorksheetLayout.h"
#include "teaching/StepReveal.h"

namespace zelmora::teaching {

struct RevealChoices {
    std::optional<int> rootPlaces;  // the exact digits option, when on
    engine::WorksheetLayout layout = engine::WorksheetLayout::Zelmora;
};

// The radicand as the field holds it, in the number format and language in force. With
// neither option in use, the stages of RevealCalculation of its value.
Reveal RevealTyped(std::string_view radicandText, bool showTrials, const RevealChoices& choices);

// An exact or school extraction explained step by step; rootText as its worksheet writes it.
ExplainedExtraction ExplainExact(const engine::Extraction& x, std::string pairText, std::string rootText);

// The stages of a school worksheet (grid, trials, identity) whose extraction is x.
Reveal RevealGrid(engine::WorksheetLayout layout, const std::string& worksheet, const engine::Extraction& x);

}  // namespace zelmora::teaching

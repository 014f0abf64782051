// Step by step under the calculation options: the typed radicand's exact digits at the root
// places asked, and the school grids, revealed one row group per stage with the rule above.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Extraction.h"
#include "engine/WorksheetLayout.h"
#include "teaching/StepReveal.h"

namespace zelmora::teaching {

struct RevealChoices {
    std::optional<int> rootPlaces;  // the exact digits option, when on
    engine::WorksheetLayout layout = engine::WorksheetLayout::Zelmora;
};

// How far a school grid goes at a stage: its first rows, the root digits found and the notes
// that come with them (the box's "389 × 9 = 3501" lines, the division's divisors); or the whole
// grid with the identity under it; or the whole worksheet.
struct GridView {
    enum class Shown { Rows, WithIdentity, Whole };
    std::size_t rows = 0;
    int rootDigits = 0;
    Shown shown = Shown::Rows;
};

class GridStages;

// The stages of a school grid as a practice shows them, each made when it is asked for: the grid
// is held once, not once for every stage.
class PracticeGrid {
public:
    PracticeGrid() = default;  // no grid: the program's own layout
    PracticeGrid(engine::WorksheetLayout layout, std::string worksheet, const engine::Extraction& x);

    std::size_t StageCount() const { return views_.size(); }
    // The grid at a stage (the last one past the end); empty without stages.
    std::string StageText(std::size_t stage) const;

private:
    std::shared_ptr<const GridStages> grid_;
    std::string worksheet_;
    std::vector<GridView> views_;
};

// The root places of the exact digits the choices work: the option's places when it is on, else
// in a school layout the number format's, since the grids work every digit typed; nothing for
// the program's own layout, which reads a double.
std::optional<int> WorkedRootPlaces(const RevealChoices& choices);

// The grid of a practice of the radicand as the field holds it; none in the program's own
// layout or for a negative radicand.
PracticeGrid PracticeGridTyped(std::string_view radicandText, const RevealChoices& choices);

// The radicand as the field holds it, in the number format and language in force. With
// neither option in use, the stages of RevealCalculation of its value.
Reveal RevealTyped(std::string_view radicandText, bool showTrials, const RevealChoices& choices);

// An exact or school extraction explained step by step; rootText as its worksheet writes it.
ExplainedExtraction ExplainExact(const engine::Extraction& x, std::string pairText, std::string rootText);

// The stages of a school worksheet (grid, trials, identity) whose extraction is x.
Reveal RevealGrid(engine::WorksheetLayout layout, const std::string& worksheet, const engine::Extraction& x);

}  // namespace zelmora::teaching

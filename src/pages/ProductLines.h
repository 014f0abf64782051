// The lines beside a box grid that multiply ("27 × 7 = 189"): sentences of the key, set as text
// from their first cell on rather than one character per square.
#pragma once

#include <string>
#include <vector>

#include "engine/GridDrawing.h"

namespace zelmora::pages {

struct ProductLine {
    int row = 0;
    int column = 0;    // of its first character
    std::string text;  // cp1252, a blank where the grid leaves a cell empty
};

// Takes the cells of every row right of the box that holds a "×" out of the drawing and gives
// them back as lines; none for a grid without a box.
std::vector<ProductLine> TakeProductLines(engine::GridDrawing& drawing);

}  // namespace zelmora::pages

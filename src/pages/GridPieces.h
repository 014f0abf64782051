// A school grid drawn on the page: light squared paper, one character per square cell, and
// the bar, the radical sign, the box, the rules and the group marks as lines on the cell edges.
#pragma once

#include <QFont>

#include <vector>

#include "engine/GridDrawing.h"
#include "pages/PageFlow.h"

namespace zelmora::pages {

// The side of a cell: the font's line height, smaller when the grid would not fit the width.
qreal GridCellSide(const QPaintDevice& device, const engine::GridDrawing& drawing, const QFont& font, qreal width);

// One piece per row; a unit from each step's first row on, so a page breaks only between steps.
std::vector<Unit> DrawnGridUnits(const QPaintDevice& device, const engine::GridDrawing& drawing, const QFont& font,
                                 qreal width);

}  // namespace zelmora::pages

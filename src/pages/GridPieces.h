// A school grid drawn on the page: light squared paper, one character per square cell, and
// the bar, the radical sign, the box, the rules and the group marks as lines on the cell edges.
// The result pages, the answer keys and the pupils' squared-paper sheets all draw with these.
#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <vector>

#include "base/TextLines.h"
#include "engine/GridDrawing.h"
#include "pages/PageFlow.h"

namespace zelmora::pages {

// The side of a cell: the font's line height, smaller when the grid would not fit the width.
qreal GridCellSide(const QPaintDevice& device, const engine::GridDrawing& drawing, const QFont& font, qreal width);

// One piece per row; a unit from each step's first row on, so a page breaks only between steps.
std::vector<Unit> DrawnGridUnits(const QPaintDevice& device, const engine::GridDrawing& drawing, const QFont& font,
                                 qreal width);

// Appends the units of lines that hold no grid.
using TextUnits = std::function<void(std::vector<Unit>& units, const base::Lines& lines)>;

// The lines as units: every box or division grid among them drawn as DrawnGridUnits draws it,
// the runs of other lines handed to textUnits.
std::vector<Unit> UnitsWithDrawnGrids(const QPaintDevice& device, const base::Lines& lines, const QFont& font,
                                      qreal width, const TextUnits& textUnits);

// A pupil's exercise on squared paper of the given cell side and number of cells across: the
// label in the first row, the frame one cell in from the left below it, and a spare row under
// the frame's rows.
Piece SquaredPaperExercise(const QPaintDevice& device, const QString& label, const engine::GridDrawing& frame,
                           qreal side, int cellsAcross);

// The cells across and down a squared-paper exercise takes for the frame.
int SquaredPaperColumns(const engine::GridDrawing& frame);
int SquaredPaperRows(const engine::GridDrawing& frame);

}  // namespace zelmora::pages

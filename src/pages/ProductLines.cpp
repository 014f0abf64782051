/*
 * Moves the multiplication notes beside a box out of the drawing and returns them as text lines,
 * top row first. The rows are found and their cells copied before anything is erased from the
 * drawing.
 */
#include "pages/ProductLines.h"

#include <algorithm>
#include <map>
#include <optional>

namespace zelmora::pages {
namespace {

constexpr char Times = '\xD7';

// The column where the box's upright stands: the cells right of it are the notes.
std::optional<double> boxUpright(const engine::GridDrawing& drawing) {
    std::optional<double> upright;
    // The leftmost vertical box stroke counts when there are several.
    for (const engine::GridSegment& s : drawing.segments)
        if (s.stroke == engine::GridStroke::Box && s.x1 == s.x2) upright = std::min(upright.value_or(s.x1), s.x1);
    return upright;
}

}  // namespace

std::vector<ProductLine> TakeProductLines(engine::GridDrawing& drawing) {
    const std::optional<double> upright = boxUpright(drawing);
    if (!upright) return {};
    const auto beside = [&](const engine::GridCell& cell) { return cell.column >= *upright; };
    std::map<int, std::vector<engine::GridCell>> rows;
    // Naming the row creates its empty entry; a separate pass is needed because cells before the
    // sign may come earlier in the list.
    for (const engine::GridCell& cell : drawing.cells)
        if (beside(cell) && cell.c == Times) rows[cell.row];
    for (const engine::GridCell& cell : drawing.cells)
        if (beside(cell) && rows.count(cell.row) != 0) rows[cell.row].push_back(cell);
    std::vector<ProductLine> lines;
    for (auto& [row, cells] : rows) {
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.column < b.column; });
        ProductLine line{row, cells.front().column, {}};
        for (const engine::GridCell& cell : cells) {
            // Pads skipped columns with blanks: cells at columns 5, 6 and 8 holding 2, 7 and ×
            // give "27 ×".
            line.text.resize(static_cast<std::size_t>(cell.column - line.column), ' ');
            line.text += cell.c;
        }
        lines.push_back(std::move(line));
    }
    std::erase_if(drawing.cells, [&](const engine::GridCell& cell) { return beside(cell) && rows.count(cell.row); });
    return lines;
}

}  // namespace zelmora::pages

/*
 * Collects the rows of a text grid, with notes on which characters are strokes and which columns
 * merely separate groups, then gives the grid either as text or as a drawing. Positions are
 * recorded in text columns, and drawing() converts them once all the separators are known, so a
 * stroke may be added before or after the separators that shift it. Rows have to be added before
 * separator(), which looks up their character to choose the mark. EmptyFrame() filters a finished
 * drawing down to its frame cells and segments.
 */
#include "engine/GridDrawing.h"

#include <algorithm>
#include <iterator>

namespace zelmora::engine {
namespace {

// Where the digits' baseline lies, up from the cell's bottom edge.
constexpr double BaselineAbove = 0.22;

}  // namespace

// Positions outside the stored text read as blanks, so rows may be shorter than the grid is wide.
char GridSketch::at(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0) return ' ';
    const std::string& text = rows_[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < text.size() ? text[static_cast<std::size_t>(column)] : ' ';
}

void GridSketch::drawnRun(int row, int first, int last) {
    for (int column = first; column <= last; ++column) drawn(row, column);
}

void GridSketch::frameRun(int row, int first, int last) {
    for (int column = first; column <= last; ++column) frame_.insert({row, column});
}

// A point sits on the baseline and a comma hangs below it, so a space between pairs is marked
// at the top of the edge, where neither can be read into it.
void GridSketch::separator(int row, int column, bool decimal) {
    gap(row, column);
    const double y = row + 1;
    const char c = at(row, column);
    if (decimal && c == '.')
        stroke(column, y - BaselineAbove, column, y - BaselineAbove, GridStroke::DecimalPoint);
    else if (decimal)
        stroke(column, y - 0.2, column - 0.15, y + 0.15, GridStroke::DecimalMark);
    else if (c == ' ')
        stroke(column, row, column, row + 0.25, GridStroke::GroupMark);
    else
        stroke(column, y - 0.25, column, y, GridStroke::GroupMark);
    // stroke() sets the flag by kind and leaves it false for group and decimal marks, so it is
    // replaced here by whether frameRun() covered this position.
    segments_.back().frame = frame_.count({row, column}) != 0;
}

void GridSketch::gap(int row, int column) {
    // The set keeps a column once however many rows report it, and the column disappears from all
    // rows, not just this one.
    separators_.insert(column);
    drawn(row, column);
}

// The outline is the exercise's; the rules under the products are working.
void GridSketch::stroke(double x1, double y1, double x2, double y2, GridStroke stroke) {
    const bool outline = stroke == GridStroke::Bar || stroke == GridStroke::Radical || stroke == GridStroke::Box;
    segments_.push_back({x1, y1, x2, y2, stroke, outline});
}

std::string GridSketch::text() const {
    std::string text;
    for (const std::string& row : rows_) text += row + "\r\n";
    return text;
}

// Counts the separators strictly left of x. With separators at 3 and 6, x = 3 stays 3, so a mark
// lands on the edge between its neighbours, while x = 7 becomes 5. The small tolerance keeps
// rounding noise from counting a separator at x itself.
double GridSketch::mappedX(double x) const {
    const auto before = std::count_if(separators_.begin(), separators_.end(), [x](int s) { return s < x - 1e-9; });
    return x - static_cast<double>(before);
}

// With separators at 3 and 6, column 4 becomes 3 and column 7 becomes 5. A separator column loses
// one more, so column 3 becomes 2.
int GridSketch::mappedColumn(int column) const {
    const auto before = std::count_if(separators_.begin(), separators_.end(), [column](int s) { return s < column; });
    return column - static_cast<int>(before) - (separators_.count(column) != 0 ? 1 : 0);
}

GridDrawing GridSketch::drawing() const {
    GridDrawing drawing;
    drawing.rows = rowCount();
    drawing.stepStarts = stepStarts_;
    for (int row = 0; row < rowCount(); ++row) {
        const std::string& text = rows_[static_cast<std::size_t>(row)];
        for (int column = 0; column < static_cast<int>(text.size()); ++column) {
            const char c = text[static_cast<std::size_t>(column)];
            if (c == ' ' || drawn_.count({row, column}) != 0) continue;
            // A character in separator column 0 would map to -1, hence the lower bound.
            drawing.cells.push_back({row, std::max(mappedColumn(column), 0), c, frame_.count({row, column}) != 0});
            drawing.columns = std::max(drawing.columns, drawing.cells.back().column + 1);
        }
    }
    // Each segment is a copy, so segments_ stays in text columns and drawing() can be called
    // again.
    for (GridSegment segment : segments_) {
        segment.x1 = mappedX(segment.x1);
        segment.x2 = mappedX(segment.x2);
        // Adding 0.999 before the cast rounds up: an end at 4.15 needs 5 columns, one at 4 needs
        // 4.
        drawing.columns = std::max(drawing.columns, static_cast<int>(std::max(segment.x1, segment.x2) + 0.999));
        drawing.segments.push_back(segment);
    }
    return drawing;
}

GridDrawing EmptyFrame(const GridDrawing& drawing) {
    GridDrawing frame;
    frame.rows = drawing.rows;
    frame.columns = drawing.columns;
    frame.stepStarts = drawing.stepStarts;
    std::copy_if(drawing.cells.begin(), drawing.cells.end(), std::back_inserter(frame.cells),
                 [](const GridCell& cell) { return cell.frame; });
    std::copy_if(drawing.segments.begin(), drawing.segments.end(), std::back_inserter(frame.segments),
                 [](const GridSegment& segment) { return segment.frame; });
    return frame;
}

}  // namespace zelmora::engine

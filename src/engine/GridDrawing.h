// A school grid as paper shows it: one character per square cell and the strokes (the bar,
// the radical sign, the box, the subtraction rules, the marks between groups) on the cell
// edges, in cell units. The grid functions write the text and this drawing from the same rows.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/TextLines.h"

namespace zelmora::engine {

// DecimalMark is the comma's tick at the cell corner; DecimalPoint is a dot on the baseline
// between two cells (x1 = x2, y1 = y2), where English-writing schools put the point.
enum class GridStroke { Bar, Radical, Box, Rule, GroupMark, DecimalMark, DecimalPoint };

// From (x1, y1) to (x2, y2); x counts cells from the left edge, y rows from the top edge.
struct GridSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    GridStroke stroke = GridStroke::Rule;
    bool frame = false;  // set before the working starts (see EmptyFrame)
};

struct GridCell {
    int row = 0;
    int column = 0;
    char c = ' ';
    bool frame = false;  // set before the working starts (see EmptyFrame)
};

struct GridDrawing {
    int rows = 0;
    int columns = 0;
    std::vector<GridCell> cells;
    std::vector<GridSegment> segments;
    std::vector<int> stepStarts;  // rows where a step begins; a page may break only there
};

// The rows of a grid's text together with what paper draws instead of typing. Separator
// columns vanish from the drawing, so the digits of a number stand in adjacent cells; what the
// text puts in a separator column (a minus sign) moves into the cell on its left.
class GridSketch {
public:
    void addRow(const std::string& text) { rows_.push_back(text); }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // The character at (row, column) is drawn as a stroke, not typed.
    void drawn(int row, int column) { drawn_.insert({row, column}); }
    void drawnRun(int row, int first, int last);
    // The characters from first to last of the row are the exercise as set (the radicand), as
    // are the marks between its groups; call before separator().
    void frameRun(int row, int first, int last);
    // A column between groups; its character on the given row becomes a mark at the cell corner,
    // or the dot of a decimal point.
    void separator(int row, int column, bool decimal);
    // A column between groups that something else already marks: it vanishes without a mark.
    void gap(int row, int column);
    void stroke(double x1, double y1, double x2, double y2, GridStroke stroke);
    void stepStartsAt(int row) { stepStarts_.push_back(row); }

    // Rows joined by CR LF, each ending with one.
    std::string text() const;
    GridDrawing drawing() const;

private:
    char at(int row, int column) const;
    double mappedX(double x) const;
    int mappedColumn(int column) const;

    std::vector<std::string> rows_;
    std::set<std::pair<int, int>> drawn_;
    std::set<std::pair<int, int>> frame_;
    std::set<int> separators_;
    std::vector<GridSegment> segments_;
    std::vector<int> stepStarts_;
};

// The grid as a pupil's sheet sets it: the radicand's digits and group marks, the radical sign,
// the bar and the box or the division bracket, on the key's rows and columns so that the working
// fits where the key writes it; no root digit, step, product or rule.
GridDrawing EmptyFrame(const GridDrawing& drawing);

// The drawing of the Box or Division grid that starts at lines[first], if those lines are one
// exactly as the grid functions write it; lineCount receives the number of its lines.
std::optional<GridDrawing> DrawnGridAt(const base::Lines& lines, std::size_t first, std::size_t& lineCount);

// Lines as paper sets them: the runs of text between the grids, each grid drawn. Text and grid
// alternate, starting and ending with text; a run between two grids or at either end may be
// empty.
struct LinesAndGrids {
    std::vector<base::Lines> texts;
    std::vector<GridDrawing> grids;  // grids[i] stands after texts[i]
};
LinesAndGrids SplitAtDrawnGrids(const base::Lines& lines);

}  // namespace zelmora::engine

/*
 * Turns worksheet lines into positioned labels, lines and dots in pixels. MarksOf takes the cell
 * measures from GeometryOf, splits the lines at their drawn grids and lets one Layout place text
 * and grids alternately, each piece starting where the previous one ended. A worksheet with a grid
 * then gets its width and height recomputed from what was placed.
 */
#include "pictures/PictureMarks.h"

#include <algorithm>
#include <cmath>

#include "engine/GridDrawing.h"

namespace zelmora::pictures {
namespace {

// In cell sides, near the printed grid's proportions.
constexpr double StrokePerSide = 0.06;
constexpr double PaperPerSide = 0.02;
constexpr double PointPerSide = 0.07;

// The pieces are laid from the top margin down, text rows and grid rows alike as tall as a line.
class Layout {
public:
    // Keeps a reference, so the geometry must outlive the layout. MarksOf may still set width and
    // height later, as the layout reads neither.
    explicit Layout(const PictureGeometry& g) : g_(g), top_(g.margin) {}

    void text(PictureMarks& marks, const base::Lines& lines) {
        for (const std::string& line : lines) {
            // An empty line gets a label too and keeps its row. baseline() depends on top_, so the
            // label is placed before top_ moves on.
            marks.labels.push_back({g_.margin, baseline(), line, false});
            top_ += g_.lineHeight;
        }
    }

    void grid(PictureMarks& marks, const engine::GridDrawing& drawing) {
        const double side = g_.lineHeight;
        const double right = g_.margin + drawing.columns * side, bottom = top_ + drawing.rows * side;
        // Inclusive, as n rows are bounded by n + 1 rules; the same holds for the columns.
        for (int row = 0; row <= drawing.rows; ++row)
            marks.lines.push_back({g_.margin, top_ + row * side, right, top_ + row * side, true});
        for (int column = 0; column <= drawing.columns; ++column)
            marks.lines.push_back({g_.margin + column * side, top_, g_.margin + column * side, bottom, true});
        for (const engine::GridSegment& s : drawing.segments) {
            if (s.stroke == engine::GridStroke::DecimalPoint) {
                const double radius = side * PointPerSide;
                // The point's own height inside the row is dropped: it rests on the baseline of
                // the row it falls in, its centre one radius above.
                const int row = static_cast<int>(std::floor(s.y1));
                marks.dots.push_back({x(s.x1), rowBaseline(row) - radius, radius});
                continue;
            }
            marks.lines.push_back({x(s.x1), top_ + s.y1 * side, x(s.x2), top_ + s.y2 * side, false});
        }
        for (const engine::GridCell& cell : drawing.cells)
            marks.labels.push_back({x(cell.column + 0.5), rowBaseline(cell.row), std::string(1, cell.c), true});
        // Moved only now, because every mark of the grid is placed relative to its top edge.
        top_ = bottom;
    }

    double bottom() const { return top_; }

private:
    double x(double cells) const { return g_.margin + cells * g_.lineHeight; }
    // The font's height is centred in the line. With font size 16, line height 20, ascent 15.2 and
    // top 16 the baseline is 16 + 2 + 15.2 = 33.2.
    double baseline() const { return top_ + (g_.lineHeight - g_.fontSize) / 2 + g_.ascent; }
    double rowBaseline(int row) const { return baseline() + row * g_.lineHeight; }

    const PictureGeometry& g_;
    double top_;
};

}  // namespace

PictureMarks MarksOf(const base::Lines& lines, double scale) {
    PictureMarks marks;
    marks.geometry = GeometryOf(lines, scale);
    PictureGeometry& g = marks.geometry;
    marks.strokeWidth = g.lineHeight * StrokePerSide;
    marks.paperWidth = g.lineHeight * PaperPerSide;
    const engine::LinesAndGrids split = engine::SplitAtDrawnGrids(lines);
    if (split.grids.empty()) {
        Layout(g).text(marks, lines);
        return marks;
    }
    // One layout for all pieces, since its top_ carries the position from text to grid.
    Layout layout(g);
    double widest = 0;
    for (std::size_t i = 0; i < split.texts.size(); ++i) {
        layout.text(marks, split.texts[i]);
        for (const std::string& line : split.texts[i]) widest = std::max(widest, line.size() * g.charWidth);
        // Text i stands before grid i; a text beyond the last grid has none to follow it.
        if (i >= split.grids.size()) continue;
        layout.grid(marks, split.grids[i]);
        widest = std::max(widest, split.grids[i].columns * g.lineHeight);
    }
    // GeometryOf counted character cells, but grid cells are square and wider: at font size 16,
    // ten grid columns take 200 pixels and ten characters 96.
    g.width = static_cast<int>(std::ceil(2 * g.margin + widest));
    g.height = static_cast<int>(std::ceil(layout.bottom() + g.margin));
    return marks;
}

}  // namespace zelmora::pictures

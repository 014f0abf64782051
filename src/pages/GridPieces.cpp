/*
 * Turns a grid drawing, with its cells and strokes in cell units, into pieces that paint
 * themselves at a given height. For a worksheet each row becomes a piece and the rows of a step
 * form a unit, so strokes crossing several rows are cut at the row edges and meet again when the
 * rows are stacked. For squared paper the whole frame is one piece with a margin around it. Both
 * ways share a GridPaint, measured once for the device and kept alive by the pieces that use it.
 */
#include "pages/GridPieces.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "pages/PageParts.h"
#include "pages/PageText.h"

namespace zelmora::pages {
namespace {

constexpr qreal StrokePoints = 0.9;
constexpr qreal PaperPoints = 0.25;
constexpr qreal PointRadius = 0.07;  // of the cell side
const QColor PaperColour(200, 215, 230);

// The font whose digits fill about two thirds of a cell.
QFont cellFont(const QPaintDevice& device, const QFont& font, qreal side) {
    QFont fitted = font;
    // Scales by cell side over line height: a 10 point font with lines of 40 pixels in cells of 30
    // becomes 10 * 30 / 40 * 0.9 = 6.75 points. The floor of 2 keeps the size positive in tiny
    // cells.
    fitted.setPointSizeF(std::max<qreal>(2, font.pointSizeF() * side / LineHeight(device, font) * 0.9));
    return fitted;
}

bool isHorizontal(const engine::GridSegment& s) { return s.y1 == s.y2; }

// The row band a stroke is painted with: a horizontal one with the row below its edge (the last
// row for the bottom edge), a short one with the row it starts in; tall ones are cut per row.
int bandOf(const engine::GridSegment& s, int rows) {
    const double top = std::min(s.y1, s.y2);
    // The small addend lets an edge stored as 2.9999999999 count as 3. With 5 rows the bottom edge
    // at 5 is clamped to row 4, and the inner max keeps the clamp's bounds in order when there are
    // no rows.
    return std::clamp(static_cast<int>(std::floor(top + 1e-9)), 0, std::max(rows - 1, 0));
}

// The tolerance keeps a stroke exactly one row high among the short ones, which are painted whole
// with a single row.
bool isTall(const engine::GridSegment& s) { return !isHorizontal(s) && std::abs(s.y2 - s.y1) > 1 + 1e-9; }

// Everything needed to paint any row after the layout is done. Lengths are in device pixels, while
// the drawing's coordinates stay in cells; the painting methods change nothing here, so many
// pieces can share one object.
struct GridPaint {
    engine::GridDrawing drawing;
    QFont font;
    qreal side = 0;
    qreal ascent = 0, descent = 0;
    qreal paperPen = 0, strokePen = 0;

    // Maps grid coordinates to the page when the given row's upper edge lies at top: with side 40,
    // row 3 and top 200, the point (2, 3.5) lands at (80, 220).
    QPointF at(double x, double y, int row, qreal top) const { return {x * side, top + (y - row) * side}; }

    void paperRow(QPainter& painter, qreal top) const { paperRows(painter, top, drawing.columns, 1); }

    void paperRows(QPainter& painter, qreal top, int columns, int rows) const {
        painter.setPen(QPen(PaperColour, paperPen));
        const qreal right = columns * side;
        const qreal bottom = top + rows * side;
        // Runs to rows inclusive, as does the column loop below, because a grid has one more line
        // than it has cells. A single row is thus closed above and below even at a page break.
        for (int row = 0; row <= rows; ++row)
            painter.drawLine(QPointF(0, top + row * side), QPointF(right, top + row * side));
        for (int column = 0; column <= columns; ++column)
            painter.drawLine(QPointF(column * side, top), QPointF(column * side, bottom));
    }

    void cellsRow(QPainter& painter, int row, qreal top) const {
        painter.setPen(QPen(Qt::black));
        painter.setFont(font);
        const QFontMetricsF metrics(font, painter.device());
        // Centres the height from ascent to descent in the cell: side 40, ascent 22 and descent 6
        // put the baseline at 28, leaving 6 pixels free above and below.
        const qreal baseline = top + (side + ascent - descent) / 2;
        for (const engine::GridCell& cell : drawing.cells) {
            if (cell.row != row) continue;
            const QString text = PageString(std::string(1, cell.c));
            const qreal left = cell.column * side + (side - metrics.horizontalAdvance(text)) / 2;
            painter.drawText(QPointF(left, baseline), text);
        }
    }

    void strokesRow(QPainter& painter, int row, qreal top) const {
        QPen pen(Qt::black, strokePen);
        // Round ends cover the joint where a slanting stroke is cut between two rows.
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        for (const engine::GridSegment& s : drawing.segments) {
            if (s.stroke == engine::GridStroke::DecimalPoint) {
                if (bandOf(s, drawing.rows) == row) point(painter, s.x1, top);
            } else if (isTall(s)) {
                // Cuts the stroke to this row. One from (1, 0) to (2, 4) runs in row 2 from y 2 to
                // 3, and xAt gives x 1.5 to 1.75; a row it misses or merely touches has from >= to
                // and is skipped.
                const double from = std::max<double>(std::min(s.y1, s.y2), row);
                const double to = std::min<double>(std::max(s.y1, s.y2), row + 1);
                if (from >= to) continue;
                // The division is sound because a tall stroke has different y values at its ends.
                const auto xAt = [&s](double y) { return s.x1 + (s.x2 - s.x1) * (y - s.y1) / (s.y2 - s.y1); };
                painter.drawLine(at(xAt(from), from, row, top), at(xAt(to), to, row, top));
            } else if (bandOf(s, drawing.rows) == row) {
                painter.drawLine(at(s.x1, s.y1, row, top), at(s.x2, s.y2, row, top));
            }
        }
        painter.setPen(QPen(Qt::black));
    }

    // A dot on the digits' baseline, which the cells' font decides, at the edge between two cells.
    void point(QPainter& painter, double x, qreal top) const {
        const qreal radius = side * PointRadius;
        // Raised by the radius so that the dot stands on the baseline instead of straddling it;
        // the baseline formula must stay the same as in cellsRow.
        const QPointF centre(x * side, top + (side + ascent - descent) / 2 - radius);
        // strokesRow goes on with its own pen after a point, so the pen and brush set here must
        // not leak out.
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(centre, radius, radius);
        painter.restore();
    }
};

std::shared_ptr<GridPaint> gridPaint(const QPaintDevice& device, const engine::GridDrawing& drawing, const QFont& font,
                                     qreal side) {
    // Shared ownership, with a copy of the drawing, because the pieces are painted after the
    // function that built them has returned.
    auto paint = std::make_shared<GridPaint>();
    paint->drawing = drawing;
    paint->side = side;
    paint->font = cellFont(device, font, side);
    const QFontMetricsF metrics(paint->font, &device);
    paint->ascent = metrics.ascent();
    paint->descent = metrics.descent();
    paint->paperPen = Points(device, PaperPoints);
    paint->strokePen = Points(device, StrokePoints);
    return paint;
}

}  // namespace

qreal GridCellSide(const QPaintDevice& device, const engine::GridDrawing& drawing, const QFont& font, qreal width) {
    const qreal side = LineHeight(device, font);
    if (drawing.columns <= 0) return side;
    // A line's height is the largest cell: with lines of 40 and a width of 600, 20 columns shrink
    // the side to 30. The check above keeps a grid without columns from dividing by zero.
    return std::min(side, width / drawing.columns);
}

std::vector<Unit> DrawnGridUnits(const QPaintDevice& device, const engine::GridDrawing& drawing, const QFont& font,
                                 qreal width) {
    const std::shared_ptr<GridPaint> paint =
        gridPaint(device, drawing, font, GridCellSide(device, drawing, font, width));

    // One unit is open from the start for the rows before the first later step: 5 rows with steps
    // starting at 2 and 4 give rows 0-1, 2-3 and 4.
    std::vector<Unit> units(1);
    for (int row = 0; row < drawing.rows; ++row) {
        if (std::find(drawing.stepStarts.begin(), drawing.stepStarts.end(), row) != drawing.stepStarts.end())
            units.emplace_back();
        units.back().push_back({paint->side, [paint, row](QPainter& painter, qreal top) {
                                    // Paper first, then strokes, then digits, so that the faint
                                    // lines never cover the writing.
                                    paint->paperRow(painter, top);
                                    paint->strokesRow(painter, row, top);
                                    paint->cellsRow(painter, row, top);
                                }});
    }
    return units;
}

std::vector<Unit> UnitsWithDrawnGrids(const QPaintDevice& device, const base::Lines& lines, const QFont& font,
                                      qreal width, const TextUnits& textUnits) {
    std::vector<Unit> units;
    const engine::LinesAndGrids split = engine::SplitAtDrawnGrids(lines);
    for (std::size_t i = 0; i < split.grids.size(); ++i) {
        textUnits(units, split.texts[i]);
        for (Unit& unit : DrawnGridUnits(device, split.grids[i], font, width)) units.push_back(std::move(unit));
    }
    // The split needs one text more than it has grids: texts[i] precedes grid i, and the last
    // follows them all, or is the whole input when there is no grid.
    textUnits(units, split.texts.back());
    return units;
}

// One free cell on either side of the frame; SquaredPaperRows likewise adds a row above, which
// holds the label, and one below. Both must agree with the offsets in SquaredPaperExercise.
int SquaredPaperColumns(const engine::GridDrawing& frame) { return frame.columns + 2; }

int SquaredPaperRows(const engine::GridDrawing& frame) { return frame.rows + 2; }

Piece SquaredPaperExercise(const QPaintDevice& device, const QString& label, const engine::GridDrawing& frame,
                           qreal side, int cellsAcross) {
    const std::shared_ptr<GridPaint> paint = gridPaint(device, frame, FixedFont(10), side);
    const int rows = SquaredPaperRows(frame);
    // The label shrinks with the cells' font, since it has to fit the height of one cell.
    const QFont labelFont = SansFont(std::min<qreal>(11, paint->font.pointSizeF()), true);
    return {rows * side, [paint, label, labelFont, rows, cellsAcross](QPainter& painter, qreal top) {
                const qreal side = paint->side;
                // The paper may be wider than the frame needs; the frame stays at the left and the
                // rest is empty squares.
                paint->paperRows(painter, top, cellsAcross, rows);
                painter.setPen(QPen(Qt::black));
                painter.setFont(labelFont);
                painter.drawText(QRectF(0, top, cellsAcross * side, side), Qt::AlignLeft | Qt::AlignVCenter,
                                 QStringLiteral(" ") + label);
                painter.save();
                // Moves the frame one cell in from the left; the row + 1 below moves it one cell
                // down, under the label.
                painter.translate(side, 0);
                for (int row = 0; row < paint->drawing.rows; ++row) {
                    paint->strokesRow(painter, row, top + (row + 1) * side);
                    paint->cellsRow(painter, row, top + (row + 1) * side);
                }
                painter.restore();
            }};
}

}  // namespace zelmora::pages

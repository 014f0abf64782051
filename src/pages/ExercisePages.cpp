#include "pages/ExercisePages.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>

#include "document/CalculationDocument.h"
#include "exercises/SheetFrames.h"
#include "pages/ColumnPages.h"
#include "pages/GridPieces.h"
#include "pages/PageParts.h"
#include "pages/PageText.h"
#include "pages/ProductLines.h"
#include "pages/WorksheetSteps.h"

namespace zelmora::pages {
namespace {

constexpr int SheetColumns = 2;
constexpr qreal ColumnGapPoints = 18;
// Working space of the pupil: three lines of handwriting per step (the trial, the product
// under the remainder, the new remainder) and room for the proof below the last step.
constexpr qreal HandwritingLinePoints = 13;
constexpr int HandwritingLinesPerStep = 3;
// Added once per exercise and not per step, so even an exercise with no step groups keeps one
// line.
constexpr int HandwritingLinesBesides = 1;
constexpr qreal RadicandPoints = 13;
// Squared paper of 5 mm cells, as exercise books have.
constexpr qreal SquaredPaperCellPoints = 5 * 72 / 25.4;
// Held back for the footer that PaintColumnPages takes off the page, an 8 point line and 8 points
// more. It must not be smaller than that footer, or a cell size worked out here could be too large
// there.
constexpr qreal FooterRoomPoints = 24;
// The key packs worksheets in columns at a size a teacher reads comfortably; below the smallest
// they take the full width.
constexpr qreal LargestKeyPoints = 8;
// This floor is passed for the attempt with two columns only; the full-width attempt does not pass
// it.
constexpr qreal SmallestKeyPoints = 6.5;

// The teacher's line as typed: the PDF keeps the characters a cp1252 file could not hold.
QString teacherLine(const exercises::ExerciseSheet& sheet) {
    return sheet.titleUtf8.empty() ? PageString(sheet.title) : QString::fromStdString(sheet.titleUtf8);
}

Unit firstHeading(const QPaintDevice& device, const exercises::ExerciseSheet& sheet, const std::string& title,
                  std::vector<Piece> notes) {
    const qreal width = device.width();
    Unit unit{TitleRow(device, PageString(document::DocumentDialogTitle), width),
              TextLine(device, SansFont(14, true), PageString(title))};
    // A sheet without a title gets no row here, so no blank line takes height from the columns.
    if (!sheet.title.empty()) unit.push_back(TextLine(device, SansFont(11), teacherLine(sheet)));
    for (Piece& note : notes) unit.push_back(std::move(note));
    unit.push_back(Rule(device, width));
    return unit;
}

// The heading and the teacher's line on one line, on every page after the first.
Unit laterHeading(const QPaintDevice& device, const exercises::ExerciseSheet& sheet, const std::string& title) {
    // Title and teacher's line share one row because the height of this heading is taken from
    // every column of every later page.
    QString line = PageString(title);
    if (!sheet.title.empty()) line += QStringLiteral(" \u2013 ") + teacherLine(sheet);
    return {TextLine(device, SansFont(11, true), line), Rule(device, device.width())};
}

Piece note(const QPaintDevice& device, const QString& text) { return TextLine(device, SansFont(10), text); }

QString rootPlacesNote(const exercises::ExerciseSheet& sheet, const i18n::PrintTexts& texts) {
    return PageString(texts.RootPlacesLine) + QStringLiteral(" %1").arg(sheet.rootPlaces);
}

// "Name: ______________  Date: ________", with room to write on the lines.
Piece nameAndDate(const QPaintDevice& device, const QString& name, const QString& date) {
    const QFont font = SansFont(11);
    const QFontMetricsF metrics(font, &device);
    const qreal height = Points(device, 30);
    const qreal baseline = height - Points(device, 8);
    const qreal width = device.width();
    const qreal gap = Points(device, 6);
    const qreal pen = Points(device, 0.6);
    const qreal dateLeft = width * 0.68;
    const qreal underline = Points(device, 2);
    // The function runs when the page is painted, after nameAndDate has returned, so everything it
    // needs is captured by value; references to these locals would dangle.
    return {height, [=](QPainter& painter, qreal top) {
                painter.setFont(font);
                painter.drawText(QPointF(0, top + baseline), name);
                painter.drawText(QPointF(dateLeft, top + baseline), date);
                painter.setPen(QPen(Qt::black, pen));
                const qreal y = top + baseline + underline;
                // The line for the name starts one gap after the word and stops two gaps short of
                // the date, while the date's line runs to the right edge.
                painter.drawLine(QPointF(metrics.horizontalAdvance(name) + gap, y), QPointF(dateLeft - 2 * gap, y));
                painter.drawLine(QPointF(dateLeft + metrics.horizontalAdvance(date) + gap, y), QPointF(width, y));
                // The painter is shared by all pieces, so the thicker pen must not stay set for
                // the next one.
                painter.setPen(QPen(Qt::black));
            }};
}

// "3.  √‾‾‾‾‾‾": the number in bold, then the radicand under a root sign whose bar spans it.
Piece exerciseHeading(const QPaintDevice& device, int number, const QString& radicand) {
    const QFont numberFont = SansFont(11, true);
    const QFont radicandFont = FixedFont(RadicandPoints);
    const QFontMetricsF metrics(radicandFont, &device);
    const QString numberText = QStringLiteral("%1.").arg(number);
    const qreal ascent = metrics.ascent();
    const qreal barTop = Points(device, 3);
    // From the top down: 3 points to the bar, 2 points of air, then the ascent, so the digits
    // clear the bar at any font size.
    const qreal baseline = barTop + Points(device, 2) + ascent;
    const qreal signLeft = Points(device, 26);
    const qreal signWidth = Points(device, 9);
    // The radicand starts 26 + 9 + 2 = 37 points from the left whatever the number's width, which
    // lines up the radicands of a column.
    const qreal textLeft = signLeft + signWidth + Points(device, 2);
    const qreal barEnd = textLeft + metrics.horizontalAdvance(radicand) + Points(device, 3);
    const qreal bottom = baseline + metrics.descent();
    const qreal pen = Points(device, 0.9);
    // The height given here must cover what the function draws, as the next piece starts right
    // below it; 6 points of air are added under the descent.
    return {bottom + Points(device, 6), [=](QPainter& painter, qreal top) {
                painter.setFont(numberFont);
                painter.drawText(QPointF(0, top + baseline), numberText);
                painter.setFont(radicandFont);
                painter.drawText(QPointF(textLeft, top + baseline), radicand);
                QPainterPath sign;
                // The corners are set as shares of the height between bar and descent, so the sign
                // grows with the font. It starts 45 percent above the bottom, rises to 55 percent,
                // drops to the bottom and climbs to the bar.
                sign.moveTo(signLeft, top + bottom - (bottom - barTop) * 0.45);
                sign.lineTo(signLeft + signWidth * 0.3, top + bottom - (bottom - barTop) * 0.55);
                sign.lineTo(signLeft + signWidth * 0.6, top + bottom);
                sign.lineTo(signLeft + signWidth, top + barTop);
                sign.lineTo(barEnd, top + barTop);
                painter.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.drawPath(sign);
                painter.setPen(QPen(Qt::black));
            }};
}

QString sheetRadicand(const exercises::ExerciseSheet& sheet, const exercises::SheetEntry& entry) {
    // Only the pupil's sheet follows showPairs; the key's headings take plainRadicand directly.
    return PageString(sheet.showPairs ? entry.radicand : entry.plainRadicand);
}

// The lines of the digits' layout hold the bar between the working and its notes; the other
// lines (the proof and the result) are sentences, which may wrap.
bool isLayoutLine(const std::string& line) { return line.find('|') != std::string::npos; }

// A school grid's rows keep their columns even where no bar stands (the radical's bar, the
// division's root digits).
std::size_t leadingRows(const base::Lines& lines) {
    // Counts the lines before the first empty one. Without an empty line, find returns the end and
    // all lines count.
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), std::string()) - lines.begin());
}

// Zero for an entry without a grid, which leaves the bar test alone to tell its layout lines from
// sentences.
std::size_t gridRows(const exercises::SheetEntry& entry) { return entry.grid ? leadingRows(entry.worksheet) : 0; }

// Measures just the lines that may not wrap, in characters. Were the sentences counted too, one
// long proof would shrink the type of the whole key. The test must match the one in
// addWorksheetLine, or a line set unwrapped could be wider than the size was chosen for.
int longestLayoutLine(const exercises::ExerciseSheet& sheet) {
    std::size_t longest = 0;
    for (const exercises::SheetEntry& entry : sheet.entries) {
        const std::size_t rows = gridRows(entry);
        for (std::size_t i = 0; i < entry.worksheet.size(); ++i)
            if (i < rows || isLayoutLine(entry.worksheet[i])) longest = std::max(longest, entry.worksheet[i].size());
    }
    return static_cast<int>(longest);
}

void addWorksheetLine(Unit& unit, const QPaintDevice& device, const QFont& font, const std::string& line, qreal width,
                      bool keepColumns) {
    // An empty line is also set as a single row, so the spacing of the worksheet is kept.
    if (keepColumns || isLayoutLine(line) || line.empty()) {
        unit.push_back(TextLine(device, font, PageString(line)));
        return;
    }
    for (Piece& piece : Paragraph(device, font, PageString(line), width)) unit.push_back(std::move(piece));
}

// A product line's piece: its row of the grid, then the line as text from its first cell on.
void addProductLine(Piece& piece, const std::vector<ProductLine>& lines, int row, const QFont& font) {
    const auto line = std::find_if(lines.begin(), lines.end(), [row](const ProductLine& l) { return l.row == row; });
    if (line == lines.end()) return;
    const QString text = PageString(line->text);
    const qreal side = piece.height;
    piece.paint = [paint = std::move(piece.paint), text, font, side, left = line->column * side](QPainter& painter,
                                                                                                 qreal top) {
        paint(painter, top);
        const QFontMetricsF metrics(font, painter.device());
        painter.setFont(font);
        painter.drawText(QPointF(left, top + (side + metrics.ascent() - metrics.descent()) / 2), text);
    };
}

// The key's lines with every school grid drawn, its product lines set as text in the key's
// font (smaller with cells narrower than a line).
std::vector<Unit> keyUnits(const QPaintDevice& device, const base::Lines& lines, const QFont& font, qreal width,
                           const TextUnits& textUnits) {
    std::vector<Unit> units;
    const engine::LinesAndGrids split = engine::SplitAtDrawnGrids(lines);
    for (std::size_t i = 0; i < split.grids.size(); ++i) {
        textUnits(units, split.texts[i]);
        engine::GridDrawing grid = split.grids[i];
        const std::vector<ProductLine> products = TakeProductLines(grid);
        QFont textFont = font;
        const qreal side = GridCellSide(device, grid, font, width);
        textFont.setPointSizeF(font.pointSizeF() * std::min<qreal>(1, side / LineHeight(device, font)));
        int row = 0;
        for (Unit& unit : DrawnGridUnits(device, grid, font, width)) {
            for (Piece& piece : unit) addProductLine(piece, products, row++, textFont);
            units.push_back(std::move(unit));
        }
    }
    textUnits(units, split.texts.back());
    return units;
}

ColumnLayout columnsOf(const QPaintDevice& device, int columns) { return {columns, Points(device, ColumnGapPoints)}; }

// The frames of every exercise, or none when one of them has no school grid.
std::vector<engine::GridDrawing> sheetFrames(const exercises::ExerciseSheet& sheet) {
    std::vector<engine::GridDrawing> frames;
    for (const exercises::SheetEntry& entry : sheet.entries) {
        std::optional<engine::GridDrawing> frame = exercises::SheetFrame(entry, sheet.showPairs);
        if (!frame) return {};
        frames.push_back(std::move(*frame));
    }
    return frames;
}

// Two columns of squared paper when the widest frame fits one; cells narrower than the paper's
// only when a frame is wider than the page.
int paintSquaredPaperSheet(QPagedPaintDevice& device, const exercises::ExerciseSheet& sheet,
                           const std::vector<engine::GridDrawing>& frames, const Unit& first, const Unit& later) {
    // Both start at 1 because they are divisors further down.
    int widest = 1, tallest = 1;
    for (const engine::GridDrawing& frame : frames) {
        widest = std::max(widest, SquaredPaperColumns(frame));
        tallest = std::max(tallest, SquaredPaperRows(frame));
    }
    qreal side = Points(device, SquaredPaperCellPoints);
    ColumnLayout layout = columnsOf(device, SheetColumns);
    // Tested at the paper's full cell size: 20 cells of about 14.17 points need some 283 points,
    // and a narrower column turns the sheet to one column before any cell is made smaller.
    if (widest * side > ColumnWidth(device, layout)) layout = columnsOf(device, 1);
    const qreal width = ColumnWidth(device, layout);
    // An exercise never breaks, so one taller than a later page gets smaller cells.
    qreal laterTop = 0;
    for (const Piece& piece : later) laterTop += piece.height;
    const qreal height = device.height() - laterTop - Points(device, FooterRoomPoints);
    // One size serves all exercises, so the squares match across the sheet. With a width of 240, a
    // height of 600, a widest frame of 20 cells and a tallest of 60, the limits are 12 and 10, and
    // paper cells of 14 shrink to 10.
    side = std::min({side, width / widest, height / tallest});
    // Cells fill the column's width: 240 / 10 gives 24, even for a frame of 20. When the side is
    // exactly width / widest, the division can land just under widest and be cut to one less,
    // which the max prevents.
    const int across = std::max(widest, static_cast<int>(width / side));
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const QString label = QStringLiteral("%1.").arg(sheet.entries[i].number);
        blocks.push_back({{{SquaredPaperExercise(device, label, frames[i], side, across)}}, true});
    }
    return PaintColumnPages(device, first, later, blocks, layout);
}

}  // namespace

int PaintStudentSheet(QPagedPaintDevice& device, const exercises::ExerciseSheet& sheet, const i18n::PrintTexts& texts,
                      const exercises::ExerciseSheetTexts& sheetTexts) {
    const Unit first =
        firstHeading(device, sheet, texts.SheetHeading,
                     {nameAndDate(device, PageString(texts.NameLine), PageString(sheetTexts.DateLine)),
                      note(device, PageString(texts.Instruction)), note(device, rootPlacesNote(sheet, texts))});
    const Unit later = laterHeading(device, sheet, texts.SheetHeading);
    const std::vector<engine::GridDrawing> frames = sheetFrames(sheet);
    // An empty list means that some exercise has no frame, or that there are no exercises; both go
    // on with the blank working space.
    if (!frames.empty()) return paintSquaredPaperSheet(device, sheet, frames, first, later);
    const qreal lineHeight = Points(device, HandwritingLinePoints);
    std::vector<Block> blocks;
    for (const exercises::SheetEntry& entry : sheet.entries) {
        // The solution only sets the amount of space and is not painted. A grid of 10 rows counts
        // as 10 / 2 - 1 = 4 steps, and a grid of 2 or 3 rows is raised from 0 to 1. Four steps
        // then give 3 * 4 + 1 = 13 lines of 13 points, 169 points in all.
        const int steps = entry.grid ? std::max(1, static_cast<int>(gridRows(entry)) / 2 - 1)
                                     : static_cast<int>(StepGroups(entry.worksheet).size());
        const int lines = HandwritingLinesPerStep * steps + HandwritingLinesBesides;
        Unit unit{exerciseHeading(device, entry.number, sheetRadicand(sheet, entry)), Space(lineHeight * lines)};
        blocks.push_back({{std::move(unit)}, true});
    }
    return PaintColumnPages(device, first, later, blocks, columnsOf(device, SheetColumns));
}

int PaintAnswerKey(QPagedPaintDevice& device, const exercises::ExerciseSheet& sheet, const i18n::PrintTexts& texts) {
    std::vector<Piece> notes{note(device, rootPlacesNote(sheet, texts))};
    if (sheet.seeded) notes.push_back(note(device, PageString(texts.SeedLine) + QStringLiteral(" %1").arg(sheet.seed)));
    const Unit first = firstHeading(device, sheet, texts.KeyHeading, std::move(notes));
    const Unit later = laterHeading(device, sheet, texts.KeyHeading);
    const int longest = longestLayoutLine(sheet);
    ColumnLayout layout = columnsOf(device, SheetColumns);
    qreal points = FittedFixedPoints(device, ColumnWidth(device, layout), longest, LargestKeyPoints, SmallestKeyPoints);
    if (QFontMetricsF(FixedFont(points), &device).horizontalAdvance(QLatin1Char('0')) * longest >
        ColumnWidth(device, layout)) {
        layout = columnsOf(device, 1);
        points = FittedFixedPoints(device, ColumnWidth(device, layout), longest, LargestKeyPoints);
    }
    const QFont fixed = FixedFont(points);
    const qreal width = ColumnWidth(device, layout);
    std::vector<Block> blocks;
    for (const exercises::SheetEntry& entry : sheet.entries) {
        // A grid the key draws leaves the lines after it, the identity, as sentences.
        const auto textUnits = [&](std::vector<Unit>& units, const base::Lines& lines) {
            const std::size_t rows = entry.grid ? leadingRows(lines) : 0;
            std::size_t row = 0;
            for (const base::Lines& group : StepGroups(lines)) {
                Unit unit;
                for (const std::string& line : group) addWorksheetLine(unit, device, fixed, line, width, row++ < rows);
                units.push_back(std::move(unit));
            }
        };
        Block block{keyUnits(device, entry.worksheet, fixed, width, textUnits), true};
        if (block.units.empty()) block.units.emplace_back();
        Unit& first = block.units.front();
        first.insert(first.begin(), exerciseHeading(device, entry.number, PageString(entry.plainRadicand)));
        block.units.back().push_back(Space(Points(device, 14)));
        blocks.push_back(std::move(block));
    }
    return PaintColumnPages(device, first, later, blocks, layout);
}

}  // namespace zelmora::pages

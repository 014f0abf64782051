/*
 * Paints two kinds of document for a class into a paged device: every pupil's sheet in turn, or a
 * marking table followed by every pupil's answer key. Both functions hold a ContinuedPages for the
 * whole call, which the PaintColumnPages calls underneath find by themselves, so the parts share
 * one painter and one page count. The table goes through MarkingLines into text of even column
 * widths, then gets a font size and column count that fit, and flows down the pages one line a
 * unit.
 */
#include "pages/ClassSetPages.h"

#include <algorithm>

#include "document/CalculationDocument.h"
#include "pages/ColumnPages.h"
#include "pages/ExercisePages.h"
#include "pages/PageParts.h"
#include "pages/PageText.h"

namespace zelmora::pages {
namespace {

constexpr qreal LargestTablePoints = 10;
constexpr qreal SmallestTablePoints = 6;
constexpr qreal ColumnGapPoints = 18;

std::string padded(std::string text, std::size_t width) {
    // The max keeps a text longer than the width whole, where resize alone would cut it.
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
    // The sizes are compared first because the subtraction is unsigned and would wrap to a huge
    // count for a longer text.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The columns' head line over every column of the page.
Piece columnHeads(const QPaintDevice& device, const QFont& font, const QString& head, const ColumnLayout& layout) {
    const Piece line = TextLine(device, font, head);
    const qreal step = ColumnWidth(device, layout) + layout.gap;
    const int columns = layout.columns;
    return {line.height, [line, step, columns](QPainter& painter, qreal top) {
                for (int column = 0; column < columns; ++column) {
                    painter.save();
                    painter.translate(step * column, 0);
                    line.paint(painter, top);
                    painter.restore();
                }
            }};
}

}  // namespace

std::vector<std::string> MarkingLines(const std::vector<exercises::MarkingRow>& table,
                                      const exercises::ClassSetTexts& t) {
    // Widths start from the heads and grow with the rows: a head of 8 characters over the numbers
    // 1 to 12 gives 8, so 12 gets six blanks before it.
    std::size_t pupil = t.Pupil.size(), number = t.Exercise.size(), root = t.Root.size(), rest = t.Remainder.size();
    for (const exercises::MarkingRow& row : table) {
        pupil = std::max(pupil, row.pupil.size());
        number = std::max(number, std::to_string(row.exercise).size());
        root = std::max(root, row.root.size());
        rest = std::max(rest, row.remainder.size());
    }
    std::vector<std::string> lines{padded(t.Pupil, pupil) + "  " + padded(t.Exercise, number) + "  " +
                                   padded(t.Root, root) + "  " + t.Remainder};
    for (const exercises::MarkingRow& row : table)
        lines.push_back(padded(row.pupil, pupil) + "  " + rightAligned(std::to_string(row.exercise), number) + "  " +
                        rightAligned(row.root, root) + "  " + rightAligned(row.remainder, rest));
    return lines;
}

int PaintClassSheets(QPagedPaintDevice& device, const std::vector<exercises::ExerciseSheet>& sheets,
                     const i18n::PrintTexts& texts, const exercises::ExerciseSheetTexts& sheetTexts) {
    // Must be alive before the first sheet is painted, since the sheets draw with its painter; it
    // ends only after the count is read.
    const ContinuedPages pages(device);
    for (const exercises::ExerciseSheet& sheet : sheets) PaintStudentSheet(device, sheet, texts, sheetTexts);
    return pages.Pages();
}

int PaintClassKey(QPagedPaintDevice& device, const std::vector<exercises::ExerciseSheet>& sheets,
                  const std::vector<exercises::MarkingRow>& table, const i18n::PrintTexts& texts,
                  const exercises::ClassSetTexts& classTexts) {
    const ContinuedPages pages(device);
    const std::vector<std::string> lines = MarkingLines(table, classTexts);
    std::size_t longest = 1;
    for (const std::string& line : lines) longest = std::max(longest, line.size());
    ColumnLayout layout{2, Points(device, ColumnGapPoints)};
    qreal points = FittedFixedPoints(device, ColumnWidth(device, layout), static_cast<int>(longest), LargestTablePoints,
                                     SmallestTablePoints);
    // The fitted size can still be too wide: 60 characters of 5 pixels need 300 and miss a column
    // of 280. The table then takes the full width as one column and is fitted again.
    if (QFontMetricsF(FixedFont(points), &device).horizontalAdvance(QLatin1Char('0')) * static_cast<qreal>(longest) >
        ColumnWidth(device, layout)) {
        layout.columns = 1;
        points = FittedFixedPoints(device, ColumnWidth(device, layout), static_cast<int>(longest), LargestTablePoints);
    }
    const QFont fixed = FixedFont(points);
    Block rows{{}, false};
    for (std::size_t i = 1; i < lines.size(); ++i)
        rows.units.push_back({TextLine(device, fixed, PageString(lines[i]))});
    const QString heading = PageString(classTexts.MarkingHeading);
    const Piece heads = columnHeads(device, FixedFont(points, true), PageString(lines.front()), layout);
    const Unit first{TitleRow(device, PageString(document::DocumentDialogTitle), device.width()),
                     TextLine(device, SansFont(14, true), heading), Rule(device, device.width()), heads};
    const Unit later{TextLine(device, SansFont(11, true), heading), Rule(device, device.width()), heads};
    PaintColumnPages(device, first, later, {rows}, layout);
    // The keys come after the table on new pages of the same painter, numbered from 1 again.
    for (const exercises::ExerciseSheet& sheet : sheets) PaintAnswerKey(device, sheet, texts);
    return pages.Pages();
}

}  // namespace zelmora::pages

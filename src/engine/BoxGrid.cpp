/*
 * Writes a finished square root extraction as a text grid with the root in a box to the right of
 * the radicand, and lays strokes over the characters that draw its lines. BoxSketch first collects
 * the working rows, then adds them under the radicand, and only then calls drawBox, which needs
 * the final row count. Row and column numbers are fixed by this order, so a row added or moved
 * means changing the strokes and step starts too.
 */
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "engine/GridDrawing.h"
#include "engine/GridRows.h"
#include "engine/SchoolLayouts.h"

namespace zelmora::engine {
namespace {

constexpr int RadicandOffset = 2;  // after "\/"

// " 389 × 9 = 3501": the step's (20r + d) × d.
std::string stepLine(const ExtractionStep& step) {
    return " " + std::string(step.trialDivisor) + " " + base::Times + " " + std::to_string(step.digit) + " = " +
           std::string(step.product);
}

// "-" just before the number's first digit.
GridRow subtraction(const RadicandGroups& r, std::size_t group, std::string_view number) {
    GridRow row;
    row.put(row.putNumber(r, RadicandOffset, group, number) - 1, '-');
    return row;
}

GridRow numberRow(const RadicandGroups& r, std::size_t group, std::string_view number) {
    GridRow row;
    row.putNumber(r, RadicandOffset, group, number);
    return row;
}

// The radicand's group marks, the radical sign, the bar and the box as strokes on the rows
// already written.
void drawBox(GridSketch& sketch, const RadicandGroups& r, int bar, std::size_t rootLength) {
    sketch.frameRun(1, RadicandOffset, RadicandOffset + static_cast<int>(r.text.size()) - 1);
    for (int column = 0; column < static_cast<int>(r.text.size()); ++column) {
        const char c = r.text[static_cast<std::size_t>(column)];
        if (c < '0' || c > '9') sketch.separator(1, RadicandOffset + column, column == r.decimalColumn);
    }
    sketch.drawnRun(0, 0, bar);
    sketch.drawnRun(1, 0, 1);
    sketch.stroke(2, 1, bar, 1, GridStroke::Bar);
    sketch.stroke(0.1, 1.6, 0.4, 1.45, GridStroke::Radical);
    sketch.stroke(0.4, 1.45, 0.9, 2, GridStroke::Radical);
    sketch.stroke(0.9, 2, 2, 1, GridStroke::Radical);
    // The upright starts on the radicand's row; the underscores of row 0 end one column short of
    // it.
    for (int row = 1; row < sketch.rowCount(); ++row) sketch.drawn(row, bar);
    sketch.drawnRun(2, bar + 1, bar + static_cast<int>(rootLength) + 2);
    sketch.stroke(bar, 1, bar, sketch.rowCount(), GridStroke::Box);
    sketch.stroke(bar, 2, bar + static_cast<double>(rootLength) + 3, 2, GridStroke::Box);
}

// Beside a decimal point the grouping symbol is the thousands comma, which would read as one
// number across two pairs ("1,36.89"); there the pairs stand a space apart, as the division
// grid writes them.
char betweenPairs(const GridSymbols& symbols) { return symbols.decimalSymbol == '.' ? ' ' : symbols.groupingSymbol; }

}  // namespace

GridSketch BoxSketch(const Extraction& x, const DecimalDigits& radicand, const GridSymbols& symbols) {
    const RadicandGroups r = LayRadicand(x, radicand, betweenPairs(symbols), symbols.decimalSymbol);
    const std::string root = RootDigits(x, symbols.decimalSymbol);
    // Two columns of radical sign, the radicand and one space come before the upright: "1 36.89"
    // has 7 characters, so it stands in column 10.
    const int bar = static_cast<int>(r.text.size()) + 3;

    std::vector<GridRow> rows;
    rows.push_back(subtraction(r, 0, std::to_string(x.firstDigit * x.firstDigit)));
    for (std::size_t i = 0; i < x.steps.size(); ++i) {
        rows.push_back(numberRow(r, i + 1, StepNumber(x.steps[i])));
        rows.push_back(subtraction(r, i + 1, x.steps[i].product));
    }
    rows.push_back(numberRow(r, x.steps.size(), FinalRemainder(x)));

    GridSketch sketch;
    sketch.addRow("  " + std::string(r.text.size() + 1, '_'));
    sketch.addRow("\\/" + r.text + " | " + root);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].padTo(bar);
        std::string row = rows[i].text() + "|";
        if (i == 0) row += std::string(root.size() + 2, '-');
        // The products are listed one per row from the second working row down, not beside their
        // own subtraction. For n steps there are 2n + 2 working rows, so the list always fits.
        if (i >= 1 && i <= x.steps.size()) row += stepLine(x.steps[i - 1]);
        sketch.addRow(row);
    }
    drawBox(sketch, r, bar, root.size());
    // Rows 0 to 2 hold the bar, the radicand and the first square, and each step takes two rows,
    // its value and its product. Steps therefore start at rows 3, 5, 7 and so on.
    for (std::size_t i = 0; i < x.steps.size(); ++i) sketch.stepStartsAt(3 + 2 * static_cast<int>(i));
    return sketch;
}

std::string BoxGrid(const Extraction& x, const DecimalDigits& radicand, const GridSymbols& symbols) {
    return BoxSketch(x, radicand, symbols).text();
}

}  // namespace zelmora::engine

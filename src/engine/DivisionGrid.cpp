/*
 * Writes a square root extraction in the form of a long division: root digits above the radicand,
 * divisors at the left, and under the radicand each product with a rule below it. DivisionRows
 * gathers the working rows and sets the column offset that the root above them shares. The sketch
 * takes the two root rows before the working rows, and the fixed row numbers used for separators
 * and step starts hold only in that order.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/GridDrawing.h"
#include "engine/GridRows.h"
#include "engine/SchoolLayouts.h"

namespace zelmora::engine {
namespace {

// The divisors stand right-aligned left of " | "; the radicand's columns follow.
class DivisionRows {
public:
    // Keeps a reference to the radicand's layout, which must outlive this object. No divisor may
    // be longer than divisorWidth, or it would start left of column 0.
    DivisionRows(const RadicandGroups& r, int divisorWidth) : r_(r), width_(divisorWidth) {}

    void add(const std::string& divisor, const std::string& content) {
        GridRow row = started(divisor);
        row.put(offset(), content);
        rows_.push_back(row);
    }
    void addNumber(std::string_view divisor, std::size_t group, std::string_view number) {
        GridRow row = started(divisor);
        row.putNumber(r_, offset(), group, number);
        rows_.push_back(row);
    }
    // The product, then a rule from its first digit to the end of its group.
    void addProduct(std::size_t group, std::string_view product) {
        GridRow row = started("");
        const int first = row.putNumber(r_, offset(), group, product);
        rows_.push_back(row);
        GridRow rule = started("");
        const int last = offset() + lastDigitColumn(group);
        // The end is one past the last dash, and the max keeps at least one dash. With offset 6
        // and radicand "1 36.89", product 21 of the second group starts in column 8 and its group
        // ends in column 9, so end is 10 and two dashes are written.
        const int end = first + std::max(last - first + 1, 1);
        rule.put(first, std::string(static_cast<std::size_t>(end - first), '-'));
        rules_.push_back({static_cast<int>(rows_.size()), first, end});
        rows_.push_back(rule);
    }
    int offset() const { return width_ + 3; }
    // The rows after the two above the radicand; rules and the bracket become strokes.
    void sketch(GridSketch& sketch) const {
        const int top = sketch.rowCount();
        for (const GridRow& row : rows_) sketch.addRow(row.trimmed());
        for (std::size_t i = 0; i < rows_.size(); ++i) sketch.drawn(top + static_cast<int>(i), width_ + 1);
        for (const Rule& rule : rules_) {
            sketch.drawnRun(top + rule.row, rule.first, rule.end - 1);
            sketch.stroke(rule.first, top + rule.row, rule.end, top + rule.row, GridStroke::Rule);
        }
        sketch.stroke(width_ + 2, top, width_ + 2, top + static_cast<double>(rows_.size()), GridStroke::Box);
    }

private:
    int lastDigitColumn(std::size_t group) const {
        if (r_.groupEnds.empty()) return 0;
        // groupEnds counts digits, not columns: in "1 36.89" the second group ends at digit 2,
        // which stands in column 3. A group past the last one uses the last.
        const int end = r_.groupEnds[std::min(group, r_.groupEnds.size() - 1)];
        return r_.digitColumns[static_cast<std::size_t>(end)];
    }
    GridRow started(std::string_view divisor) const {
        GridRow row;
        row.put(width_ - static_cast<int>(divisor.size()), divisor);
        row.put(width_ + 1, '|');
        return row;
    }

    struct Rule {
        int row, first, end;
    };
    const RadicandGroups& r_;
    int width_;
    std::vector<GridRow> rows_;
    std::vector<Rule> rules_;
};

// The width starts at 1 for the first root digit, which is the divisor beside the radicand and is
// not among the steps.
int divisorWidth(const Extraction& x) {
    std::size_t width = 1;
    for (const ExtractionStep& step : x.steps) width = std::max(width, step.trialDivisor.size());
    return static_cast<int>(width);
}

// Short of the cell edges, so that the bars of two pairs in adjacent cells stay apart.
constexpr double BarInset = 0.12;

// The root digits over the last digit of their groups, "_" over every digit; the underscores
// become one bar over each pair, the marks between groups go to the radicand's row.
void sketchRoot(GridSketch& sketch, const Extraction& x, const RadicandGroups& r, int offset, char decimalSymbol) {
    GridRow root, bars;
    for (std::size_t g = 0; g < r.groupEnds.size(); ++g) {
        // Group 0 takes the first digit and group g the digit of step g - 1; groups that have no
        // step show 0.
        const int digit = g == 0 ? x.firstDigit : (g <= x.steps.size() ? x.steps[g - 1].digit : 0);
        root.put(offset + r.digitColumns[static_cast<std::size_t>(r.groupEnds[g])], static_cast<char>('0' + digit));
    }
    if (r.decimalColumn >= 0) root.put(offset + r.decimalColumn, decimalSymbol);
    for (const int column : r.digitColumns) bars.put(offset + column, '_');
    sketch.addRow(root.trimmed());
    sketch.addRow(bars.trimmed());
    sketch.drawnRun(1, 0, static_cast<int>(bars.text().size()));
    if (r.decimalColumn >= 0) sketch.separator(0, offset + r.decimalColumn, true);
    int first = 0;
    for (const int end : r.groupEnds) {
        const int left = offset + r.digitColumns[static_cast<std::size_t>(first)];
        const int right = offset + r.digitColumns[static_cast<std::size_t>(end)] + 1;
        // Height 2 is the edge between the underscore row and the radicand's row. A pair in
        // columns 8 and 9 gets a bar from 8.12 to 9.88.
        sketch.stroke(left + BarInset, 2, right - BarInset, 2, GridStroke::Bar);
        first = end + 1;
    }
}

}  // namespace

GridSketch DivisionSketch(const Extraction& x, const DecimalDigits& radicand, const GridSymbols& symbols) {
    const RadicandGroups r = LayRadicand(x, radicand, ' ', symbols.decimalSymbol);
    DivisionRows rows(r, divisorWidth(x));
    rows.add(std::to_string(x.firstDigit), r.text);
    rows.addProduct(0, std::to_string(x.firstDigit * x.firstDigit));
    for (std::size_t i = 0; i < x.steps.size(); ++i) {
        rows.addNumber(x.steps[i].trialDivisor, i + 1, StepNumber(x.steps[i]));
        rows.addProduct(i + 1, x.steps[i].product);
    }
    rows.addNumber("", x.steps.size(), FinalRemainder(x));

    GridSketch sketch;
    // The root must go in first: the rows take the current row count as their top, and the
    // radicand has to land on row 2.
    sketchRoot(sketch, x, r, rows.offset(), symbols.decimalSymbol);
    rows.sketch(sketch);
    sketch.frameRun(2, rows.offset(), rows.offset() + static_cast<int>(r.text.size()) - 1);
    for (int column = 0; column < static_cast<int>(r.text.size()); ++column) {
        const char c = r.text[static_cast<std::size_t>(column)];
        const int at = rows.offset() + column;
        if (column == r.decimalColumn)
            sketch.separator(2, at, true);
        else if (c < '0' || c > '9')
            sketch.gap(2, at);  // the pairs' bars part them
    }
    // Rows 0 to 4 hold the root, the bars, the radicand, the first square and its rule; each step
    // then takes three rows, so steps start at 5, 8, 11 and so on.
    for (std::size_t i = 0; i < x.steps.size(); ++i) sketch.stepStartsAt(5 + 3 * static_cast<int>(i));
    return sketch;
}

std::string DivisionGrid(const Extraction& x, const DecimalDigits& radicand, const GridSymbols& symbols) {
    return DivisionSketch(x, radicand, symbols).text();
}

}  // namespace zelmora::engine

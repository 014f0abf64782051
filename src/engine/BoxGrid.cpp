#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "engine/GridRows.h"
#include "engine/SchoolLayouts.h"

namespace zelmora::engine {
namespace {

constexpr int RadicandOffset = 2;  // after "\/"

// " 389 × 9 = 3501": the step's (20r + d) × d.
std::string stepLine(const ExtractionStep& step) {
    return " " + step.trialDivisor + " " + base::Times + " " + std::to_string(step.digit) + " = " + step.product;
}

// "-" just before the number's first digit.
GridRow subtraction(const RadicandGroups& r, std::size_t group, const std::string& number) {
    GridRow row;
    row.put(row.putNumber(r, RadicandOffset, group, number) - 1, '-');
    return row;
}

GridRow numberRow(const RadicandGroups& r, std::size_t group, const std::string& number) {
    GridRow row;
    row.putNumber(r, RadicandOffset, group, number);
    return row;
}

}  // namespace

std::string BoxGrid(const Extraction& x, const DecimalDigits& radicand, const GridSymbols& symbols) {
    const RadicandGroups r = LayRadicand(x, radicand, symbols.groupingSymbol, symbols.decimalSymbol);
    const std::string root = RootDigits(x, symbols.decimalSymbol);
    const int bar = static_cast<int>(r.text.size()) + 3;

    std::vector<GridRow> rows;
    rows.push_back(subtraction(r, 0, std::to_string(x.firstDigit * x.firstDigit)));
    for (std::size_t i = 0; i < x.steps.size(); ++i) {
        rows.push_back(numberRow(r, i + 1, StepNumber(x.steps[i])));
        rows.push_back(subtraction(r, i + 1, x.steps[i].product));
    }
    rows.push_back(numberRow(r, x.steps.size(), FinalRemainder(x)));

    std::string text = "  " + std::string(r.text.size() + 1, '_') + "\r\n";
    text += "\\/" + r.text + " | " + root + "\r\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].padTo(bar);
        text += rows[i].text() + "|";
        if (i == 0) text += std::string(root.size() + 2, '-');
        if (i >= 1 && i <= x.steps.size()) text += stepLine(x.steps[i - 1]);
        text += "\r\n";
    }
    return text;
}

}  // namespace zelmora::engine

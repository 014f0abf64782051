// What the box and the division grids share: the radicand laid out in groups of two digits,
// and rows of a grid in which a number is written by place value, each digit under the digit
// of the radicand with the same place value, the separators left blank.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/DecimalDigits.h"
#include "engine/Extraction.h"

namespace zelmora::engine {

struct RadicandGroups {
    std::string text;               // the groups and the marks between them
    std::vector<int> digitColumns;  // where each digit of text stands
    std::vector<int> groupEnds;     // for each group, the index of its last digit in digitColumns
    int decimalColumn = -1;         // where the decimal symbol stands, -1 without decimals
};

// The first group has one or two digits; the groups after the integer ones are the decimal pairs
// that x brought down. betweenGroups joins the groups, decimalSymbol stands before the decimals.
RadicandGroups LayRadicand(const Extraction& x, const DecimalDigits& radicand, char betweenGroups, char decimalSymbol);

// The first group as the grids write it: the first pair without its leading zero ("2" for 2,00;
// "0" below 1).
std::string FirstGroup(const Extraction& x);

// The root digits of x, one per group, with the decimal symbol after the integer digits.
std::string RootDigits(const Extraction& x, char decimalSymbol);

// The remainder followed by the pair; a remainder of 0 is not written.
std::string StepNumber(const ExtractionStep& step);

// The remainder after the last group.
std::string FinalRemainder(const Extraction& x);

// One row of a grid; columns count from 0, the row grows as needed.
class GridRow {
public:
    void put(int column, char c);
    void put(int column, std::string_view text);
    // number's last digit in the last digit column of the group at `offset`; returns the column
    // of its first digit.
    int putNumber(const RadicandGroups& r, int offset, std::size_t group, std::string_view number);
    void padTo(int width);
    std::string trimmed() const;
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace zelmora::engine

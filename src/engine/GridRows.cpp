/*
 * Splits a radicand into two-digit groups and remembers the text column of every digit, so that
 * later numbers can be written under the digits of matching place. LayRadicand() builds that map,
 * and GridRow::putNumber() reads it to place a number from its last digit leftwards. The other
 * functions turn fields of an extraction into the strings for the grid.
 */
#include "engine/GridRows.h"

#include <algorithm>

namespace zelmora::engine {
namespace {

std::string integerGroupDigits(const std::string& text) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits += c;
    // For all zeros the search finds nothing and min() turns that into the full length, so
    // everything is erased and "0" is returned below.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    return digits.empty() ? "0" : digits;
}

std::string fractionDigits(const std::string& text, std::size_t length) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits += c;
    // Pads a short fraction with zeros and cuts a long one to the wanted length.
    digits.resize(length, '0');
    return digits;
}

std::size_t decimalPairsOf(const Extraction& x) {
    return static_cast<std::size_t>(
        std::count_if(x.steps.begin(), x.steps.end(), [](const ExtractionStep& s) { return s.decimal; }));
}

void addDigits(RadicandGroups& r, const std::string& digits) {
    for (const char d : digits) {
        r.digitColumns.push_back(static_cast<int>(r.text.size()));
        r.text += d;
    }
    r.groupEnds.push_back(static_cast<int>(r.digitColumns.size()) - 1);
}

}  // namespace

// With ' ' between groups, ',' for decimals and one decimal pair, 39601 gives "3 96 01,00":
// digitColumns 0, 2, 3, 5, 6, 8, 9, groupEnds 0, 2, 4, 6 and decimalColumn 7.
RadicandGroups LayRadicand(const Extraction& x, const DecimalDigits& radicand, char betweenGroups, char decimalSymbol) {
    const std::string integer = integerGroupDigits(radicand.integer);
    const std::size_t decimalPairs = decimalPairsOf(x);
    const std::string fraction = fractionDigits(radicand.fraction, 2 * decimalPairs);

    RadicandGroups r;
    // An odd count leaves one digit for the first group: 5 digits give 1, 4 digits give 2.
    const std::size_t firstLength = 2 - integer.size() % 2;
    addDigits(r, integer.substr(0, firstLength));
    for (std::size_t i = firstLength; i < integer.size(); i += 2) {
        r.text += betweenGroups;
        addDigits(r, integer.substr(i, 2));
    }
    for (std::size_t i = 0; i < fraction.size(); i += 2) {
        if (i == 0) r.decimalColumn = static_cast<int>(r.text.size());
        r.text += i == 0 ? decimalSymbol : betweenGroups;
        addDigits(r, fraction.substr(i, 2));
    }
    return r;
}

std::string FirstGroup(const Extraction& x) {
    if (x.firstPair.size() == 2 && x.firstPair[0] == '0') return x.firstPair.substr(1);
    return x.firstPair;
}

std::string RootDigits(const Extraction& x, char decimalSymbol) {
    std::string root(1, static_cast<char>('0' + x.firstDigit));
    bool decimal = false;
    for (const ExtractionStep& step : x.steps) {
        // The symbol is written where the steps change from integer to decimal, not before each
        // decimal digit.
        if (step.decimal && !decimal) root += decimalSymbol;
        decimal = step.decimal;
        root += static_cast<char>('0' + step.digit);
    }
    return root;
}

// Only zeros before the last two characters are dropped: "0001" gives "01", since the pair keeps
// its own zeros.
std::string StepNumber(const ExtractionStep& step) {
    const std::string_view text = step.stepText;
    const std::size_t pairAt = text.size() < 2 ? 0 : text.size() - 2;
    const std::size_t firstDigit = text.substr(0, pairAt).find_first_not_of('0');
    return std::string(text.substr(firstDigit == std::string_view::npos ? pairAt : firstDigit));
}

std::string FinalRemainder(const Extraction& x) {
    return x.steps.empty() ? std::to_string(x.firstRemainder) : std::string(x.steps.back().remainder);
}

// Columns left of the grid are ignored, and a gap before the new column is filled with blanks.
void GridRow::put(int column, char c) {
    if (column < 0) return;
    const auto at = static_cast<std::size_t>(column);
    if (text_.size() <= at) text_.resize(at + 1, ' ');
    text_[at] = c;
}

void GridRow::put(int column, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) put(column + static_cast<int>(i), text[i]);
}

// In the layout "3 96 01,00" at offset 0, "296" for group 1 puts 6 in column 3, 9 in column 2 and
// 2 in column 0, skipping the mark, and returns 0. A group past the end is treated as the last
// one, and an empty number returns offset.
int GridRow::putNumber(const RadicandGroups& r, int offset, std::size_t group, std::string_view number) {
    int index = group < r.groupEnds.size() ? r.groupEnds[group] : static_cast<int>(r.digitColumns.size()) - 1;
    int column = offset;
    for (auto digit = number.rbegin(); digit != number.rend(); ++digit, --index) {
        // A number wider than the digits to its left (never from a true extraction) runs on leftwards.
        column = index >= 0 ? offset + r.digitColumns[static_cast<std::size_t>(index)] : column - 1;
        put(column, *digit);
    }
    return column;
}

void GridRow::padTo(int width) {
    if (static_cast<int>(text_.size()) < width) text_.resize(static_cast<std::size_t>(width), ' ');
}

// For an all-blank row the search gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string GridRow::trimmed() const { return text_.substr(0, text_.find_last_not_of(' ') + 1); }

}  // namespace zelmora::engine

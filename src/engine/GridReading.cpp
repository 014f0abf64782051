// A grid is recognised by writing it again: the radicand, the root places and the symbols are
// read from the lines, and the lines count as a grid only if the grid functions give them back
// byte for byte. So a drawing never shows what its text does not.
#include <algorithm>
#include <string>

#include "engine/GridDrawing.h"
#include "engine/SchoolExtraction.h"
#include "engine/SchoolLayouts.h"

namespace zelmora::engine {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string digitsOf(const std::string& text) {
    std::string digits;
    for (const char c : text)
        if (isDigit(c)) digits += c;
    return digits;
}

// The radicand's digit texts from its groups, the last 2 * places digits being the decimals.
std::optional<DecimalDigits> radicandOf(const std::string& groups, std::size_t places) {
    const std::string digits = digitsOf(groups);
    // Each root decimal uses up two radicand digits, and at least one digit must remain for the
    // integer part. This also keeps the subtractions below from wrapping around. The upper limit
    // bounds the work of the extraction that follows.
    if (digits.empty() || digits.size() <= 2 * places || digits.size() > 4000) return std::nullopt;
    DecimalDigits radicand{digits.substr(0, digits.size() - 2 * places), digits.substr(digits.size() - 2 * places)};
    // With 2 places, "1234500" splits into "123" and "4500", and the fraction becomes "45". For a
    // fraction of zeros the search finds nothing, npos + 1 is 0, and the whole text is erased.
    radicand.fraction.erase(radicand.fraction.find_last_not_of('0') + 1);
    if (radicand.fraction.find_first_not_of('0') == std::string::npos) radicand.fraction.clear();
    return radicand;
}

// The non-digit, non-blank character of the root, if any, and the digits after it.
std::pair<char, std::size_t> rootDecimals(const std::string& root) {
    for (std::size_t i = 0; i < root.size(); ++i)
        if (!isDigit(root[i]) && root[i] != ' ') return {root[i], digitsOf(root.substr(i + 1)).size()};
    // A root without a mark counts as having no decimals, and the comma is just a default symbol.
    // "35,2" would have given a comma and 1.
    return {',', 0};
}

// The number of lines compared comes from the rewritten sketch, so whatever follows the grid in
// lines has no influence.
bool sameLines(const GridSketch& sketch, const base::Lines& lines, std::size_t first) {
    const base::Lines written = base::SplitLines(sketch.text());
    const auto count = static_cast<std::size_t>(sketch.rowCount());
    if (lines.size() < first + count) return false;
    return std::equal(lines.begin() + static_cast<std::ptrdiff_t>(first),
                      lines.begin() + static_cast<std::ptrdiff_t>(first + count), written.begin());
}

// The tests here only pick out lines worth trying. The sketch returned is a candidate, which
// DrawnGridAt accepts only after sameLines().
std::optional<GridSketch> boxAt(const base::Lines& lines, std::size_t first) {
    if (lines.size() < first + 4) return std::nullopt;
    const std::string& top = lines[first];
    const std::string& radicandRow = lines[first + 1];
    const std::size_t box = radicandRow.find(" | ");
    if (top.rfind("  _", 0) != 0 || radicandRow.rfind("\\/", 0) != 0 || box == std::string::npos) return std::nullopt;
    // The row starts with "\/", so the box separator is found at 2 or later and the length cannot
    // wrap around.
    const std::string groups = radicandRow.substr(2, box - 2);
    const auto [decimalSymbol, places] = rootDecimals(radicandRow.substr(box + 3));
    const std::optional<DecimalDigits> radicand = radicandOf(groups, places);
    if (!radicand) return std::nullopt;
    GridSymbols symbols{decimalSymbol, decimalSymbol == '.' ? ',' : '.'};
    // The grouping symbol is taken from the groups as written; if there is only one group, the
    // default above stays. Without root decimals the decimal symbol is a mere default, so the same
    // character between groups must be read as grouping.
    for (const char c : groups)
        if (!isDigit(c) && (places == 0 || c != decimalSymbol)) symbols.groupingSymbol = c;
    const Extraction x = SchoolExtraction(*radicand, static_cast<int>(places), decimalSymbol);
    return BoxSketch(x, *radicand, symbols);
}

// Here the root stands on the first line, the bars on the second, and the radicand on the third,
// after the bracket. The bars line may hold only underscores and blanks.
std::optional<GridSketch> divisionAt(const base::Lines& lines, std::size_t first) {
    if (lines.size() < first + 5) return std::nullopt;
    const std::string& root = lines[first];
    const std::string& bars = lines[first + 1];
    const std::string& radicandRow = lines[first + 2];
    const std::size_t bracket = radicandRow.find(" | ");
    if (bars.find('_') == std::string::npos || bars.find_first_not_of("_ ") != std::string::npos ||
        bracket == std::string::npos || digitsOf(root).empty())
        return std::nullopt;
    const auto [decimalSymbol, places] = rootDecimals(root);
    const std::optional<DecimalDigits> radicand = radicandOf(radicandRow.substr(bracket + 3), places);
    if (!radicand) return std::nullopt;
    const Extraction x = SchoolExtraction(*radicand, static_cast<int>(places), decimalSymbol);
    // Unlike in boxAt, the grouping symbol is derived from the decimal symbol and not read from
    // the lines.
    return DivisionSketch(x, *radicand, {decimalSymbol, decimalSymbol == '.' ? ',' : '.'});
}

}  // namespace

// The box reading is tried before the division one, and lineCount is written only on success.
std::optional<GridDrawing> DrawnGridAt(const base::Lines& lines, std::size_t first, std::size_t& lineCount) {
    for (const auto& read : {boxAt, divisionAt}) {
        const std::optional<GridSketch> sketch = read(lines, first);
        if (sketch && sameLines(*sketch, lines, first)) {
            lineCount = static_cast<std::size_t>(sketch->rowCount());
            return sketch->drawing();
        }
    }
    return std::nullopt;
}

LinesAndGrids SplitAtDrawnGrids(const base::Lines& lines) {
    LinesAndGrids split;
    // The first text run is opened before any line is read, and another after each grid, so texts
    // always has one entry more than grids, even for empty input.
    split.texts.emplace_back();
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t count = 0;
        // Every line outside a grid is tried as the start of one. A match skips all its lines, a
        // miss moves on by a single line.
        std::optional<GridDrawing> grid = DrawnGridAt(lines, i, count);
        if (!grid) {
            split.texts.back().push_back(lines[i++]);
            continue;
        }
        split.grids.push_back(std::move(*grid));
        split.texts.emplace_back();
        i += count;
    }
    return split;
}

}  // namespace zelmora::engine

/*
 * Puts together the school worksheet: the grid of the chosen layout, the optional trial lines and
 * an identity that proves the result. SchoolWorksheetInForce reads the number format and the typed
 * digits, then passes both to SchoolWorksheet, which picks the grid and appends the rest. The
 * layout names at the top serve both directions of the name lookup.
 */
#include "engine/SchoolLayouts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Cp1252.h"
#include "engine/ConfigLines.h"
#include "engine/GridRows.h"
#include "engine/SchoolExtraction.h"
#include "i18n/LayoutTexts.h"

namespace zelmora::engine {
namespace {

// Zelmora has to stay first: LayoutName falls back to the first entry.
constexpr std::array<std::pair<WorksheetLayout, std::string_view>, 3> LayoutNames = {{
    {WorksheetLayout::Zelmora, "zelmora"},
    {WorksheetLayout::Box, "box"},
    {WorksheetLayout::Division, "division"},
}};

std::string digitsOf(const std::string& text) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

// The digits as a number with `decimals` decimal places: "119", 4 -> "0,0119".
std::string scaled(std::string digits, std::size_t decimals, char decimalSymbol) {
    if (decimals == 0) return digits;
    // Pads until one digit stands before the symbol: "119" with 4 decimals first becomes "00119",
    // and the symbol then goes in after the first zero.
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, decimalSymbol);
    return digits;
}

// "Step 2: 49 × 9 = 441 > 378, too big; 48 × 8 = 384 > 378, too big; ..." per step.
std::string trialLines(const Extraction& x, const StepTrials& trials) {
    std::string text;
    for (const ExtractionStep& step : x.steps) {
        const std::vector<std::string> notes = trials(step);
        // A step without notes gets no line at all, so the result can be empty even when trials
        // were asked for.
        if (notes.empty()) continue;
        text += i18n::LayoutTrialsOfStep(step.position);
        for (std::size_t i = 0; i < notes.size(); ++i) text += (i == 0 ? "" : "; ") + notes[i];
        text += "\r\n";
    }
    return text;
}

}  // namespace

std::string_view LayoutName(WorksheetLayout layout) {
    for (const auto& [value, name] : LayoutNames)
        if (value == layout) return name;
    return LayoutNames[0].second;
}

std::optional<WorksheetLayout> LayoutNamed(std::string_view name) {
    for (const auto& [value, known] : LayoutNames)
        if (known == name) return value;
    return std::nullopt;
}

GridDrawing SchoolFrame(WorksheetLayout layout, const Extraction& x, const DecimalDigits& radicand,
                        const GridSymbols& symbols) {
    switch (layout) {
        // The full grid is sketched first and then emptied, so the frame has the measures of the
        // finished working.
        case WorksheetLayout::Box: return EmptyFrame(BoxSketch(x, radicand, symbols).drawing());
        case WorksheetLayout::Division: return EmptyFrame(DivisionSketch(x, radicand, symbols).drawing());
        case WorksheetLayout::Zelmora: break;
    }
    return {};
}

std::string ExactIdentity(const Extraction& x, const DecimalDigits& radicand, char decimalSymbol) {
    // Each decimal step brought down one pair, that is two decimal digits of the radicand.
    const auto decimalPairs = static_cast<std::size_t>(
        std::count_if(x.steps.begin(), x.steps.end(), [](const ExtractionStep& s) { return s.decimal; }));
    std::string integer = digitsOf(radicand.integer);
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (integer.empty()) integer = "0";
    std::string fraction = digitsOf(radicand.fraction);
    // Fills the typed decimals up to the places actually worked: "5" with two decimal pairs
    // becomes "5000".
    fraction.resize(2 * decimalPairs, '0');

    std::string shown = integer;
    if (!fraction.empty()) shown += decimalSymbol + fraction;
    const std::string remainder = FinalRemainder(x);
    // A root with n decimals has a square with 2n, so the remainder's digits are scaled by twice
    // the pairs. For 2 worked to one pair, the root 1,4 leaves the digit 4, shown as 0,04: 2,00 =
    // 1,4² + 0,04.
    const std::string remainderShown =
        remainder == "0" ? remainder : scaled(remainder, 2 * decimalPairs, decimalSymbol);
    return shown + " = " + RootDigits(x, decimalSymbol) + base::Squared + " + " + remainderShown;
}

std::string SchoolWorksheet(WorksheetLayout layout, const Extraction& x, const DecimalDigits& radicand,
                            const GridSymbols& symbols, const StepTrials& trials) {
    std::string text;
    if (layout == WorksheetLayout::Box) text = BoxGrid(x, radicand, symbols);
    if (layout == WorksheetLayout::Division) text = DivisionGrid(x, radicand, symbols);
    // Zelmora matches neither grid and leaves here with an empty text, before trial lines or
    // identity could be added.
    if (text.empty()) return text;
    const std::string listed = trials ? trialLines(x, trials) : std::string();
    // The grid's own last line already ends with CR LF, so one more makes the empty line; the same
    // holds before the identity.
    if (!listed.empty()) text += "\r\n" + listed;
    return text + "\r\n" + ExactIdentity(x, radicand, symbols.decimalSymbol) + "\r\n";
}

std::string SchoolWorksheetInForce(std::string_view typedText, WorksheetLayout layout, const StepTrials& trials) {
    const NumberFormat format = FormatInForce();
    const SchoolRadicand school = SchoolRadicandInForce(typedText);
    return SchoolWorksheet(layout, school.extraction, school.digits, {format.DecimalSymbol, format.GroupingSymbol},
                           trials);
}

}  // namespace zelmora::engine

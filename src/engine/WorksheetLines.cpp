/*
 * Writes the worksheet's head and steps as rows of two columns divided by '|'. Every left part is
 * filled to the same width, which the caller derives from the pair text and must pass unchanged to
 * each function. Pair i ends in column 3i under the head's leading blank, and the numbers of step
 * i end there too.
 */
#include "engine/WorksheetLines.h"

#include "base/Cp1252.h"

namespace zelmora::engine {
namespace {

using base::EmDash;

constexpr const char* StepSeparatorTail = "|---------------------";

// "-81" / "| 9² = 81", with a blank after the minus for one-digit squares.
void writeFirstSubtraction(WorksheetWriter& out, int digit, int width) {
    // Both forms take three characters, "- 9" for digit 3 and "-81" for digit 9, which is why the
    // fill below is width - 3.
    const int square = digit * digit;
    out << (square < 10 ? "- " : "-") << square;
    out.fill('.', width - 3) << "| " << digit << base::Squared << " = " << square;
    out.endLine();
}

// A number of the left column, after its sign if any, ending in column 3i, dots on both sides,
// then the right column.
WorksheetWriter& leftColumn(WorksheetWriter& out, std::string_view number, int column, int width,
                            std::string_view sign = {}) {
    // The sign counts towards the length, so a product's last digit stays in the same column as
    // the number above it. fill writes at least one character, even for a count of 0 or less.
    out.fill('.', column - static_cast<long>(sign.size() + number.size())) << sign << number;
    return out.fill('.', width - column) << "| ";
}

// The right-hand column of a line already started; the next note, if any, goes after "| ".
void writeNextNote(WorksheetWriter& out, const std::vector<std::string>& notes, std::size_t& next) {
    if (next < notes.size()) out << notes[next++];
}

}  // namespace

void WriteWorksheetHead(WorksheetWriter& out, std::string_view pairText, std::string_view rootShown, int width) {
    out << ' ' << pairText << " | " << rootShown;
    out.endLine();
    out.fill(EmDash, width) << '|';
    // One more than the root's length, to cover the blank between '|' and the root.
    out.fill(EmDash, static_cast<long>(rootShown.size()) + 1);
    out.endLine();
}

void WriteFirstStep(WorksheetWriter& out, const Extraction& x, int width, const i18n::Catalogue& t) {
    out << ' ' << x.firstPair;
    out.fill('.', width - 3) << "| " << t.Txt_DigitOfPosition << "1 " << t.Txt_Integer;
    out.endLine();
    writeFirstSubtraction(out, x.firstDigit, width);
    out.fill(EmDash, 3).fill('.', width - 3) << "| ";
    out.endLine();
    // The remainder is padded to three characters like the pair above it, which keeps the divider
    // in line.
    out << (x.firstRemainder < 10 ? "  " : " ") << x.firstRemainder;
    out.fill('.', width - 3) << "| ";
    out.endLine();
}

void WriteStep(WorksheetWriter& out, const ExtractionStep& step, int width, const i18n::Catalogue& t,
               const std::vector<std::string>& notes) {
    std::size_t nextNote = 0;
    // For "03.96.01,00.00" the width is 16 and step 5 ends in column 15, which leaves one dot
    // before the divider.
    const int column = 3 * step.position;
    const auto subtractionSize = static_cast<long>(step.product.size()) + 1;  // "-" and the product

    out.fill('-', width) << StepSeparatorTail;
    out.endLine();
    leftColumn(out, step.stepText, column, width)
        << t.Txt_DigitOfPosition << step.position << ' ' << (step.decimal ? t.Txt_Decimal : t.Txt_Integer);
    out.endLine();
    out.fill('.', width) << "| " << step.rootDigitsBefore << " " << base::Times << " 2 = " << step.doubledRoot;
    out.endLine();
    leftColumn(out, step.product, column, width, "-")
        << step.trialDivisor << " " << base::Times << " " << step.digit << " = " << step.product;
    out.endLine();
    // The rule starts under the minus and ends under the product's last digit, using the same
    // column arithmetic as leftColumn with a sign.
    out.fill('.', column - subtractionSize).fill(EmDash, subtractionSize);
    out.fill('.', width - column) << "| ";
    writeNextNote(out, notes, nextNote);
    out.endLine();
    leftColumn(out, step.remainder, column, width);
    writeNextNote(out, notes, nextNote);
    out.endLine();
    // Of three notes, the first stands beside the rule, the second beside the remainder, and the
    // third gets a line here.
    while (nextNote < notes.size()) {
        out.fill('.', width) << "| ";
        writeNextNote(out, notes, nextNote);
        out.endLine();
    }
}

}  // namespace zelmora::engine

#include "engine/RaizQuadrada.h"

#include <cmath>
#include <limits>

#include "engine/ConfigLines.h"
#include "engine/Extraction.h"
#include "engine/SchoolLayouts.h"
#include "i18n/Catalogue.h"
#include "base/Cp1252.h"

namespace zelmora::engine {
namespace {

using base::EmDash;

constexpr const char* StepSeparatorTail = "|---------------------";

// The worksheet text, built line by line; every line ends with CR LF.
class WorksheetWriter {
public:
    explicit WorksheetWriter(std::size_t expectedSize) { text_.reserve(expectedSize); }

    WorksheetWriter& fill(char c, long count) {
        text_.append(static_cast<std::size_t>(count < 1 ? 1 : count), c);
        return *this;
    }
    WorksheetWriter& operator<<(std::string_view piece) {
        text_ += piece;
        return *this;
    }
    WorksheetWriter& operator<<(char c) {
        text_ += c;
        return *this;
    }
    WorksheetWriter& operator<<(int number) {
        text_ += std::to_string(number);
        return *this;
    }
    void endLine() { text_ += "\r\n"; }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// "-81" / "| 9² = 81", with a blank after the minus for one-digit squares.
void writeFirstSubtraction(WorksheetWriter& out, int digit, int width) {
    const int square = digit * digit;
    out << (square < 10 ? "- " : "-") << square;
    out.fill('.', width - 3) << "| " << digit << base::Squared << " = " << square;
    out.endLine();
}

void writeFirstStep(WorksheetWriter& out, const Extraction& x, int width, const i18n::Catalogue& t) {
    out << ' ' << x.firstPair;
    out.fill('.', width - 3) << "| " << t.Txt_DigitOfPosition << "1 " << t.Txt_Integer;
    out.endLine();
    writeFirstSubtraction(out, x.firstDigit, width);
    out.fill(EmDash, 3).fill('.', width - 3) << "| ";
    out.endLine();
    out << (x.firstRemainder < 10 ? "  " : " ") << x.firstRemainder;
    out.fill('.', width - 3) << "| ";
    out.endLine();
}

// A number of the left column ending in column 3i, dots on both sides, then the right column.
WorksheetWriter& leftColumn(WorksheetWriter& out, std::string_view number, int column, int width) {
    out.fill('.', column - static_cast<long>(number.size())) << number;
    return out.fill('.', width - column) << "| ";
}

// The right-hand column of a line already started; the next note, if any, goes after "| ".
void writeNextNote(WorksheetWriter& out, const std::vector<std::string>& notes, std::size_t& next) {
    if (next < notes.size()) out << notes[next++];
}

void writeStep(WorksheetWriter& out, const ExtractionStep& step, int width, const i18n::Catalogue& t,
               const std::vector<std::string>& notes) {
    std::size_t nextNote = 0;
    const int column = 3 * step.position;
    const std::string subtraction = "-" + step.product;

    out.fill('-', width) << StepSeparatorTail;
    out.endLine();
    leftColumn(out, step.stepText, column, width)
        << t.Txt_DigitOfPosition << step.position << ' ' << (step.decimal ? t.Txt_Decimal : t.Txt_Integer);
    out.endLine();
    out.fill('.', width) << "| " << step.rootDigitsBefore << " " << base::Times << " 2 = " << step.doubledRoot;
    out.endLine();
    leftColumn(out, subtraction, column, width)
        << step.trialDivisor << " " << base::Times << " " << step.digit << " = " << step.product;
    out.endLine();
    out.fill('.', column - static_cast<long>(subtraction.size())).fill(EmDash, static_cast<long>(subtraction.size()));
    out.fill('.', width - column) << "| ";
    writeNextNote(out, notes, nextNote);
    out.endLine();
    leftColumn(out, step.remainder, column, width);
    writeNextNote(out, notes, nextNote);
    out.endLine();
    while (nextNote < notes.size()) {
        out.fill('.', width) << "| ";
        writeNextNote(out, notes, nextNote);
        out.endLine();
    }
}

void writeSummary(WorksheetWriter& out, const std::string& radicand, const std::string& root,
                  const std::string& square, bool exact, const i18n::Catalogue& t) {
    out.endLine();
    out << t.Txt_Proof;
    out.endLine();
    out.endLine();
    out << root << base::Squared << " = " << root << " " << base::Times << " " << root << " = " << square;
    out.endLine();
    out.endLine();
    out << t.Txt_Result;
    out.endLine();
    out.endLine();
    out << (exact ? t.Txt_ThereforeRoot : t.Txt_ThereforeApproxRoot) << radicand << t.Txt_Is << root << '.';
    out.endLine();
    out.endLine();
    out << ":. V" << base::Macron << radicand << " = " << root;
    out.endLine();
}

double workableRadicand(double radicand) {
    if (std::isnan(radicand)) return 0.0;
    if (std::isinf(radicand)) return std::numeric_limits<double>::max();
    return radicand;
}

}  // namespace

std::string RaizQuadrada(double Radicand) { return RaizQuadrada(Radicand, WorksheetOptions{}); }

std::string RaizQuadrada(double Radicand, const WorksheetOptions& options) {
    const i18n::Catalogue& t = i18n::CatalogueInForce();
    if (Radicand < 0) return t.Txt_NegativeRadicand;
    Radicand = workableRadicand(Radicand);
    if (options.layout != WorksheetLayout::Zelmora)
        return SchoolWorksheetInForce(Radicand, options.layout, options.stepNotes);

    const std::string pairText = PFormatNumRadicando(Radicand);
    const Extraction x = ExtractSquareRoot(pairText, RadicandDecimalSymbol());
    const double root = PCFormatNum(x.rootText);
    const std::string rootShown = PFormatNum(root);
    const std::string radicandShown = PFormatNum(Radicand);
    const std::string squareShown = PFormatNum(root * root);
    const bool exact = squareShown == radicandShown;

    const int width = static_cast<int>(pairText.size()) + 2;
    const std::size_t lineCount = 16 + 6 * x.steps.size();
    WorksheetWriter out(lineCount * (static_cast<std::size_t>(width) + 48));

    out << ' ' << pairText << " | " << rootShown;
    out.endLine();
    out.fill(EmDash, width) << '|';
    out.fill(EmDash, static_cast<long>(rootShown.size()) + 1);
    out.endLine();
    writeFirstStep(out, x, width, t);
    for (const ExtractionStep& step : x.steps) {
        writeStep(out, step, width, t, options.stepNotes ? options.stepNotes(step) : std::vector<std::string>{});
    }
    writeSummary(out, radicandShown, rootShown, squareShown, exact, t);
    return out.take();
}

}  // namespace zelmora::engine

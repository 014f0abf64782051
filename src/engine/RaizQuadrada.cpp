/*
 * Works out the square root of a double and returns the whole worksheet as one text. The radicand
 * becomes a text of digit pairs, ExtractSquareRoot works those pairs, and its result feeds the
 * head, the first step, the further steps and the closing proof, written in that order into one
 * WorksheetWriter. A negative radicand returns before any of this.
 */
#include "engine/RaizQuadrada.h"

#include <cmath>
#include <limits>

#include "base/Cp1252.h"
#include "engine/ConfigLines.h"
#include "engine/Extraction.h"
#include "engine/WorksheetLines.h"
#include "i18n/Catalogue.h"

namespace zelmora::engine {
namespace {

void writeSummary(WorksheetWriter& out, const std::string& radicand, const std::string& root, const std::string& square,
                  bool exact, const i18n::Catalogue& t) {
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

// NaN gets past the caller's `Radicand < 0`, because comparisons with NaN are false, so it is
// replaced here. Minus infinity has already returned there, which leaves only plus infinity to
// cap.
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
    const RadicandPairs pairs = RadicandPairsInForce(Radicand);
    const std::string& pairText = pairs.text;
    const Extraction x = ExtractSquareRoot(pairText, pairs.decimalSymbol);
    const double root = PCFormatNum(x.rootText);
    const std::string rootShown = PFormatNum(root);
    const std::string radicandShown = PFormatNum(Radicand);
    const std::string squareShown = PFormatNum(root * root);
    // Compares the texts, not the doubles: a difference the number format does not show still
    // counts as exact.
    const bool exact = squareShown == radicandShown;

    const int width = static_cast<int>(pairText.size()) + 2;
    const std::size_t lineCount = 16 + 6 * x.steps.size();
    // Room reserved ahead, not a limit: with 4 further steps and a pair text of 10 characters it
    // is 40 lines of 60, or 2400 characters. The writer grows if a worksheet needs more.
    WorksheetWriter out(lineCount * (static_cast<std::size_t>(width) + 48));

    WriteWorksheetHead(out, pairText, rootShown, width);
    WriteFirstStep(out, x, width, t);
    for (const ExtractionStep& step : x.steps) {
        // Calling an empty std::function throws, so a missing stepNotes is replaced by an empty
        // list.
        WriteStep(out, step, width, t, options.stepNotes ? options.stepNotes(step) : std::vector<std::string>{});
    }
    writeSummary(out, radicandShown, rootShown, squareShown, exact, t);
    return out.take();
}

}  // namespace zelmora::engine

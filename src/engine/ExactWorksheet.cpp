/*
 * Writes the worksheet of an exact calculation as text, either whole in memory or in pieces handed
 * to a callback. Both ways share writePlain, which takes its steps from a function: writeWorksheet
 * feeds it the steps kept in the calculation, streamPlain walks the pairs again and lets each step
 * go once written. The streamed way needs an outline calculated first, because the head shows the
 * finished root above the steps. Negative radicands, and those too long to hold, get a sentence in
 * place of the worksheet.
 */
#include "engine/ExactWorksheet.h"

#include "base/Cp1252.h"
#include "engine/ConfigLines.h"
#include "engine/ExtractionWalk.h"
#include "engine/SchoolLayouts.h"
#include "engine/WorksheetLines.h"
#include "i18n/Catalogue.h"
#include "i18n/ExactDigitsTexts.h"

namespace zelmora::engine {
namespace {

// The root digits without the decimal symbol the extraction writes into its root text.
std::string rootDigitsOf(const ExactCalculation& c) {
    std::string digits;
    digits.reserve(c.extraction.rootText.size());
    for (const char ch : c.extraction.rootText)
        if (ch >= '0' && ch <= '9') digits += ch;
    return digits;
}

// Shows the radicand without its sign, so callers deal with negative radicands beforehand. The
// wording depends on the final remainder alone: "0" states the root as exact, anything else as
// approximate.
void writeSummary(WorksheetWriter& out, const ExactCalculation& c, const NumberFormat& format,
                  const std::string& rootShown, const i18n::Catalogue& t) {
    const std::string radicandShown = WriteExactNumber(c.radicand.integer, c.radicand.fraction, format);
    const bool exact = c.finalRemainder == "0";
    out.endLine();
    out << t.Txt_Proof;
    out.endLine();
    out.endLine();
    out << ExactProofLine(c, format);
    out.endLine();
    out.endLine();
    out << t.Txt_Result;
    out.endLine();
    out.endLine();
    out << (exact ? t.Txt_ThereforeRoot : t.Txt_ThereforeApproxRoot) << radicandShown << t.Txt_Is << rootShown << '.';
    out.endLine();
    out.endLine();
    out << ":. V" << base::Macron << radicandShown << " = " << rootShown;
    out.endLine();
}

// The text's size within a few bytes a line, so that the text is written without growing:
// six lines as wide as the pairs per step, their right-hand column holding the step's numbers.
std::size_t expectedSize(const ExactCalculation& c, int width, std::size_t rootSize) {
    constexpr std::size_t wordsPerLine = 48;
    std::size_t size = 16 * (static_cast<std::size_t>(width) + wordsPerLine) + 4 * rootSize;
    for (const ExtractionStep& step : c.extraction.steps)
        size += 6 * (static_cast<std::size_t>(width) + wordsPerLine) + step.rootDigitsBefore.size() +
                step.doubledRoot.size() + step.trialDivisor.size() + step.product.size();
    return size;
}

// The plain layout's lines: the head, the first step, the steps forEachStep hands to its
// function (false from stepDone ends the worksheet), the summary.
template <class ForEachStep>
bool writePlain(WorksheetWriter& out, const ExactCalculation& c, const WorksheetOptions& options,
                ForEachStep&& forEachStep, const std::function<bool(const ExtractionStep&)>& stepDone) {
    const i18n::Catalogue& t = i18n::CatalogueInForce();
    const NumberFormat format = FormatInForce();
    const std::string rootShown = ExactRootText(c, format);
    // Taken from the pairs worked, which an outline cuts in the same way as a full calculation, so
    // streamed and held worksheets get the same width.
    const int width = static_cast<int>(c.pairText.size()) + 2;
    WriteWorksheetHead(out, c.pairText, rootShown, width);
    WriteFirstStep(out, c.extraction, width, t);
    const bool whole = forEachStep([&](const ExtractionStep& step) {
        WriteStep(out, step, width, t, options.stepNotes ? options.stepNotes(step) : std::vector<std::string>{});
        return !stepDone || stepDone(step);
    });
    // A stopped worksheet gets no summary; what is already in the writer is left for the caller to
    // drop.
    if (!whole) return false;
    writeSummary(out, c, format, rootShown, t);
    return true;
}

// progress gets the pairs written after the pairs worked, so that one bar covers both.
std::optional<std::string> writeWorksheet(const ExactCalculation& c, const WorksheetOptions& options,
                                          const std::function<bool(int, int)>& progress) {
    const i18n::Catalogue& t = i18n::CatalogueInForce();
    if (c.radicand.negative) return t.Txt_NegativeRadicand;
    const NumberFormat format = FormatInForce();
    // The school layouts are built in one go from the kept steps, and progress is not asked while
    // they are.
    if (options.layout != WorksheetLayout::Zelmora)
        return SchoolWorksheet(options.layout, c.extraction, {c.radicand.integer, c.radicand.fraction},
                               {format.DecimalSymbol, format.GroupingSymbol}, options.stepNotes);
    const int width = static_cast<int>(c.pairText.size()) + 2;
    const int pairs = 1 + static_cast<int>(c.extraction.steps.size());
    WorksheetWriter out(expectedSize(c, width, c.extraction.rootText.size()));
    const auto keptSteps = [&](const auto& write) {
        for (const ExtractionStep& step : c.extraction.steps)
            if (!write(step)) return false;
        return true;
    };
    const auto stepDone = [&](const ExtractionStep& step) {
        // Writing fills the second half of the bar: with 10 pairs worked, step 2 reports 12 of 20
        // and the last step 20 of 20. The total counts the pairs worked, so after an early exact
        // end it is smaller than the total reported during the calculation.
        return !progress || progress(pairs + step.position, 2 * pairs);
    };
    if (!writePlain(out, c, options, keptSteps, stepDone)) return std::nullopt;
    return out.take();
}

// A piece goes out once this much is written, always after whole lines.
constexpr std::size_t StreamedPieceSize = 1 << 20;

bool streamPlain(const ExactCalculation& outline, const WorksheetOptions& options,
                 const std::function<bool(std::string_view)>& piece) {
    // The size is looked at only after a whole step, so the buffer gets room beyond one piece for
    // the lines that run past it.
    WorksheetWriter out(StreamedPieceSize + (outline.pairText.size() + 64) * 8);
    ExtractionWalk walk(outline.pairText, outline.decimalSymbol, ExtractionArithmetic::Best);
    const auto walkedSteps = [&](const auto& write) {
        // The step's views last until the next call of Next, so write has to finish with them
        // before the loop goes round.
        while (const ExtractionStep* step = walk.Next())
            if (!write(*step)) return false;
        return true;
    };
    const auto stepDone = [&](const ExtractionStep&) {
        if (out.Written().size() < StreamedPieceSize) return true;
        const bool taken = piece(out.Written());
        // The writer starts afresh after each piece, so piece must use or copy the text before it
        // returns.
        out.Restart();
        return taken;
    };
    // The last piece carries the summary and whatever is left below the piece size. It is not
    // offered once piece has said no.
    return writePlain(out, outline, options, walkedSteps, stepDone) && piece(out.Written());
}

}  // namespace

std::string HeldRadicandRefusal(const ExactNumber& radicand) {
    const std::size_t digits = radicand.integer.size() + radicand.fraction.size();
    // A negative radicand passes at any length, because its worksheet is one sentence. The "0"
    // before the decimals counts as a digit, so 0 with 1999 decimals is just within the limit.
    if (radicand.negative || digits <= MaxHeldRadicandDigits) return {};
    return i18n::RadicandTooLongText(i18n::LanguageOfTextsInForce(), digits, MaxHeldRadicandDigits);
}

bool WriteExactWorksheet(std::string_view radicandText, int rootPlaces, const WorksheetOptions& options,
                         const std::function<bool(std::string_view)>& piece) {
    const NumberFormat format = FormatInForce();
    const ExactNumber radicand = ReadExactNumber(radicandText, format);
    // Answered before the outline, which would otherwise work the digits without regard to the
    // sign.
    if (radicand.negative) return piece(i18n::CatalogueInForce().Txt_NegativeRadicand);
    if (options.layout != WorksheetLayout::Zelmora) return piece(ExactWorksheet(radicandText, rootPlaces, options));
    // The pairs are walked twice, once for the root and once for the steps, which trades time for
    // not keeping the steps.
    return streamPlain(CalculateExactOutline(radicand, rootPlaces, format), options, piece);
}

std::string ExactRootText(const ExactCalculation& c, const NumberFormat& format) {
    const std::string digits = rootDigitsOf(c);
    // Each decimal pair gives one root digit, so the split is counted from the end: "141" with 2
    // decimal pairs becomes "1" and "41". The first pair is an integer pair, so at least one digit
    // stays in front.
    const auto integerLength = digits.size() - static_cast<std::size_t>(c.decimalPairs);
    return WriteExactNumber(digits.substr(0, integerLength), digits.substr(integerLength), format);
}

std::string ExactProofLine(const ExactCalculation& c, const NumberFormat& format) {
    // The square of a root with n decimals has 2n decimals. For 2 at 2 places, 20000 - 141 x 141
    // leaves 119, which scaled by 4 places is 0.0119.
    const auto places = 2 * static_cast<std::size_t>(c.decimalPairs);
    std::string fraction = c.radicand.fraction;
    // A finished calculation has worked every typed decimal pair, so this only adds zeros.
    fraction.resize(places, '0');
    const std::string remainder = c.finalRemainder == "0"
                                      ? std::string("0")
                                      : WriteScaledNumber(c.finalRemainder, static_cast<int>(places), format);
    return WriteExactNumber(c.radicand.integer, fraction, format) + " = " + ExactRootText(c, format) + base::Squared +
           " + " + remainder;
}

std::string ExactWorksheet(const ExactCalculation& calculation, const WorksheetOptions& options) {
    // Without a progress function nothing can stop the writing, so there is always a text to take.
    // The calculation must have kept its steps: one from CalculateExactOutline would give the
    // head, the first step and the summary with nothing between.
    return *writeWorksheet(calculation, options, {});
}

std::string ExactWorksheet(std::string_view radicandText, int rootPlaces, const WorksheetOptions& options) {
    const NumberFormat format = FormatInForce();
    const ExactNumber radicand = ReadExactNumber(radicandText, format);
    // Checked before the extraction, whose kept numbers grow with the square of the number of
    // pairs.
    if (std::string refusal = HeldRadicandRefusal(radicand); !refusal.empty()) return refusal;
    return ExactWorksheet(CalculateExact(radicand, rootPlaces, format), options);
}

std::optional<std::string> ExactWorksheet(std::string_view radicandText, int rootPlaces,
                                          const WorksheetOptions& options,
                                          const std::function<bool(int, int)>& progress) {
    const NumberFormat format = FormatInForce();
    const ExactNumber radicand = ReadExactNumber(radicandText, format);
    // The refusal comes back as a text; an empty optional is kept for work that progress ended.
    if (std::string refusal = HeldRadicandRefusal(radicand); !refusal.empty()) return refusal;
    // The walk counts the pairs it works as the first half of the progress.
    const ExactCalculation c = CalculateExact(
        radicand, rootPlaces, format, [&](int worked, int pairs) { return !progress || progress(worked, 2 * pairs); });
    // A no after the very last pair does not count as cancelled, so the writing then begins and
    // progress is asked again after its first step.
    if (c.cancelled) return std::nullopt;
    return writeWorksheet(c, options, progress);
}

}  // namespace zelmora::engine

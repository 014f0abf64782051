/*
 * Prints worksheets one after another while the radicands are still being read. Command-line
 * radicands are checked in a first pass and input lines as they arrive; each accepted one is noted
 * on the error stream, worked, written and flushed before the next is fetched. The problem text
 * and the flag for the first worksheet are shared between the callback and the function around it,
 * and decide what is returned.
 */
#include "cli/WorksheetCommand.h"

#include <istream>
#include <ostream>

#include "base/Cp1252.h"
#include "cli/Commands.h"
#include "cli/PrintedText.h"
#include "cli/RadicandInput.h"
#include "cli/RoundingNotes.h"
#include "document/Explanation.h"
#include "document/TypedRadicand.h"
#include "engine/ExactWorksheet.h"
#include "teaching/TrialNotes.h"

namespace zelmora::cli {
namespace {

std::string firstCommandLineProblem(const Options& options) {
    // "-" is left out because its lines are not read yet; they are checked one by one during
    // printing.
    for (const std::string& text : options.radicands)
        if (text != StandardInputRadicand)
            if (std::string problem = RadicandProblem(Radicand{text, 0}, options.encoding); !problem.empty())
                return problem;
    return {};
}

bool endsWithLineBreak(const std::string& text) {
    return text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
}

// Written as it is made, so that a worksheet of any length never piles up in memory; a sentence
// in its place gets its line break as the other worksheets have theirs.
void writeExactWorksheet(PrintedTextWriter& writer, std::ostream& out, const std::string& text, int rootPlaces,
                         const engine::WorksheetOptions& options) {
    // Follows the latest piece only, so after the last one it tells whether the text still needs
    // its line break.
    bool lineBroken = true;
    engine::WriteExactWorksheet(text, rootPlaces, options, [&](std::string_view piece) {
        writer.Write(piece);
        lineBroken = piece.size() >= 2 && piece.substr(piece.size() - 2) == "\r\n";
        // Reports a failed write back to the producer, which can then stop a long calculation.
        return static_cast<bool>(out);
    });
    if (!lineBroken) writer.Write("\r\n");
}

}  // namespace

std::string PrintWorksheets(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    if (std::string problem = firstCommandLineProblem(options); !problem.empty()) return problem;
    PrintedTextWriter writer(out, options);
    const engine::WorksheetOptions worksheetOptions = WorksheetOptionsOf(options);
    std::string problem;
    bool first = true;
    ForEachRadicand(options.radicands, in, [&](const Radicand& radicand) {
        // Line number 0 marks a command-line radicand, already checked above. Returning false with
        // problem set ends the loop and leaves the earlier worksheets printed.
        if (radicand.inputLine != 0) problem = RadicandProblem(radicand, options.encoding);
        if (!problem.empty()) return false;
        const std::string text =
            options.encoding == Encoding::Utf8 ? base::Cp1252FromUtf8(radicand.text) : radicand.text;
        NoteRoundedRadicand(radicand.text, options, err);
        if (first && options.explanation) writer.Write(document::ExplanationBlockInForce());
        // The empty line goes before each later worksheet rather than after each one, so the
        // output does not end with a spare one.
        if (!first) writer.Write("\r\n");
        first = false;
        if (options.rootPlaces) {
            writeExactWorksheet(writer, out, text, *options.rootPlaces, worksheetOptions);
        } else {
            std::string worksheet = document::TypedWorksheet(text, std::nullopt, worksheetOptions);
            if (!endsWithLineBreak(worksheet)) worksheet += "\r\n";
            writer.Write(worksheet);
        }
        // Flushing hands the worksheet on at once and brings a write error to light, so that the
        // next line tests the real state. A failed write stops the loop with problem empty; the
        // caller finds the failure in the stream.
        out.flush();
        return static_cast<bool>(out);
    });
    // Still true when the callback accepted nothing, for example when standard input held only
    // blank lines.
    if (problem.empty() && first) return "no radicand given";
    return problem;
}

}  // namespace zelmora::cli

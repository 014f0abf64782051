/*
 * Writes a line to the error stream for a radicand whose rounding note is not empty, either for a
 * single text or for the whole list in the options.
 */
#include "cli/RoundingNotes.h"

#include "base/Cp1252.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "document/RadicandRounding.h"

namespace zelmora::cli {

void NoteRoundedRadicand(const std::string& typed, const Options& options, std::ostream& err) {
    const std::string note =
        document::RadicandRoundingToolNote(ProgramText(typed, options.encoding), options.rootPlaces, options.layout);
    if (note.empty()) return;
    // The note is made in cp1252 and converted only here, when the user's encoding is UTF-8.
    err << "zelmora-sqrt-cli: " << (options.encoding == Encoding::Utf8 ? base::Utf8FromCp1252(note) : note) << "\n";
}

void NoteRoundedRadicands(const Options& options, std::ostream& err) {
    for (const std::string& typed : options.radicands) NoteRoundedRadicand(typed, options, err);
}

}  // namespace zelmora::cli

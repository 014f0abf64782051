#include "cli/RoundingNotes.h"

#include "base/Cp1252.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "document/RadicandRounding.h"

namespace zelmora::cli {

void NoteRoundedRadicands(const Options& options, std::ostream& err) {
    for (const std::string& typed : options.radicands) {
        const std::string note = document::RadicandRoundingToolNote(ProgramText(typed, options.encoding));
        if (note.empty()) continue;
        err << "zelmora-sqrt-cli: " << (options.encoding == Encoding::Utf8 ? base::Utf8FromCp1252(note) : note) << "\n";
    }
}

}  // namespace zelmora::cli

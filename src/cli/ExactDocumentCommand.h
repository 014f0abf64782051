// The result text of exact-digit calculations printed as each worksheet is made, when nothing
// but that text is asked for: the same blocks the document would hold, with memory as long as
// a few steps however long the radicands, and no limit on their digits.
#pragma once

#include <iosfwd>

#include "cli/CommandLine.h"

namespace zelmora::cli {

// True for --root-places with nothing to open, save, export or draw.
bool PrintsExactDocumentAsItGoes(const Options& options);

// Prints the blocks of options.radicands (checked already) and the result text's last empty line.
void PrintExactDocument(const Options& options, std::ostream& out);

}  // namespace zelmora::cli

// The tool's word on radicands typed with more decimals than the number format keeps, or more
// digits than a double holds: one note a radicand on standard error, so that the worksheets on
// standard output stay as they are.
#pragma once

#include <ostream>
#include <string>

namespace zelmora::cli {

struct Options;

void NoteRoundedRadicands(const Options& options, std::ostream& err);

// The note on one radicand as typed, if the options work it rounded.
void NoteRoundedRadicand(const std::string& typed, const Options& options, std::ostream& err);

}  // namespace zelmora::cli

// zelmora-sqrt-cli --practice: the practice dialogue in the terminal, one question per line
// on the output and one answer per line from the input, so that it can be scripted. The end of
// the input stops it with the score so far.
#pragma once

#include <iosfwd>

#include "cli/CommandLine.h"

namespace zelmora::cli {

// The exit status: 0 after the practice (finished or stopped), 1 for a negative radicand.
int RunPractice(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

// The same with --root-places or a school --layout (RunPractice hands it over).
int RunChosenPractice(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace zelmora::cli

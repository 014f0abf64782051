// --worksheet: the bare worksheet of every radicand, printed as soon as it is worked out, so
// that a pipe sees the first one at once and a long input never piles up in memory.
#pragma once

#include <iosfwd>
#include <string>

#include "cli/Options.h"

namespace zelmora::cli {

// Prints the worksheets (the explanation first when asked for). Radicands on the command line
// are all checked before anything is printed; a bad line of standard input stops the output
// there. Returns the problem for a usage error, empty when every radicand was printed.
std::string PrintWorksheets(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace zelmora::cli

// Radicands for batch use: the command line's, and the lines of standard input where it says
// "-", taken one at a time so that a long input is never held whole. Each is checked before it
// is worked out, so a typing error in a script is reported rather than silently read as 0.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "cli/Options.h"

namespace zelmora::cli {

struct Radicand {
    std::string text;           // as typed, in the encoding of the arguments
    std::size_t inputLine = 0;  // its line of standard input; 0 on the command line
};

// Hands take every radicand in order, reading standard input a line at a time (once, at the
// first StandardInputRadicand); blank lines are skipped and a CR before the line end is dropped.
// Stops early when take returns false.
void ForEachRadicand(const std::vector<std::string>& radicands, std::istream& in,
                     const std::function<bool(const Radicand&)>& take);

// What is wrong with a radicand in the number format in force: not a number, or grouping marks
// that do not stand where the format puts them ("2.25" where "." groups thousands). Empty when
// it is fine.
std::string RadicandProblem(const Radicand& radicand, Encoding encoding);

}  // namespace zelmora::cli

// Radicands for batch use: read from standard input where the command line says "-", and
// checked before anything is worked out, so a typing error in a script is reported rather than
// silently read as 0.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace zelmora::cli {

// The radicands with every StandardInputRadicand replaced by the lines of in (read once, at the
// first one); blank lines are skipped and a CR before the line end is dropped.
std::vector<std::string> WithStandardInput(const std::vector<std::string>& radicands, std::istream& in);

// The first radicand that is not a number in the number format in force, as typed.
std::optional<std::string> FirstNonNumber(const std::vector<std::string>& radicands, Encoding encoding);

}  // namespace zelmora::cli

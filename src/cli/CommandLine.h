// The command line of zelmora-sqrt-cli: what the user asked for, read from argv.
#pragma once

#include <string>
#include <vector>

#include "cli/Options.h"

namespace zelmora::cli {

// Either the options or a one-line description of what is wrong with the command line.
struct ParseResult {
    Options options;
    std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();

}  // namespace zelmora::cli

// The files one command of the tool writes, checked against each other and against the document
// it reads before anything is written: two outputs into one file, or an export over the opened
// document, would lose a file without a word.
#pragma once

#include <string>

#include "cli/Options.h"

namespace zelmora::cli {

// The sentence for a usage error; empty when every file is distinct.
std::string OutputClashProblem(const Options& options);

}  // namespace zelmora::cli

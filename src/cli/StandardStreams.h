// "-" in place of a file name: standard input for --open, standard output for --rtf, --pdf,
// --svg, --png and --quiz.
// One stream serves one purpose: two outputs on standard output, or a document and radicands
// both read from standard input, are usage errors. --save and --html need a real file (the
// document file is replaced safely, the web page has its logo file beside it).
#pragma once

#include <optional>
#include <string>

#include "cli/Options.h"

namespace zelmora::cli {

bool IsStandardStream(const std::optional<std::string>& path);

// The sentence for a usage error; empty when every stream has one use.
std::string StandardStreamProblem(const Options& options);

// The path an export writes to: the given one, or standard output's for "-".
std::string OutputTarget(const std::string& path);

// How a file of the command is named in messages: "standard input" or "standard output" for "-".
std::string ShownFileName(const std::string& path, bool input);

}  // namespace zelmora::cli

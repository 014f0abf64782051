// The bytes the tool prints: the program's cp1252 text with CR LF line ends, converted to the
// encoding asked for and, unless told otherwise, to the line ends usual for it (LF for UTF-8 on
// this system, the program's own CR LF for cp1252). Files the tool writes are not touched.
#pragma once

#include <string>

#include "cli/CommandLine.h"

namespace zelmora::cli {

LineEnds LineEndsOf(const Options& options);

std::string PrintedText(const std::string& programText, const Options& options);

}  // namespace zelmora::cli

// What zelmora-sqrt-cli does with its options: bare worksheets, or a calculation document
// worked exactly as the window works it (first radicand into calculation 1, every further one
// added with Add new, then Calculate), saved and exported on request.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "cli/CommandLine.h"

namespace zelmora::cli {

// Applies the number format and the language the options ask for (else CONFIG.INI and LC.INI).
void ApplySettings(const Options& options);

// The text to print, as cp1252 bytes. File problems throw i18n::FileError.
std::string RunCommand(const Options& options);

// Writes the text RunCommand gave in the encoding asked for.
void WriteOutput(std::ostream& out, std::string_view cp1252, Encoding encoding);

}  // namespace zelmora::cli

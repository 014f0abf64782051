// What zelmora-sqrt-cli does with its options: bare worksheets, or a calculation document
// worked exactly as the window works it (first radicand into calculation 1, every further one
// added with Add new, then Calculate), saved and exported on request.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "cli/Options.h"
#include "engine/WorksheetOptions.h"

namespace zelmora::cli {

// Applies the number format and the language the options ask for (else CONFIG.INI, and LC.INI
// or the locale).
void ApplySettings(const Options& options);

// The language the options ask for, else LC.INI's or the locale's: "EN", "ES" or "PT".
std::string LanguageCodeOf(const Options& options);

// An argument as the program's cp1252 bytes.
std::string ProgramText(const std::string& argument, Encoding encoding);

// The additions the options ask of every worksheet: the trials and the layout.
engine::WorksheetOptions WorksheetOptionsOf(const Options& options);

// The text to print for a document or an exercise sheet (--worksheet prints as it goes: see
// WorksheetCommand.h), as cp1252 bytes. File problems throw base::FileError.
std::string RunCommand(const Options& options);

}  // namespace zelmora::cli

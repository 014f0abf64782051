// The note that the radicand was rounded to the number format's places, in English, Spanish
// and Portuguese, in the language in force, as cp1252 bytes.
#pragma once

#include <string>

namespace zelmora::document {

// "The radicand was rounded to 0,06 (decimal places in the number format: 2). ..."
std::string RadicandRoundedText(const std::string& worked, int places);
// The same, ending with the tool's way to more places: "... give a --format with more places."
std::string RadicandRoundedToolText(const std::string& worked, int places);

}  // namespace zelmora::document

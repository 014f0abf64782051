// The notes that the radicand was rounded to the number format's places, or lost the digits
// a double cannot hold, in English, Spanish and Portuguese, in the language in force, as cp1252
// bytes.
#pragma once

#include <string>

namespace zelmora::document {

// "The radicand was rounded to 0,06 (decimal places in the number format: 2). ..."
std::string RadicandRoundedText(const std::string& worked, int places);
// The same, ending with the tool's way to more places: "... give a --format with more places."
std::string RadicandRoundedToolText(const std::string& worked, int places);

// "The radicand has more than 15 significant digits and was worked as ... To keep every digit,
// switch on Calculation > Exact digits."
std::string RadicandDigitsLostText(const std::string& worked, int digitsKept);
// The same, ending with the tool's way to every digit: "... give --root-places N."
std::string RadicandDigitsLostToolText(const std::string& worked, int digitsKept);

// The two notes for the browser edition: "... raise them under Number format.", "... tick
// Exact digits."
std::string RadicandRoundedPageText(const std::string& worked, int places);
std::string RadicandDigitsLostPageText(const std::string& worked, int digitsKept);

}  // namespace zelmora::document

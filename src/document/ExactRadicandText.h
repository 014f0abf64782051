// The exact digits option and the school layouts in the document: a radicand stored with every
// typed digit, read back without a double, and shown in the radicand field with every digit.
#pragma once

#include <string>
#include <string_view>

#include "engine/ExactNumberText.h"

namespace zelmora::document {

// Up to 15 significant digits the stored form of the nearest double, byte for byte; beyond, the
// same form with every digit: plain digits, "," as the decimal mark, no trailing zeros.
std::string StoredExactRadicandText(const engine::ExactNumber& number);

// A stored radicand's digits. A text with an exponent or hand-edited gives the digits of the
// double that ReadStoredRadicand reads.
engine::ExactNumber ReadStoredExactRadicand(std::string_view text);

// What the radicand field shows for a stored radicand, or for typed text when the field is
// left: every digit, grouped in the number format in force.
std::string ExactInputText(std::string_view storedText);
std::string RegroupedExactInput(std::string_view typedText);

}  // namespace zelmora::document

// How a radicand is kept in the radicand list and in document files: one fixed form that
// reads back the same whatever the number format in force or the machine's regional settings.
#pragma once

#include <string>
#include <string_view>

namespace zelmora::document {

// Plain positional digits rounded to 15 significant digits, trailing zeros dropped, never an
// exponent, no grouping, "," as the decimal mark: 2.5 -> "2,5", 39601 -> "39601", -4 -> "-4".
std::string StoredRadicandText(double value);

// Reads a stored radicand: a leading "-", digits, one "," or "." as the decimal mark and an
// optional exponent ("2,5", "2.5", "1e300"). An empty text reads as 0. Any other text (a file
// edited by hand) is read with PCFormatNum under the number format in force.
double ReadStoredRadicand(std::string_view text);

}  // namespace zelmora::document

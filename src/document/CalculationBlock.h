// One calculation as it stands in the result text: the header "Nº[n] " + title, an empty line,
// the worksheet, an empty line and the BlockSeparator, every line followed by CR LF.
#pragma once

#include <string>
#include <string_view>

#include "base/Cp1252.h"

namespace zelmora::document {

inline const std::string BlockSeparator(41, '=');

// What every block header starts with: "Nº[" (the ordinal sign is one cp1252 byte).
inline const std::string BlockHeaderOpening = std::string("N") + base::Ordinal + "[";

// "Nº[" + number + "]": the closing bracket keeps calculation 1 from matching 12.
std::string BlockHeaderPattern(std::string_view number);

// The block of one calculation; a worksheet that ends with a line break gives one more empty
// line before the closing empty line.
std::string CalculationBlockText(std::string_view number, std::string_view extractionTitle,
                                 std::string_view worksheet);

}  // namespace zelmora::document

// The worksheet of one calculation of the result text, line by line, without the block's header
// and separator: what a picture of the calculation shows.
#pragma once

#include <optional>
#include <string_view>

#include "base/TextLines.h"
#include "document/CalculationDocument.h"

namespace zelmora::document {

// The worksheet of calculation `number` ("1", "2", ...), or nothing when the result text has no
// block of that number.
std::optional<base::Lines> BlockWorksheet(const CalculationDocument& doc, std::string_view number);

}  // namespace zelmora::document

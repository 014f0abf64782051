// Strict checks for text typed where a tool expects a number or a format code. The window reads
// any text leniently (CFormatNum); a script that passes a wrong argument wants to be told.
#pragma once

#include <string_view>

#include "engine/NumberFormat.h"

namespace zelmora::engine {

// Exactly six characters, each one a value its position accepts, the two symbols different.
bool IsCompleteNumberFormatCode(std::string_view code);

// Digits with an optional leading minus, grouping symbols and at most one decimal symbol, as the
// format writes numbers; surrounding blanks are allowed. At least one digit.
bool IsNumberText(std::string_view text, const NumberFormat& format);

}  // namespace zelmora::engine

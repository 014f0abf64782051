// The tool's --root-places: the exact digits option with the root places it asks for, or the
// root places of an exercise sheet.
#pragma once

#include <string>

namespace zelmora::cli {

inline constexpr const char* RootPlacesDescription =
    "exact digits: every typed digit of the radicands, the root to N places\n(0 to 1000), never through a double; with "
    "--exercises or --radicands, the\nroot places (0 to 100) of the sheet, the key and the quiz (0: the integer\nroot "
    "and its remainder)";

// A whole number from 0 to 1000; anything else is refused with a CLI11 validation error.
int ReadRootPlaces(const std::string& value);

}  // namespace zelmora::cli

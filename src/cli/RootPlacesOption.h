// The tool's --root-places: the exact digits option with the root places it asks for.
#pragma once

#include <string>

namespace zelmora::cli {

inline constexpr const char* RootPlacesDescription =
    "exact digits: every typed digit of the radicands, the root to N places\n(0 to 1000), never through a double";

// A whole number from 0 to 1000; anything else is refused with a CLI11 validation error.
int ReadRootPlaces(const std::string& value);

// Exercise sheets take their root places from the number format; --root-places with them is
// refused rather than passed over.
std::string RootPlacesProblem(bool rootPlaces, bool exercises);

}  // namespace zelmora::cli

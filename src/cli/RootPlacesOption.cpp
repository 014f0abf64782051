/*
 * Turns the typed value of --root-places into an int, refusing whatever is not plain digits within
 * the range.
 */
#include "cli/RootPlacesOption.h"

#include <CLI/CLI.hpp>

#include "engine/ExactCalculation.h"

namespace zelmora::cli {

int ReadRootPlaces(const std::string& value) {
    // Four digits at most keep std::stoi from overflowing. "0010" gives 10, while "", "-1" and
    // "+5" become -1 and fail the range test below.
    const bool digitsOnly =
        !value.empty() && value.size() <= 4 && value.find_first_not_of("0123456789") == std::string::npos;
    const int places = digitsOnly ? std::stoi(value) : -1;
    if (places < 0 || places > engine::MaxRootPlaces)
        throw CLI::ValidationError("--root-places takes a whole number from 0 to " +
                                   std::to_string(engine::MaxRootPlaces) + ", not \"" + value + "\"");
    return places;
}

}  // namespace zelmora::cli

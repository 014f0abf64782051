// How many decimal places the radicands of a sheet can really show. The worksheet rounds a
// radicand to the places of the number format (the root's places), and a radicand keeps to 15
// significant digits; places beyond either would be cut without a word, so they are refused.
#pragma once

#include <optional>
#include <string>

#include "exercises/ExerciseGenerator.h"

namespace zelmora::exercises {

enum class PlacesLimitedBy { Nothing, RootPlaces, SignificantDigits };

struct RadicandPlacesLimit {
    int most = MaxRadicandPlaces;
    PlacesLimitedBy by = PlacesLimitedBy::Nothing;
};

// The places of the sheet's roots: the root places asked, or those of the format in force.
int SheetFormatPlaces(std::optional<int> rootPlaces);

// The limit for radicands of up to maxPairs digit pairs worked to formatPlaces places.
RadicandPlacesLimit MostRadicandPlaces(int maxPairs, int formatPlaces);
// The limit for the (reduced) options, in the number format in force.
RadicandPlacesLimit MostRadicandPlaces(const ExerciseOptions& options);

// Empty when the options' radicand places fit, and can be met (no square has an odd number of
// decimals, so "all perfect squares" takes an even number); else why not, in the language in
// force (cp1252).
std::string RadicandPlacesProblem(const ExerciseOptions& options);
// The limit in a few words for beside the dialog's box ("at most 2 (the root's places)").
std::string RadicandPlacesNote(const RadicandPlacesLimit& limit);

}  // namespace zelmora::exercises

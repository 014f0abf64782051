/*
 * Finds how many decimals a sheet's radicands may have and words the refusal or the note. Three
 * ceilings compete, the general maximum, the root's places and the room left by the integer
 * digits; the lowest wins and its reason travels with it to choose the text.
 */
#include "exercises/RadicandPlaces.h"

#include <algorithm>

#include "engine/ConfigLines.h"
#include "exercises/RadicandPlacesTexts.h"

namespace zelmora::exercises {
namespace {

// As the generator keeps them: an integer part of k pairs has up to 2k digits, below 10^15.
constexpr int SignificantDigits = 15;

// Three pairs take up to 6 digits and leave 9 places; eight pairs would take 16, so the minimum
// holds the room at 0 instead of -1.
int roomAfterPairs(int maxPairs) { return SignificantDigits - std::min(2 * maxPairs, SignificantDigits); }

}  // namespace

int SheetFormatPlaces(std::optional<int> rootPlaces) {
    if (rootPlaces) return std::clamp(*rootPlaces, 0, MaxRootPlaces);
    return engine::FormatInForce().DecimalPlaces;
}

RadicandPlacesLimit MostRadicandPlaces(int maxPairs, int formatPlaces) {
    RadicandPlacesLimit limit;
    // Strict comparisons let the earlier reason stand on a tie.
    if (formatPlaces < limit.most) limit = {formatPlaces, PlacesLimitedBy::RootPlaces};
    if (roomAfterPairs(maxPairs) < limit.most) limit = {roomAfterPairs(maxPairs), PlacesLimitedBy::SignificantDigits};
    return limit;
}

RadicandPlacesLimit MostRadicandPlaces(const ExerciseOptions& options) {
    return MostRadicandPlaces(options.maxPairs, SheetFormatPlaces(options.rootPlaces));
}

std::string RadicandPlacesProblem(const ExerciseOptions& options) {
    const RadicandPlacesLimit limit = MostRadicandPlaces(options);
    if (options.radicandPlaces <= limit.most) {
        // Parity is looked at once the count fits, so a count that is too high is reported first.
        if (options.perfect == PerfectSquares::All && options.radicandPlaces % 2 == 1)
            return PlacesOddForSquares(options.radicandPlaces);
        return {};
    }
    if (limit.by == PlacesLimitedBy::RootPlaces) return PlacesBeyondRootPlaces(options.radicandPlaces, limit.most);
    return PlacesBeyondDigits(options.radicandPlaces, limit.most, options.maxPairs);
}

std::string RadicandPlacesNote(const RadicandPlacesLimit& limit) {
    switch (limit.by) {
        case PlacesLimitedBy::Nothing: return PlacesRangeNote(limit.most);
        case PlacesLimitedBy::RootPlaces: return PlacesRootNote(limit.most);
        case PlacesLimitedBy::SignificantDigits: return PlacesDigitsNote(limit.most);
    }
    return {};
}

}  // namespace zelmora::exercises

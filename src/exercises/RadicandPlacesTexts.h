// The texts of the radicand-places limit in English, Spanish and Portuguese, in the language in
// force, as cp1252 bytes: the refusal of places that would be cut, and the note beside the box.
#pragma once

#include <string>

namespace zelmora::exercises {

std::string PlacesBeyondRootPlaces(int asked, int most);
std::string PlacesBeyondDigits(int asked, int most, int maxPairs);
std::string PlacesOddForSquares(int asked);
std::string PlacesRangeNote(int most);
std::string PlacesRootNote(int most);
std::string PlacesDigitsNote(int most);

}  // namespace zelmora::exercises

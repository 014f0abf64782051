// Whether the radicand typed has more decimals than the number format keeps. The worksheet
// reads it to the format's places, as it always has; this only lets the window say so, and how
// to keep more places.
#pragma once

#include <string>
#include <string_view>

namespace zelmora::document {

// Empty when the typed radicand is worked as typed; else a note in the language in force
// (cp1252) with the radicand as worked, the places of the number format in force and where
// the window's settings raise them.
std::string RadicandRoundingNote(std::string_view typed);
// The same note for the command-line tool, which takes its places from --format.
std::string RadicandRoundingToolNote(std::string_view typed);

}  // namespace zelmora::document

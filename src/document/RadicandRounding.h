// Whether the radicand typed has more decimals than the number format keeps, or more significant
// digits than a double holds. The program's own layout reads it through a double to the
// format's places, as it always has; this only lets the window say so, and how to keep more.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/WorksheetLayout.h"

namespace zelmora::document {

// Empty when the typed radicand is worked as typed; else a note in the language in force
// (cp1252) with the radicand as worked and how to keep what was lost: the number format's
// places and where the window's settings raise them, or, past the digits of a double, the
// exact digits option.
std::string RadicandRoundingNote(std::string_view typed);
// The same note for the command-line tool, which takes its places from --format and keeps
// every digit with --root-places.
std::string RadicandRoundingToolNote(std::string_view typed);

// The notes under the calculation options: none with exact digits on or in a school layout,
// which work every digit typed (TypedEntryFor).
std::string RadicandRoundingNote(std::string_view typed, const std::optional<int>& exactRootPlaces,
                                 engine::WorksheetLayout layout);
std::string RadicandRoundingToolNote(std::string_view typed, const std::optional<int>& exactRootPlaces,
                                     engine::WorksheetLayout layout);
// The same for the browser edition, whose ways to more places and every digit are its own
// controls: Number format, Exact digits.
std::string RadicandRoundingPageNote(std::string_view typed, const std::optional<int>& exactRootPlaces,
                                     engine::WorksheetLayout layout);

}  // namespace zelmora::document

// The empty grids of a pupil's squared-paper sheet: for each exercise in the box or division
// layout, the radicand under its radical sign and bar, in its box or division bracket, with the
// rows and columns the key's grid fills.
#pragma once

#include <optional>

#include "engine/ExactNumberText.h"
#include "engine/GridDrawing.h"
#include "engine/NumberFormat.h"
#include "engine/WorksheetLayout.h"

namespace zelmora::exercises {

struct SheetEntry;

// The layout's grid of the radicand worked to rootPlaces, every pair worked even past a remainder
// of 0, emptied: it stands where the key's grid does, and a perfect square is framed with as many
// decimal pairs as the others, so the frame does not give it away.
engine::GridDrawing FullFrame(engine::WorksheetLayout layout, const engine::ExactNumber& radicand, int rootPlaces,
                              const engine::NumberFormat& format);

// The entry's frame with its digit pairs, or with the radicand as written (its digits and
// decimal symbol alone, for the pupil to split); none for an entry without a school grid.
std::optional<engine::GridDrawing> SheetFrame(const SheetEntry& entry, bool showPairs);

}  // namespace zelmora::exercises

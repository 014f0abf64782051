// The empty grids of a pupil's squared-paper sheet: for each exercise in the box or division
// layout, the radicand under its radical sign and bar, in its box or division bracket, with the
// rows and columns the key's grid fills.
#pragma once

#include <optional>

#include "engine/GridDrawing.h"
#include "exercises/ExerciseSheet.h"

namespace zelmora::exercises {

// Read from the key's own lines, so that the frame stands where the key's grid does; none for
// an entry without a school grid.
std::optional<engine::GridDrawing> SheetFrame(const SheetEntry& entry);

}  // namespace zelmora::exercises

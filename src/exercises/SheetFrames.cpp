/*
 * Takes the grid drawn at position 0 of an entry's worksheet and empties it, giving nothing when
 * none is found.
 */
#include "exercises/SheetFrames.h"

namespace zelmora::exercises {

std::optional<engine::GridDrawing> SheetFrame(const SheetEntry& entry) {
    if (!entry.grid) return std::nullopt;
    std::size_t lines = 0;
    const std::optional<engine::GridDrawing> key = engine::DrawnGridAt(entry.worksheet, 0, lines);
    if (!key) return std::nullopt;
    return engine::EmptyFrame(*key);
}

}  // namespace zelmora::exercises

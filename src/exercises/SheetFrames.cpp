#include "exercises/SheetFrames.h"

#include <algorithm>

#include "engine/ExactCalculation.h"
#include "engine/SchoolLayouts.h"
#include "exercises/ExerciseSheet.h"

namespace zelmora::exercises {
namespace {

// The bars over each pair (the division form's) become one bar over the whole radicand, which
// says nothing of where the pairs are.
void joinBars(engine::GridDrawing& frame) {
    const auto isBar = [](const engine::GridSegment& segment) { return segment.stroke == engine::GridStroke::Bar; };
    const auto first = std::find_if(frame.segments.begin(), frame.segments.end(), isBar);
    if (first == frame.segments.end()) return;
    engine::GridSegment bar = *first;
    for (const engine::GridSegment& segment : frame.segments) {
        if (!isBar(segment)) continue;
        bar.x1 = std::min({bar.x1, segment.x1, segment.x2});
        bar.x2 = std::max({bar.x2, segment.x1, segment.x2});
    }
    std::erase_if(frame.segments, isBar);
    frame.segments.push_back(bar);
}

// The frame's cells are the radicand's digits in order, its decimals filled up to whole pairs:
// the zeros after the typed decimals go, and so do the marks between pairs.
engine::GridDrawing asWritten(engine::GridDrawing frame, const SheetEntry& entry) {
    const auto written = static_cast<std::size_t>(entry.integerDigits) + static_cast<std::size_t>(entry.decimalDigits);
    if (frame.cells.size() > written) frame.cells.resize(written);
    std::erase_if(frame.segments, [&entry](const engine::GridSegment& segment) {
        const bool decimal =
            segment.stroke == engine::GridStroke::DecimalMark || segment.stroke == engine::GridStroke::DecimalPoint;
        return segment.stroke == engine::GridStroke::GroupMark || (decimal && entry.decimalDigits == 0);
    });
    joinBars(frame);
    return frame;
}

// The rows where the key only draws (its rules) give the pupil no room to write: without them
// a frame takes the rows of the digits alone, and the division form packs as the box does.
engine::GridDrawing withoutDrawnRows(engine::GridDrawing frame, const engine::GridDrawing& key) {
    std::vector<bool> written(static_cast<std::size_t>(key.rows), false);
    for (const engine::GridCell& cell : key.cells) written[static_cast<std::size_t>(cell.row)] = true;
    written.front() = written.back() = true;
    const auto droppedAbove = [&written](double y) {
        int dropped = 0;
        for (std::size_t row = 0; row < written.size() && static_cast<double>(row) + 1 <= y + 1e-9; ++row)
            dropped += written[row] ? 0 : 1;
        return dropped;
    };
    for (engine::GridCell& cell : frame.cells) cell.row -= droppedAbove(cell.row);
    for (engine::GridSegment& segment : frame.segments) {
        segment.y1 -= droppedAbove(segment.y1);
        segment.y2 -= droppedAbove(segment.y2);
    }
    for (int& start : frame.stepStarts) start -= droppedAbove(start);
    frame.rows -= droppedAbove(frame.rows);
    return frame;
}

}  // namespace

engine::GridDrawing FullFrame(engine::WorksheetLayout layout, const engine::ExactNumber& radicand, int rootPlaces,
                              const engine::NumberFormat& format) {
    const std::string decimalSymbol(1, format.DecimalSymbol);
    const engine::Extraction everyPair =
        engine::ExtractSquareRoot(engine::ExactPairText(radicand, rootPlaces, format), decimalSymbol);
    const engine::DecimalDigits digits{radicand.integer, radicand.fraction};
    const engine::GridSymbols symbols{format.DecimalSymbol, format.GroupingSymbol};
    switch (layout) {
        case engine::WorksheetLayout::Box:
            return withoutDrawnRows(engine::SchoolFrame(layout, everyPair, digits, symbols),
                                    engine::BoxSketch(everyPair, digits, symbols).drawing());
        case engine::WorksheetLayout::Division:
            return withoutDrawnRows(engine::SchoolFrame(layout, everyPair, digits, symbols),
                                    engine::DivisionSketch(everyPair, digits, symbols).drawing());
        case engine::WorksheetLayout::Zelmora: break;
    }
    return {};
}

std::optional<engine::GridDrawing> SheetFrame(const SheetEntry& entry, bool showPairs) {
    if (!entry.grid) return std::nullopt;
    return showPairs ? entry.frame : asWritten(entry.frame, entry);
}

}  // namespace zelmora::exercises

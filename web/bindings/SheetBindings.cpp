// Exercise sheets: the teacher's choices read from the page, the sheet the exercise room
// builds from them, and each school grid as paper draws it, in cell units.
#include <emscripten/bind.h>

#include <cstdint>
#include <optional>
#include <string>

#include "base/TextLines.h"
#include "engine/GridDrawing.h"
#include "exercises/ExerciseGenerator.h"
#include "exercises/ExerciseSheet.h"
#include "exercises/RadicandPlaces.h"
#include "exercises/RootPlaces.h"
#include "exercises/SheetFrames.h"
#include "web/bindings/WebBytes.h"
#include "web/bindings/WebOptions.h"
#include "web/bindings/WebValues.h"

namespace zelmora::web {
namespace {

using emscripten::val;

struct GridCellShown {
    int row = 0, column = 0;
    std::string c;
};

struct GridSegmentShown {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string stroke;
};

struct GridDrawingShown {
    int rows = 0, columns = 0;
    val cells = val::array(), segments = val::array();  // GridCellShown[], GridSegmentShown[]
};

// A run of the key's text, or one of its grids drawn.
struct KeyPiece {
    std::string text;
    val grid = val::undefined();  // GridDrawingShown
};

struct SheetEntryShown {
    int number = 0;
    std::string radicand, plainRadicand, worksheet;
    val keyPieces = val::undefined();  // KeyPiece[], in a school layout
    val frame = val::undefined();      // GridDrawingShown, the pupil's framed radicand
};

struct SheetShown {
    std::string title, seed;
    int rootPlaces = 0;
    bool showPairs = false;
    val entries = val::array();  // SheetEntryShown[]
    std::string refusal;         // why the choices make no sheet, as the tool says it; no entries then
};

int intField(const val& object, const char* name, int fallback) {
    const val field = object[name];
    return field.isNumber() ? field.as<int>() : fallback;
}

// The seed comes as digits, since a JavaScript number holds only 53 bits of it.
std::uint64_t seedOf(const std::string& digits) {
    std::uint64_t seed = 0;
    for (const char c : digits)
        if (c >= '0' && c <= '9') seed = seed * 10 + static_cast<std::uint64_t>(c - '0');
    return seed;
}

// Choices the page leaves out or gives as no number keep the sheet's defaults.
exercises::ExerciseOptions exerciseOptionsOf(const val& choices) {
    exercises::ExerciseOptions options;
    options.count = intField(choices, "count", options.count);
    options.minPairs = intField(choices, "minPairs", options.minPairs);
    options.maxPairs = intField(choices, "maxPairs", options.maxPairs);
    options.radicandPlaces = intField(choices, "radicandPlaces", options.radicandPlaces);
    // Below 0, or left out: the number format's places.
    if (const int rootPlaces = intField(choices, "rootPlaces", -1); rootPlaces >= 0) options.rootPlaces = rootPlaces;
    const int perfect = intField(choices, "perfect", 0);
    options.perfect = perfect == 2   ? exercises::PerfectSquares::All
                      : perfect == 1 ? exercises::PerfectSquares::Some
                                     : exercises::PerfectSquares::None;
    if (choices["title"].isString()) options.title = TypedText(choices["title"].as<std::string>());
    if (choices["seed"].isString()) options.seed = seedOf(choices["seed"].as<std::string>());
    options.showPairs = choices["showPairs"].isTrue();
    return exercises::Reduced(options);
}

const char* strokeName(engine::GridStroke stroke) {
    switch (stroke) {
        case engine::GridStroke::Bar: return "bar";
        case engine::GridStroke::Radical: return "radical";
        case engine::GridStroke::Box: return "box";
        case engine::GridStroke::Rule: return "rule";
        case engine::GridStroke::GroupMark: return "group";
        case engine::GridStroke::DecimalMark: return "decimal";
        case engine::GridStroke::DecimalPoint: return "point";
    }
    return "rule";
}

GridDrawingShown drawingShown(const engine::GridDrawing& drawing) {
    return {drawing.rows, drawing.columns,
            ArrayOf(drawing.cells,
                    [](const engine::GridCell& cell) {
                        return GridCellShown{cell.row, cell.column, ShownString(std::string(1, cell.c))};
                    }),
            ArrayOf(drawing.segments, [](const engine::GridSegment& segment) {
                return GridSegmentShown{segment.x1, segment.y1, segment.x2, segment.y2, strokeName(segment.stroke)};
            })};
}

// A key's lines as the page sets them: runs of text, and each school grid as its drawing.
val keyPieces(const base::Lines& lines) {
    val pieces = val::array();
    const engine::LinesAndGrids split = engine::SplitAtDrawnGrids(lines);
    for (std::size_t i = 0; i < split.texts.size(); ++i) {
        if (!split.texts[i].empty())
            pieces.call<void>("push", val(KeyPiece{ShownString(base::JoinLines(split.texts[i]))}));
        if (i < split.grids.size()) pieces.call<void>("push", val(KeyPiece{"", val(drawingShown(split.grids[i]))}));
    }
    return pieces;
}

// In a school layout the key's grids are drawn, and the pupil's sheet is squared paper with
// each radicand already framed where the key's grid writes it, in pairs or as written.
SheetEntryShown entryShown(const exercises::SheetEntry& entry, bool showPairs) {
    SheetEntryShown shown{entry.number, ShownString(entry.radicand), ShownString(entry.plainRadicand),
                          ShownString(base::JoinLines(entry.worksheet))};
    if (entry.grid) shown.keyPieces = keyPieces(entry.worksheet);
    if (const std::optional<engine::GridDrawing> frame = exercises::SheetFrame(entry, showPairs))
        shown.frame = val(drawingShown(*frame));
    return shown;
}

SheetShown exerciseSheet(const val& choices, const val& options) {
    const WebOptions read = InForce(options);
    exercises::ExerciseOptions chosen = exerciseOptionsOf(choices);
    chosen.layout = read.layout;
    SheetShown shown{ShownString(chosen.title), std::to_string(chosen.seed), exercises::SheetRootPlaces(chosen),
                     chosen.showPairs};
    // The tool's refusal of places the sheet would cut, rather than a sheet without them.
    if (const std::string problem = exercises::RadicandPlacesProblem(chosen); !problem.empty()) {
        shown.refusal = ShownString(problem);
        return shown;
    }
    const exercises::ExerciseSheet sheet = exercises::BuildExerciseSheet(chosen, exercises::GenerateExercises(chosen));
    shown.title = ShownString(sheet.title);
    shown.rootPlaces = sheet.rootPlaces;
    shown.entries =
        ArrayOf(sheet.entries, [&](const exercises::SheetEntry& entry) { return entryShown(entry, sheet.showPairs); });
    return shown;
}

}  // namespace
}  // namespace zelmora::web

EMSCRIPTEN_BINDINGS(sheet) {
    using namespace zelmora::web;
    emscripten::value_object<GridCellShown>("GridCell")
        .field("row", &GridCellShown::row)
        .field("column", &GridCellShown::column)
        .field("c", &GridCellShown::c);
    emscripten::value_object<GridSegmentShown>("GridSegment")
        .field("x1", &GridSegmentShown::x1)
        .field("y1", &GridSegmentShown::y1)
        .field("x2", &GridSegmentShown::x2)
        .field("y2", &GridSegmentShown::y2)
        .field("stroke", &GridSegmentShown::stroke);
    emscripten::value_object<GridDrawingShown>("GridDrawing")
        .field("rows", &GridDrawingShown::rows)
        .field("columns", &GridDrawingShown::columns)
        .field("cells", &GridDrawingShown::cells)
        .field("segments", &GridDrawingShown::segments);
    emscripten::value_object<KeyPiece>("KeyPiece").field("text", &KeyPiece::text).field("grid", &KeyPiece::grid);
    emscripten::value_object<SheetEntryShown>("SheetEntry")
        .field("number", &SheetEntryShown::number)
        .field("radicand", &SheetEntryShown::radicand)
        .field("plainRadicand", &SheetEntryShown::plainRadicand)
        .field("worksheet", &SheetEntryShown::worksheet)
        .field("keyPieces", &SheetEntryShown::keyPieces)
        .field("frame", &SheetEntryShown::frame);
    emscripten::value_object<SheetShown>("Sheet")
        .field("title", &SheetShown::title)
        .field("seed", &SheetShown::seed)
        .field("rootPlaces", &SheetShown::rootPlaces)
        .field("showPairs", &SheetShown::showPairs)
        .field("entries", &SheetShown::entries)
        .field("refusal", &SheetShown::refusal);
    emscripten::function("exerciseSheet", &exerciseSheet);
}

#include "exercises/ExerciseSheet.h"

#include <algorithm>

#include "engine/ConfigLines.h"
#include "engine/ExactWorksheet.h"
#include "exercises/RootPlaces.h"
#include "exercises/SheetFrames.h"

namespace zelmora::exercises {
namespace {

// The exercise's digits as drawn: "." before any decimals, no grouping.
engine::ExactNumber drawnDigits(const Exercise& exercise) {
    engine::NumberFormat plain;
    plain.DecimalSymbol = '.';
    plain.GroupingSymbol = ',';
    return engine::ReadExactNumber(exercise.digits, plain);
}

}  // namespace

std::string PlainRadicand(const Exercise& exercise) {
    const engine::NumberFormat format = engine::FormatInForce();
    const auto point = exercise.digits.find('.');
    const int places = point == std::string::npos ? 0 : static_cast<int>(exercise.digits.size() - point - 1);
    return engine::FormatNum(std::string(1, format.GroupingSymbol), std::string(1, format.DecimalSymbol),
                             exercise.value, format.GroupingPattern, places, format.HideLeadingZero, false);
}

// The key extracts every root digit it shows: as many decimal pairs as root places, or as the
// radicand's decimals need, and never a zero written in place of a digit.
ExerciseSheet BuildExerciseSheet(const ExerciseOptions& options, const std::vector<Exercise>& exercises) {
    const ScopedRootPlaces places(options.rootPlaces);
    const engine::NumberFormat format = engine::FormatInForce();
    ExerciseSheet sheet;
    sheet.title = options.title;
    sheet.seed = options.seed;
    const int radicandPairs = (std::clamp(options.radicandPlaces, 0, MaxRadicandPlaces) + 1) / 2;
    sheet.rootPlaces = std::max(format.DecimalPlaces, radicandPairs);
    sheet.seeded = !options.givenRadicands;
    sheet.showPairs = options.showPairs;
    engine::WorksheetOptions layout;
    layout.layout = options.layout;
    for (const Exercise& exercise : exercises) {
        const engine::ExactNumber radicand = drawnDigits(exercise);
        SheetEntry entry;
        entry.number = exercise.number;
        entry.radicand = engine::ExactPairText(radicand, sheet.rootPlaces, format);
        entry.plainRadicand = PlainRadicand(exercise);
        entry.worksheet = base::SplitLines(
            engine::ExactWorksheet(engine::CalculateExact(radicand, sheet.rootPlaces, format), layout));
        entry.grid = options.layout != engine::WorksheetLayout::Zelmora;
        if (entry.grid) entry.frame = FullFrame(options.layout, radicand, sheet.rootPlaces, format);
        entry.integerDigits = static_cast<int>(radicand.integer.size());
        entry.decimalDigits = static_cast<int>(radicand.fraction.size());
        sheet.entries.push_back(std::move(entry));
    }
    return sheet;
}

}  // namespace zelmora::exercises

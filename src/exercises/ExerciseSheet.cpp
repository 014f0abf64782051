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

// The decimal pairs the radicands need: those drawn, or the most of those given.
int radicandPairs(const ExerciseOptions& options, const std::vector<Exercise>& exercises) {
    if (!options.givenRadicands) return (std::clamp(options.radicandPlaces, 0, MaxRadicandPlaces) + 1) / 2;
    std::size_t places = 0;
    for (const Exercise& exercise : exercises) places = std::max(places, drawnDigits(exercise).fraction.size());
    return static_cast<int>((places + 1) / 2);
}

}  // namespace

std::string PlainRadicand(const Exercise& exercise) {
    // Its decimals as drawn, a square's trailing zeros too, and never through a double.
    const std::string& digits = exercise.digits;
    const auto point = digits.find('.');
    const std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    return engine::WriteExactNumber(digits.substr(0, point), fraction, engine::FormatInForce());
}

// The key extracts every root digit it shows: as many decimal pairs as root places, or as the
// radicands' decimals need, and never a zero written in place of a digit.
ExerciseSheet BuildExerciseSheet(const ExerciseOptions& options, const std::vector<Exercise>& exercises) {
    const ScopedRootPlaces places(options.rootPlaces);
    const engine::NumberFormat format = engine::FormatInForce();
    ExerciseSheet sheet;
    sheet.title = options.title;
    sheet.seed = options.seed;
    sheet.rootPlaces = std::max(SheetRootPlaces(options), radicandPairs(options, exercises));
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

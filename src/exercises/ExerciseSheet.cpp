#include "exercises/ExerciseSheet.h"

#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"
#include "exercises/RootPlaces.h"

namespace zelmora::exercises {

std::string PlainRadicand(const Exercise& exercise) {
    const engine::NumberFormat format = engine::FormatInForce();
    const auto point = exercise.digits.find('.');
    const int places = point == std::string::npos ? 0 : static_cast<int>(exercise.digits.size() - point - 1);
    return engine::FormatNum(std::string(1, format.GroupingSymbol), std::string(1, format.DecimalSymbol),
                             exercise.value, format.GroupingPattern, places, format.HideLeadingZero, false);
}

ExerciseSheet BuildExerciseSheet(const ExerciseOptions& options, const std::vector<Exercise>& exercises) {
    const ScopedRootPlaces places(options.rootPlaces);
    ExerciseSheet sheet;
    sheet.title = options.title;
    sheet.seed = options.seed;
    sheet.rootPlaces = engine::FormatInForce().DecimalPlaces;
    sheet.seeded = !options.givenRadicands;
    sheet.showPairs = options.showPairs;
    for (const Exercise& exercise : exercises) {
        SheetEntry entry;
        entry.number = exercise.number;
        entry.radicand = engine::PFormatNumRadicando(exercise.value);
        entry.plainRadicand = PlainRadicand(exercise);
        entry.worksheet = base::SplitLines(engine::RaizQuadrada(exercise.value));
        sheet.entries.push_back(std::move(entry));
    }
    return sheet;
}

}  // namespace zelmora::exercises

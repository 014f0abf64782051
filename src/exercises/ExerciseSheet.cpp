#include "exercises/ExerciseSheet.h"

#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"
#include "exercises/RootPlaces.h"

namespace zelmora::exercises {

ExerciseSheet BuildExerciseSheet(const ExerciseOptions& options, const std::vector<Exercise>& exercises) {
    const ScopedRootPlaces places(options.rootPlaces);
    ExerciseSheet sheet;
    sheet.title = options.title;
    sheet.seed = options.seed;
    sheet.rootPlaces = engine::FormatInForce().DecimalPlaces;
    for (const Exercise& exercise : exercises) {
        SheetEntry entry;
        entry.number = exercise.number;
        entry.radicand = engine::PFormatNumRadicando(exercise.value);
        entry.worksheet = base::SplitLines(engine::RaizQuadrada(exercise.value));
        sheet.entries.push_back(std::move(entry));
    }
    return sheet;
}

}  // namespace zelmora::exercises

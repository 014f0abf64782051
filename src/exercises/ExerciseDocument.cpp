/*
 * Fills a calculation document with a list of exercises by typing and calculating each in turn.
 * The root places are set for the duration of the load, and the document's exact digits are put
 * back at the end.
 */
#include "exercises/ExerciseDocument.h"

#include "engine/ConfigLines.h"
#include "exercises/RootPlaces.h"

namespace zelmora::exercises {

std::string TypedRadicand(const Exercise& exercise) {
    std::string typed = exercise.digits;
    if (const auto point = typed.find('.'); point != std::string::npos)
        typed[point] = engine::FormatInForce().DecimalSymbol;
    return typed;
}

void LoadExercises(document::CalculationDocument& doc, const std::vector<Exercise>& exercises,
                   std::optional<int> rootPlaces) {
    // Has to be a named local: it must live until the last Calculate.
    const ScopedRootPlaces places(rootPlaces);
    const std::optional<int> exactBefore = doc.ExactDigits();
    // Without rootPlaces there is nothing to override, so the exact digits stay untouched.
    const bool formatHolds = !rootPlaces || (*rootPlaces >= 1 && *rootPlaces <= 7);
    if (!formatHolds) doc.SetExactDigits(rootPlaces);
    doc.Initialise();
    bool first = true;
    for (const Exercise& exercise : exercises) {
        // Initialise already provides the first calculation; adding one here would leave it blank.
        if (!first) doc.AddNew();
        first = false;
        doc.SetInputText(TypedRadicand(exercise));
        doc.Calculate();
    }
    if (!formatHolds) doc.SetExactDigits(exactBefore);
}

}  // namespace zelmora::exercises

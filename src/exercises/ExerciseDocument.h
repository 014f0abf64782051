// The exercises as a calculation document, one calculation per exercise, so that they can be
// stepped through on the projector or saved as a document file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/CalculationDocument.h"
#include "exercises/ExerciseGenerator.h"

namespace zelmora::exercises {

// The radicand as typed into the window: its digits with the decimal symbol in force.
std::string TypedRadicand(const Exercise& exercise);

// Starts the document afresh and calculates every exercise as the window would (the first into
// calculation 1, every further one after Add new), with the root's places of the options: places
// the number format cannot hold (0, or beyond 7) are worked with the document's exact digits.
void LoadExercises(document::CalculationDocument& doc, const std::vector<Exercise>& exercises,
                   std::optional<int> rootPlaces);

}  // namespace zelmora::exercises

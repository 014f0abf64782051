// "Save as quiz questions..." of the exercise-sheet dialog: the file dialog, then the exercise
// set written as Moodle XML or GIFT by the extension chosen.
#pragma once

#include "exercises/ExerciseGenerator.h"

class QWidget;

namespace zelmora::ui {

// Asks for the file and writes it; the file errors go to the general error box.
void SaveQuizWithDialog(QWidget* parent, const exercises::ExerciseOptions& options);

}  // namespace zelmora::ui

// "Save as quiz questions..." of the exercise-sheet dialog: the file dialog, then the exercise
// set written as Moodle XML or GIFT by the extension chosen, or as Moodle XML Cloze questions.
#pragma once

#include <vector>

#include "exercises/ExerciseGenerator.h"
#include "exercises/QuizQuestions.h"

class QWidget;

namespace zelmora::ui {

// Asks for the file and writes it; the file errors go to the general error box.
void SaveQuizWithDialog(QWidget* parent, const exercises::ExerciseOptions& options,
                        const std::vector<exercises::Exercise>& list, const exercises::QuizChoices& choices,
                        bool cloze);

}  // namespace zelmora::ui

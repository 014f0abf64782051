// The exercise sheet for the pupils and its answer key for the teacher. Both open with the
// title row, the sheet's heading and the teacher's title line. The sheet numbers the exercises,
// writes each radicand in its digit pairs and leaves ruled working space sized for the steps of
// its answer; the key gives each exercise the program's whole worksheet, never
// broken inside a step.
#pragma once

#include <QPagedPaintDevice>

#include "exercises/ExerciseSheet.h"
#include "i18n/PrintTexts.h"

namespace zelmora::pages {

// The number of pages.
int PaintStudentSheet(QPagedPaintDevice& device, const exercises::ExerciseSheet& sheet, const i18n::PrintTexts& texts);
int PaintAnswerKey(QPagedPaintDevice& device, const exercises::ExerciseSheet& sheet, const i18n::PrintTexts& texts);

}  // namespace zelmora::pages

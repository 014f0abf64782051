// The exercise sheet for the pupils and its answer key for the teacher. Both open with the
// title row, the sheet's heading and the teacher's title line, and head every later page with
// the heading and title line again. The sheet flows the exercises in two columns, each radicand
// under its root sign with working space sized for the steps of its answer; the key gives each
// exercise the program's whole worksheet, in two columns where its lines fit, never broken
// inside a step.
#pragma once

#include <QPagedPaintDevice>

#include "exercises/ExerciseSheet.h"
#include "exercises/ExerciseSheetTexts.h"
#include "i18n/PrintTexts.h"

namespace zelmora::pages {

// The number of pages.
int PaintStudentSheet(QPagedPaintDevice& device, const exercises::ExerciseSheet& sheet, const i18n::PrintTexts& texts,
                      const exercises::ExerciseSheetTexts& sheetTexts);
int PaintAnswerKey(QPagedPaintDevice& device, const exercises::ExerciseSheet& sheet, const i18n::PrintTexts& texts);

}  // namespace zelmora::pages

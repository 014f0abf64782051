// The exercise sheet for the pupils and its answer key for the teacher. Both open with the
// title row, the sheet's heading and the teacher's title line, and head every later page with
// the heading and title line again. The sheet flows the exercises in two columns, each radicand
// under its root sign with working space sized for the steps of its answer; in the box and
// division layouts it is squared paper instead, each exercise's empty grid drawn around its
// radicand. The key gives each exercise the program's whole worksheet, a school grid drawn as
// the worksheet's print draws it, in two columns where its lines fit, never broken inside a step.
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

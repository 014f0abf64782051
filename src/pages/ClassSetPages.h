// A class set's two files: every pupil's sheet one after the other, each from a new page with its
// own page numbers, and the teacher's key, the marking table first and then every pupil's key.
#pragma once

#include <QPagedPaintDevice>

#include <vector>

#include "exercises/ClassSet.h"
#include "exercises/ClassSetTexts.h"
#include "exercises/ExerciseSheet.h"
#include "exercises/ExerciseSheetTexts.h"
#include "i18n/PrintTexts.h"

namespace zelmora::pages {

// The number of pages.
int PaintClassSheets(QPagedPaintDevice& device, const std::vector<exercises::ExerciseSheet>& sheets,
                     const i18n::PrintTexts& texts, const exercises::ExerciseSheetTexts& sheetTexts);
int PaintClassKey(QPagedPaintDevice& device, const std::vector<exercises::ExerciseSheet>& sheets,
                  const std::vector<exercises::MarkingRow>& table, const i18n::PrintTexts& texts,
                  const exercises::ClassSetTexts& classTexts);

// The marking table as lines of fixed columns (cp1252): a head line, then one line a row.
std::vector<std::string> MarkingLines(const std::vector<exercises::MarkingRow>& table,
                                      const exercises::ClassSetTexts& classTexts);

}  // namespace zelmora::pages

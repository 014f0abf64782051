// PDF files from the command-line tool. Qt paints them, and loading Qt's libraries alone would
// slow every start of the tool, so the tool comes as two programs built from the same sources:
// zelmora-sqrt-cli without Qt, which hands a command that asks for a PDF over to its sibling
// zelmora-sqrt-cli-pdf (same arguments, same working folder), and the sibling with Qt, which
// creates its QGuiApplication only then, always on Qt's offscreen platform.
#pragma once

#include <string>

#include "base/Paper.h"
#include "base/TextLines.h"
#include "exercises/ClassSet.h"
#include "exercises/ExerciseSheet.h"
#include "i18n/PrintTexts.h"

namespace zelmora::cli {

struct Options;

// In the program without Qt: when the options ask for a PDF, replaces the process by the
// sibling with the same arguments, run from the file base::CodeFile opened and accepted;
// returns only when no PDF is asked for, or with the reason, in the user's language when it is
// the check's, that the sibling was not started. In the sibling: returns at once.
std::string HandOverPdfCommand(const Options& options, char** argv);

// The result text as the window prints it. Throws base::FileError.
void WriteResultPdf(const std::string& path, const base::Lines& lines, const std::string& windowTitle,
                    base::Paper paper);

// The student sheet and the answer key. Throws base::FileError.
void WriteExercisePdfs(const std::string& sheetPath, const std::string& keyPath, const exercises::ExerciseSheet& sheet,
                       const i18n::PrintTexts& texts, base::Paper paper);

// Every pupil's sheet in one file; the marking table and every pupil's key in the other. Throws
// base::FileError.
void WriteClassSetPdfs(const std::string& sheetPath, const std::string& keyPath,
                       const std::vector<exercises::ExerciseSheet>& sheets,
                       const std::vector<exercises::MarkingRow>& table, const i18n::PrintTexts& texts,
                       base::Paper paper);

}  // namespace zelmora::cli

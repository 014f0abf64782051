// The texts of the compact exercise sheets in the three languages: the date line of the pupil's
// sheet, the dialog's choice of digit pairs and its list of given radicands, what is wrong with
// such a list, and the message that names the two files written. All texts are cp1252 bytes.
#pragma once

#include <string>

#include "exercises/GivenRadicands.h"
#include "i18n/Language.h"

namespace zelmora::exercises {

struct ExerciseSheetTexts {
    std::string DateLine;
    std::string CheckBox_MostrarPares;
    std::string Label_Radicandos, Tip_Radicandos;
};

ExerciseSheetTexts ExerciseSheetTextsOf(i18n::Language language);

// Why a list of radicands is refused; empty for a list without problem.
std::string RadicandListMessage(const RadicandList& list, char decimalSymbol, i18n::Language language);

// "The exercise sheet was written to <sheet> and its answer key to <key>." (paths in cp1252).
std::string SheetsWrittenMessage(const std::string& sheetPath, const std::string& keyPath, i18n::Language language);

}  // namespace zelmora::exercises

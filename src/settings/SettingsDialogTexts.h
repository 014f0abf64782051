// The number-format settings dialog's captions and its two validation messages in the three
// languages, and the two the browser's chooser adds, where a code is typed whole and the places
// are a number field. The window title is not here: the main window gives the dialog its menu
// item's caption.
#pragma once

#include <string>

#include "i18n/Language.h"

namespace zelmora::settings {

struct SettingsDialogTexts {
    std::string TabSheet6_Numerica, GroupBox6_Exemplo, Label6_Positivo, Label6_Negativo;
    std::string Label6_SimboloD, Label6_CasasD, CheckBox6_OcultarD, Label6_SimboloA;
    std::string Label6_Agrupamento, Label6_Zero, Button6_Salvar, Button6_NSalvar;
    std::string Msg_EqualSymbols, Msg_EmptyField;
    std::string Msg_DecimalPlacesRange, Msg_NotAFormatCode;
};

SettingsDialogTexts SettingsDialogTextsOf(i18n::Language language);

}  // namespace zelmora::settings

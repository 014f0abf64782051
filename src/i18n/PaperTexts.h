// The texts of the paper choice: the File menu's Paper submenu and the exercise-sheet dialog's
// paper box, A4 or Letter.
#pragma once

#include <string>

#include "i18n/Language.h"

namespace zelmora::i18n {

struct PaperTexts {
    std::string MI_Papel;     // the submenu of the File menu
    std::string Label_Papel;  // the box's label in the exercise-sheet dialog
    std::string A4;
    std::string Letter;
};

PaperTexts PaperTextsOf(Language language);

// The texts of the language in force.
PaperTexts PaperTextsInForce();

}  // namespace zelmora::i18n

// The texts of the worksheet layouts in English, Spanish and Portuguese, as cp1252 bytes in
// the language in force: the Calculation > Layout menu, the countries that write each layout,
// and the trials line the school grids list per step.
#pragma once

#include <string>

#include "i18n/Language.h"

namespace zelmora::i18n {

std::string CaptionLayoutMenu();
std::string CaptionLayoutZelmora();
std::string CaptionLayoutBox();
std::string CaptionLayoutDivision();

// The same captions in one language, for a dialog that follows its own language box.
std::string CaptionLayoutZelmoraIn(Language language);
std::string CaptionLayoutBoxIn(Language language);
std::string CaptionLayoutDivisionIn(Language language);

// Where each layout is taught, for the items' tooltips and status texts.
std::string LayoutZelmoraUse();
std::string LayoutBoxUse();
std::string LayoutDivisionUse();

// "Step 2: " before a step's trials under a school grid.
std::string LayoutTrialsOfStep(int position);

}  // namespace zelmora::i18n

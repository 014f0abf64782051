// The paper the window prints on, A4 or Letter: the one the user chose last (File > Paper or the
// exercise-sheet dialog), remembered in the user settings, else the paper of the locale's
// LC_PAPER. The settings file gets the key only once the user has chosen.
#pragma once

#include "base/Paper.h"

class QComboBox;
class QMenu;
class QWidget;

namespace zelmora::ui {

base::Paper RememberedPaper();
void RememberPaper(base::Paper paper);

// A box of the two papers showing the remembered one; a choice made in it is remembered.
QComboBox* NewPaperBox(QWidget* parent);
base::Paper PaperOfBox(const QComboBox& box);

// The items A4 and Letter of the Paper submenu, one of them checked; choosing one remembers it.
void FillPaperMenu(QMenu& menu);
// The submenu's and its items' captions in the language in force.
void ApplyPaperCaptions(QMenu& menu);

}  // namespace zelmora::ui

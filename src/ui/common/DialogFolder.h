// The folder a file dialog opens in: the user's documents folder at first (the home folder when
// there is none), then the folder of the file chosen last in any of the program's file dialogs,
// never the program's own folder.
#pragma once

#include <QString>

namespace zelmora::ui {

QString DialogStartFolder();

void RememberDialogFolderOf(const QString& chosenFile);

// Back to the documents folder, as at start.
void ForgetDialogFolder();

}  // namespace zelmora::ui

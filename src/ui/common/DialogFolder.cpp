/*
 * Keeps the folder of the last chosen file in one static string shared by all callers; it lives in
 * memory only, so each run starts without one.
 */
#include "ui/common/DialogFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zelmora::ui {
namespace {

// Empty means that no folder is remembered, which sends DialogStartFolder to its fallbacks.
QString& lastFolder() {
    static QString folder;
    return folder;
}

}  // namespace

QString DialogStartFolder() {
    if (!lastFolder().isEmpty()) return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

void RememberDialogFolderOf(const QString& chosenFile) { lastFolder() = QFileInfo(chosenFile).absolutePath(); }

void ForgetDialogFolder() { lastFolder().clear(); }

}  // namespace zelmora::ui

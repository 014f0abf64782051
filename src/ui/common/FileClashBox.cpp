/*
 * Shows a modal warning on a clash and passes the flag back, so a caller can report the clash and
 * stop in a single condition.
 */
#include "ui/common/FileClashBox.h"

#include <QMessageBox>

#include "document/CalculationDocument.h"
#include "ui/common/QtText.h"

namespace zelmora::ui {

bool RefusedAsFileClash(QWidget* parent, bool clash, const std::string& text) {
    if (!clash) return false;
    QMessageBox box(QMessageBox::Warning, QtFromCp1252(document::DocumentDialogTitle), QtFromCp1252(text),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("FileClashBox"));
    box.exec();
    return true;
}

}  // namespace zelmora::ui

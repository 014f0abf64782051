/*
 * Shows failure text in a modal critical box, which holds the caller until it is dismissed.
 */
#include "ui/ErrorBox.h"

#include <QMessageBox>

#include "document/CalculationDocument.h"
#include "ui/QtText.h"

namespace zelmora::ui {

void ShowErrorBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QtFromCp1252(document::DocumentDialogTitle), text, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

// what() carries bytes in the locale's 8-bit encoding, so it is not decoded as cp1252.
QString ErrorText(const std::exception& failure) { return QString::fromLocal8Bit(failure.what()); }

QString UnknownErrorText() { return QStringLiteral("Unexpected error."); }

}  // namespace zelmora::ui

#include "ui/common/ErrorBox.h"

#include <QFile>
#include <QMessageBox>

#include <new>
#include <stdexcept>

#include "document/CalculationDocument.h"
#include "i18n/Catalogue.h"
#include "i18n/FileErrorTexts.h"
#include "ui/common/QtText.h"

namespace zelmora::ui {

void ShowErrorBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QtFromCp1252(document::DocumentDialogTitle), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

// A file problem is worded in the language in force, its path decoded as the file system spells
// it; other failures carry only their own text.
QString ErrorText(const std::exception& failure) {
    // A text too long to hold fails as std::length_error, as a failed allocation does as bad_alloc.
    if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr ||
        dynamic_cast<const std::length_error*>(&failure) != nullptr)
        return QtFromCp1252(i18n::OutOfMemoryText(i18n::LanguageOfTextsInForce()));
    const auto* fileError = dynamic_cast<const base::FileError*>(&failure);
    if (fileError == nullptr || !fileError->Problem()) return QString::fromLocal8Bit(failure.what());
    const base::FileProblem& problem = *fileError->Problem();
    const i18n::FileProblemWording wording = i18n::WordingOf(problem, i18n::LanguageOfTextsInForce());
    return QtFromCp1252(wording.Before) + QFile::decodeName(problem.path.c_str()) + QtFromCp1252(wording.After);
}

QString UnknownErrorText() { return QtFromCp1252(i18n::UnexpectedErrorText(i18n::LanguageOfTextsInForce())); }

}  // namespace zelmora::ui

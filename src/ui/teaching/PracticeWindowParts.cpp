/*
 * Holds the question asked before a practice is left and the accessible names of its parts, apart
 * from the course of the practice itself.
 */
#include "ui/teaching/PracticeWindowParts.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "teaching/TeachingAccessTexts.h"
#include "teaching/TeachingTexts.h"
#include "ui/common/QtText.h"
#include "ui/editor/ResultEditor.h"

namespace zelmora::ui {

bool ConfirmLeavingPractice(QWidget* parent) {
    // The parent must not be null, since its title is read for the box.
    QMessageBox box(QMessageBox::Question, parent->windowTitle(), QtFromCp1252(teaching::LeavePracticeQuestion()),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("MessageBox_SairPratica"));
    // Enter pressed out of habit keeps the practice; Escape counts as No too, so only a deliberate
    // Yes gives true.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void NamePracticeParts(QWidget* window, QPlainTextEdit* history, ResultEditor* worksheet, QLabel* feedback) {
    window->setAccessibleName(QtFromCp1252(teaching::CaptionPractice()));
    history->setAccessibleName(QtFromCp1252(teaching::PracticeHistoryName()));
    worksheet->setAccessibleName(QtFromCp1252(teaching::PracticeWorksheetName()));
    feedback->setAccessibleName(QtFromCp1252(teaching::PracticeFeedbackName()));
}

}  // namespace zelmora::ui

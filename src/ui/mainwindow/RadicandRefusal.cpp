/*
 * Checks a field's radicand against the number format and language in force. Both public functions
 * rest on the same problem text, so the silent check and the refusal cannot disagree.
 */
#include "ui/mainwindow/RadicandRefusal.h"

#include <QLineEdit>

#include <string>

#include "engine/RadicandMarks.h"
#include "i18n/Catalogue.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {
namespace {

std::string problemOf(const QLineEdit* field) {
    return engine::RadicandMarksProblemInForce(Cp1252FromQt(field->text()), i18n::LanguageOfTextsInForce());
}

}  // namespace

bool RadicandReadable(const QLineEdit* field) { return problemOf(field).empty(); }

bool RefuseUnreadableRadicand(QWidget* window, QLineEdit* field) {
    const std::string problem = problemOf(field);
    if (problem.empty()) return false;
    ShowMessage(window, problem);
    field->setFocus(Qt::OtherFocusReason);
    // With the whole text selected, typing replaces it.
    field->selectAll();
    return true;
}

}  // namespace zelmora::ui

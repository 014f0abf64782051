/*
 * Puts a rounding note on the radicand field and pops it up there. The note's text comes from the
 * document code, and a one-time connection to the field removes it.
 */
#include "ui/mainwindow/RadicandRoundingTip.h"

#include <QLineEdit>
#include <QToolTip>

#include <memory>

#include "document/RadicandRounding.h"
#include "ui/common/QtText.h"

namespace zelmora::ui {
namespace {

// An empty note clears both texts.
void setNote(QLineEdit* field, const QString& note) {
    field->setToolTip(note);
    field->setAccessibleDescription(note);
}

// The note stays until the field's text changes: a new radicand, or another calculation shown.
void clearOnNextChange(QLineEdit* field) {
    // The lambda must disconnect itself, but its handle exists only once connect returns; the
    // shared pointer lets it read the handle later.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(field, &QLineEdit::textChanged, field, [field, connection] {
        setNote(field, QString());
        QObject::disconnect(*connection);
    });
}

}  // namespace

void ShowRadicandRounding(QLineEdit* field, const std::string& typed, const std::optional<int>& exactRootPlaces,
                          engine::WorksheetLayout layout) {
    const QString note = QtFromCp1252(document::RadicandRoundingNote(typed, exactRootPlaces, layout));
    // An earlier note, if present, is left as it is.
    if (note.isEmpty()) return;
    setNote(field, note);
    clearOnNextChange(field);
    if (field->isVisible()) QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), note, field);
}

}  // namespace zelmora::ui

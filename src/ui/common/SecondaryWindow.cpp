#include "ui/common/SecondaryWindow.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "ui/common/WindowParts.h"

namespace zelmora::ui {

SecondaryWindow::SecondaryWindow(QWidget* mainWindow, Qt::WindowFlags flags) : QWidget(mainWindow, flags) {}

// The controls die after the window's own part, and dying they still lose the focus and finish
// their editing; the handlers of the window must not hear of it by then.
SecondaryWindow::~SecondaryWindow() {
    RemoveEventHooks(this);
    for (QObject* control : findChildren<QObject*>()) QObject::disconnect(control, nullptr, this, nullptr);
}

void SecondaryWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (centred_) return;
    centred_ = true;
    CentreOn(this, parentWidget());
}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    if (formCloseHandler_) formCloseHandler_();
    QWidget::closeEvent(event);
}

}  // namespace zelmora::ui

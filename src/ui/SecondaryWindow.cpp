/*
 * Centres a window on its first show only, so that reopening keeps the place the user gave it, and
 * on closing runs the window's own FormClose before the handler set from outside.
 */
#include "ui/SecondaryWindow.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "ui/WindowParts.h"

namespace zelmora::ui {

SecondaryWindow::SecondaryWindow(QWidget* mainWindow, Qt::WindowFlags flags) : QWidget(mainWindow, flags) {}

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

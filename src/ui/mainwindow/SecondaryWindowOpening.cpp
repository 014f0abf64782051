/*
 * Brings a window forward, first restoring it if minimized, which show() alone would not do.
 */
#include "ui/mainwindow/SecondaryWindowOpening.h"

namespace zelmora::ui {

void BringToFront(QWidget* window) {
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace zelmora::ui

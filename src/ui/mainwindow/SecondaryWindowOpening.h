// Opening a secondary window of the main window from its menu item: while one is open, the
// command brings it to the front; otherwise it makes a fresh one. A window closed from its title
// bar is only hidden, and the next opening replaces it.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace zelmora::ui {

// Shows `window` over the others, restored when it was minimized, and gives it the focus.
void BringToFront(QWidget* window);

// Deletes the last instance once its events are done and makes a new one, child of `mainWindow`.
template <typename Window>
Window* ReplaceInstance(QPointer<Window>& instance, QWidget* mainWindow) {
    if (instance) instance->deleteLater();
    instance = new Window(mainWindow);
    return instance;
}

// For the windows that `poll` closes once they hold their outcome: `open` is set while the
// window is on screen, and cleared by the window's own close.
template <typename Window>
void OpenPolledWindow(QPointer<Window>& instance, bool& open, QWidget* mainWindow, const QString& title, QTimer& poll) {
    if (open && instance) {
        BringToFront(instance);
        return;
    }
    Window* window = ReplaceInstance(instance, mainWindow);
    window->setWindowTitle(title);
    window->SetFormCloseHandler([&open] { open = false; });
    window->show();
    open = true;
    poll.start();
}

}  // namespace zelmora::ui

#include "ui/mainwindow/StandardKeys.h"

#include <QAction>
#include <QMainWindow>

#include "ui/common/WindowParts.h"
#include "ui/mainwindow/MenuBarKeys.h"

namespace zelmora::ui {

// The first key of each item stays the one its menu shows.
StandardKeys::StandardKeys(QMainWindow* window, StandardKeyItems items) : QObject(window), items_(items) {
    items_.open->setShortcuts({items_.open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O)});
    items_.saveAs->setShortcuts({items_.saveAs->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    // Quits through Close, so that the window ends exactly as when Close is chosen.
    MI_Sair = Named(new QAction(this), "MI_Sair");
    MI_Sair->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    window->addAction(MI_Sair);
    connect(MI_Sair, &QAction::triggered, items_.close, &QAction::trigger);
    Named(new MenuBarKeys(window, window->menuBar()), "MenuBarKeys");
}

void StandardKeys::ApplyCaptions() { MI_Sair->setText(items_.close->text()); }

}  // namespace zelmora::ui

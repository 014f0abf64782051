// The usual desktop keys beside the main window's own: Ctrl+O opens, Ctrl+Shift+S saves under
// another name and Ctrl+Q quits through Close; and the menu bar reached from the keyboard.
#pragma once

#include <QObject>

class QAction;
class QMainWindow;

namespace zelmora::ui {

// The window's items that take a second key or that a key stands for.
struct StandardKeyItems {
    QAction* open;
    QAction* saveAs;
    QAction* close;
};

class StandardKeys : public QObject {
public:
    // The keys work anywhere in `window`; the items must outlive the keys.
    StandardKeys(QMainWindow* window, StandardKeyItems items);

    // Quit takes the caption Close has in the language in force.
    void ApplyCaptions();

private:
    StandardKeyItems items_;
    QAction* MI_Sair = nullptr;
};

}  // namespace zelmora::ui

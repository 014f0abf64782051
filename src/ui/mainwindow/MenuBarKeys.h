// Reaching the menu bar from the keyboard without touching its captions: F10 opens the first
// menu, and Alt with a letter of an entry's caption opens that entry (or triggers it when it is
// a bare item), its first item selected so that Return runs it. The captions stay free of "&"
// because other windows and message boxes take them as titles; the letters follow every change
// of the bar's captions by themselves.
#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QShortcut;
class QWidget;

namespace zelmora::ui {

class MenuBarKeys : public QObject {
    Q_OBJECT

public:
    // The keys work anywhere in `window`, whose menu bar is `bar`.
    MenuBarKeys(QWidget* window, QMenuBar* bar);

    // The letter Alt opens each entry with, in the bar's order (a null QChar: no letter left).
    std::vector<QChar> Letters() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void open(QAction* entry);
    static void selectFirstItem(QMenu* menu);

    QWidget* window_;
    QMenuBar* bar_;
    std::vector<QShortcut*> letterKeys_;
    std::vector<QChar> letters_;
    bool rebuildPending_ = false;
};

// The first letter of caption not among `taken`, lower case; a null QChar when there is none.
QChar FreeLetterOf(const QString& caption, const QString& taken);

}  // namespace zelmora::ui

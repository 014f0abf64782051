#include "ui/mainwindow/MenuBarKeys.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

namespace zelmora::ui {

QChar FreeLetterOf(const QString& caption, const QString& taken) {
    for (const QChar c : caption) {
        const QChar letter = c.toLower();
        if (letter.isLetter() && !taken.contains(letter)) return letter;
    }
    return {};
}

MenuBarKeys::MenuBarKeys(QWidget* window, QMenuBar* bar) : QObject(window), window_(window), bar_(bar) {
    auto* firstMenu = new QShortcut(QKeySequence(Qt::Key_F10), window_);
    firstMenu->setObjectName(QStringLiteral("MenuBarKey_F10"));
    connect(firstMenu, &QShortcut::activated, this, [this] {
        for (QAction* entry : bar_->actions()) {
            if (entry->isVisible() && entry->menu() != nullptr) return open(entry);
        }
    });
    bar_->installEventFilter(this);
    rebuild();
}

std::vector<QChar> MenuBarKeys::Letters() const { return letters_; }

// A caption changes or an entry comes and goes: the letters are given out again once the
// changes of that moment are over.
bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == bar_ && !rebuildPending_ &&
        (type == QEvent::ActionChanged || type == QEvent::ActionAdded || type == QEvent::ActionRemoved)) {
        rebuildPending_ = true;
        QTimer::singleShot(0, this, [this] { rebuild(); });
    }
    return QObject::eventFilter(watched, event);
}

void MenuBarKeys::rebuild() {
    rebuildPending_ = false;
    for (QShortcut* key : letterKeys_) delete key;
    letterKeys_.clear();
    letters_.clear();
    QString taken;
    for (QAction* entry : bar_->actions()) {
        const QChar letter = entry->isSeparator() ? QChar() : FreeLetterOf(entry->text(), taken);
        letters_.push_back(letter);
        if (letter.isNull()) continue;
        taken += letter;
        auto* key = new QShortcut(QKeySequence(QStringLiteral("Alt+") + letter.toUpper()), window_);
        connect(key, &QShortcut::activated, this, [this, entry] { open(entry); });
        letterKeys_.push_back(key);
    }
}

void MenuBarKeys::open(QAction* entry) {
    if (!entry->isEnabled()) return;
    if (entry->menu() == nullptr) {
        entry->trigger();
        return;
    }
    bar_->setFocus(Qt::ShortcutFocusReason);
    bar_->setActiveAction(entry);
    selectFirstItem(entry->menu());
}

// Return then runs the first item, as a menu opened from the keyboard does.
void MenuBarKeys::selectFirstItem(QMenu* menu) {
    const auto select = [menu] {
        for (QAction* item : menu->actions()) {
            if (item->isSeparator() || !item->isVisible() || !item->isEnabled()) continue;
            menu->setActiveAction(item);
            return;
        }
    };
    select();
    // The menu may still be on its way to the screen; it is selected again once it is there.
    QTimer::singleShot(0, menu, select);
}

}  // namespace zelmora::ui

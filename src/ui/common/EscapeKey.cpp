/*
 * Adds a window-wide Escape shortcut, owned by the window, that clicks the given button.
 */
#include "ui/common/EscapeKey.h"

#include <QAbstractButton>
#include <QShortcut>

namespace zelmora::ui {

void EscapeClicks(QWidget* window, QAbstractButton* cancel) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    key->setObjectName(QStringLiteral("EscapeKey"));
    key->setContext(Qt::WindowShortcut);
    // With the button as context, the connection ends when the button is destroyed, so the
    // captured pointer is not used afterwards.
    QObject::connect(key, &QShortcut::activated, cancel, [cancel] {
        if (cancel->isVisible() && cancel->isEnabled()) cancel->click();
    });
}

}  // namespace zelmora::ui

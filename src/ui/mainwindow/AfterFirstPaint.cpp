/*
 * Filters the window's events until its first paint, then runs the callback through a zero timer
 * and deletes itself.
 */
#include "ui/mainwindow/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace zelmora::ui {

AfterFirstPaint::AfterFirstPaint(QWidget* window, std::function<void()> then)
    : QObject(window), then_(std::move(then)) {
    window->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // Unhooked first, so that a second paint cannot queue the callback again.
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            then_();
            deleteLater();
        });
    }
    return false;
}

}  // namespace zelmora::ui

// What both start-up probes end with: the event loop runs until the window's first paint has
// been handled, then the process ends at once, before any work queued behind that paint; a
// window not painted within two seconds fails the probe.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace zelmora::bench {

class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QWidget* window) { window->installEventFilter(this); }

    int Run() {
        QTimer::singleShot(2000, qApp, [] { std::_Exit(1); });
        return QApplication::exec();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace zelmora::bench

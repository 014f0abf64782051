// Work that waits until a window is on screen: run once, from the event loop, after the window's
// first paint event, so that it does not hold up the window's first showing. Owned by the window.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace zelmora::ui {

class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> then);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> then_;
};

}  // namespace zelmora::ui

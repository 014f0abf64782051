/*
 * Builds the main window at once and puts off the five secondary windows until its first paint
 * event, so their construction does not delay its appearance. The watcher is a child of the main
 * window and goes with it.
 */
#include "ui/ProgramWindows.h"

#include <QEvent>
#include <QTimer>

#include <functional>

#include "ui/Unit01Principal.h"
#include "ui/Unit02Apresentacao.h"
#include "ui/Unit03Sobre.h"
#include "ui/Unit04Idioma.h"
#include "ui/Unit05Ajuda.h"
#include "ui/Unit6Config.h"

namespace zelmora::ui {

namespace {

// Runs `then` once, from the event loop, after the watched window's first paint event.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The filter runs before the window has handled the paint event, so the work is queued
            // behind it. With this as context, the call is dropped if the watcher is deleted
            // first.
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        // False lets the window go on to paint itself.
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

ProgramWindows::ProgramWindows() : Form1(std::make_unique<TForm1>()) {
    new AfterFirstPaint(Form1.get(), [this] { createHiddenWindows(); });
}

// In this order; none of them is shown here.
void ProgramWindows::createHiddenWindows() {
    Form2 = std::make_unique<TForm2>();
    Form3 = std::make_unique<TForm3>();
    Form4 = std::make_unique<TForm4>();
    Form5 = std::make_unique<TForm5>();
    Form6 = std::make_unique<TForm6>();
}

ProgramWindows::~ProgramWindows() = default;

}  // namespace zelmora::ui

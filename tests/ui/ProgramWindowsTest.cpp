// The program's windows at start: the main window is on screen before the splash and the hidden
// instances of the other windows are made; they follow its first paint, and the splash comes at
// the latest with the advertising start-up.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "MainWindowTestSupport.h"
#include "support/ScratchFolder.h"
#include "ui/ProgramWindows.h"
#include "ui/Unit01Principal.h"
#include "ui/Unit02Apresentacao.h"
#include "ui/Unit03Sobre.h"
#include "ui/Unit04Idioma.h"
#include "ui/Unit05Ajuda.h"
#include "ui/Unit6Config.h"

namespace zelmora::ui {
namespace {

TEST(ProgramWindows, HiddenWindowsAreMadeAfterTheMainWindowsFirstPaint) {
    const support::ScratchWorkingFolder folder;
    {
        ProgramWindows windows;
        testing_support::TimerFreezer freezer;  // no advertising start-up
        windows.Form1->show();
        for (QTimer* timer : windows.Form1->findChildren<QTimer*>()) timer->installEventFilter(&freezer);
        EXPECT_EQ(windows.Form2, nullptr) << "made before the main window was on screen";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.Form1.get()));
        ASSERT_TRUE(QTest::qWaitFor([&windows] { return windows.Form6 != nullptr; }));
        const std::vector<QWidget*> hidden{windows.Form2.get(), windows.Form3.get(), windows.Form4.get(),
                                           windows.Form5.get(), windows.Form6.get()};
        for (QWidget* window : hidden) {
            ASSERT_NE(window, nullptr);
            EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
        }
    }
}

// Notes the window's first paint; the work that waits for it is queued by then.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& window) { window.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
    bool painted = false;
};

// Runs the work queued so far: a call queued now comes after it.
bool RunQueuedWork() {
    QObject context;
    bool ran = false;
    QTimer::singleShot(0, &context, [&ran] { ran = true; });
    return QTest::qWaitFor([&ran] { return ran; }, 2000);
}

class FirstShow : public ::testing::Test {
protected:
    // The window's own timers wait, so that only what a test fires runs.
    void Freeze(TForm1& window) {
        for (QTimer* timer : window.findChildren<QTimer*>()) timer->installEventFilter(&freezer);
    }

    support::ScratchWorkingFolder folder;
    testing_support::UnreachableServer http;
    testing_support::TimerFreezer freezer;
};

TEST_F(FirstShow, SplashFollowsTheFirstPaint) {
    TForm1 window(http);
    Freeze(window);
    window.show();
    EXPECT_TRUE(testing_support::ShownWindows("Form2").empty()) << "shown before the main window was painted";
    ASSERT_TRUE(QTest::qWaitFor([] { return testing_support::ShownWindows("Form2").size() == 1; }));
}

TEST_F(FirstShow, SplashComesAtTheLatestWithTheAdvertisingStartUp) {
    TForm1 window(http);
    Freeze(window);
    PaintWatch paint(window);
    window.show();
    testing_support::Fire(window.findChild<QTimer*>(QStringLiteral("Timer_Ini_Publ")));
    EXPECT_EQ(testing_support::ShownWindows("Form2").size(), 1U);
    ASSERT_TRUE(QTest::qWaitFor([&paint] { return paint.painted; }));
    ASSERT_TRUE(RunQueuedWork());
    EXPECT_EQ(testing_support::ShownWindows("Form2").size(), 1U) << "a second splash after the paint";
}

}  // namespace
}  // namespace zelmora::ui

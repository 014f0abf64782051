// The program's windows at start: the main window is shown before the hidden instances of the
// other windows are made, and they are all made, hidden, once it has been painted.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "MainWindowTestSupport.h"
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
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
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
    QDir::setCurrent(previous);
}

}  // namespace
}  // namespace zelmora::ui

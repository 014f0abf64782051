// One QApplication for every window test, on the offscreen platform unless told otherwise, with
// Qt's own file dialogs so that tests can find and fill them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "support/ScratchFolder.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window remembers preferences. Each test program keeps them in a home of its own, so
    // that programs run side by side never see each other's, and never the user's.
    const zelmora::support::ScratchFolder preferencesHome;
    qputenv("HOME", QByteArray(preferencesHome.Path().c_str()));
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    // The language dialog starts from the desktop's locale; a test that means one names it.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "C");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

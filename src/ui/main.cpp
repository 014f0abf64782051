// The desktop program: the main window and the event loop, run in the program's folder where
// CONFIG.INI, LC.INI, help and Publ are found.
#include <QApplication>

#include "ui/Unit01Principal.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelmora-sqrt"));
    QApplication::setDesktopFileName(QStringLiteral("zelmora-sqrt"));
    zelmora::ui::TForm1 mainWindow;
    mainWindow.show();
    return QApplication::exec();
}

// The desktop program: the main window, the hidden instances of the other windows and the event
// loop, run in the program's folder where CONFIG.INI, LC.INI, help and Publ are found.
#include <QApplication>

#include "ui/ProgramWindows.h"
#include "ui/SupImagemIpHtml.h"
#include "ui/Unit01Principal.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelmora-sqrt"));
    QApplication::setDesktopFileName(QStringLiteral("zelmora-sqrt"));
    zelmora::ui::RegisterDefaultPicture();
    const zelmora::ui::ProgramWindows windows;
    windows.Form1->show();
    return QApplication::exec();
}

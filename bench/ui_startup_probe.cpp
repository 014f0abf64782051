// The desktop program's start-up as main.cpp does it (the main window and the hidden instances of
// the other windows), ended right after the main window's first show, so that bench_ui can time a
// whole process from its start to the window on screen.
#include <QApplication>
#include <QTimer>

#include "ui/ProgramWindows.h"
#include "ui/SupImagemIpHtml.h"
#include "ui/Unit01Principal.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    zelmora::ui::RegisterDefaultPicture();
    const zelmora::ui::ProgramWindows windows;
    windows.Form1->show();
    // Queued behind the show and its first paint.
    QTimer::singleShot(0, &application, &QApplication::quit);
    return QApplication::exec();
}

// The desktop program's start-up, ended right after the main window's first show, so that
// bench_ui can time a whole process from its start to the window on screen.
#include <QApplication>
#include <QTimer>

#include "ui/Unit01Principal.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    zelmora::ui::TForm1 mainWindow;
    mainWindow.show();
    // Queued behind the show and its first paint.
    QTimer::singleShot(0, &application, &QApplication::quit);
    return QApplication::exec();
}

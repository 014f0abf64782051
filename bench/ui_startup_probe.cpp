// The desktop program's start-up as main.cpp does it, ended right after the main window's first
// paint, so that bench_ui can time a whole process from its start to the window on screen.
#include <QApplication>

#include "FirstPaintProbe.h"
#include "ui/ProgramWindows.h"
#include "ui/SupImagemIpHtml.h"
#include "ui/Unit01Principal.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    zelmora::ui::RegisterDefaultPicture();
    const zelmora::ui::ProgramWindows windows;
    zelmora::bench::FirstPaintProbe probe(windows.Form1.get());
    windows.Form1->show();
    return probe.Run();
}

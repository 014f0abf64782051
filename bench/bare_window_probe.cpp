// The yardstick for the program's start-up: a bare Qt window holding an empty QScintilla editor,
// ended right after its first paint, as ui_startup_probe ends the program's main window.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include "FirstPaintProbe.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QsciScintilla(&window));
    zelmora::bench::FirstPaintProbe probe(&window);
    window.show();
    return probe.Run();
}

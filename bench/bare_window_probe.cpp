// The yardstick for the program's start-up: a bare Qt window holding an empty QScintilla editor,
// ended right after its first show, as ui_startup_probe ends the program's main window.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QsciScintilla(&window));
    window.show();
    QTimer::singleShot(0, &application, &QApplication::quit);
    return QApplication::exec();
}

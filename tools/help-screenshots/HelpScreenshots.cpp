// The help pages' pictures of the main window, in each language: after a calculation with the
// side panel showing the first shipped tip (MainWindow<EN|ES|PT>.png), and with the language
// dialog in front of it (MainWindowLanguageDialog<EN|ES|PT>.png). Configure with
// -DZELMORA_BUILD_TOOLS=ON (the "tests" preset does), build the target help_screenshots, then run
//     build-tests/tools/help-screenshots/help_screenshots dist/help/img
// The window is drawn offscreen unless QT_QPA_PLATFORM says otherwise; it works in a scratch
// folder with a home of its own, so the user's preferences are never touched, and the
// advertising server is never asked.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "ads/HttpClient.h"
#include "base/TextLines.h"
#include "engine/ConfigLines.h"
#include "i18n/Catalogue.h"
#include "ui/Unit01Principal.h"
#include "ui/Unit04Idioma.h"
#include "ui/common/DialogFolder.h"
#include "ui/common/QtText.h"
#include "ui/editor/ResultEditor.h"
#include "ui/sidepanel/AdvertisingPanel.h"

namespace {

namespace fs = std::filesystem;
using namespace zelmora;

// Every request fails, as when no server answers: the side panel shows the shipped tips.
class UnreachableServer : public ads::HttpClient {
public:
    ads::HttpResult Get(const std::string&) override { return {}; }
};

// Keeps the window's timers from ticking by themselves; the program fires them in order.
class TimerFreezer : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::Timer || QObject::eventFilter(watched, event);
    }
};

// A step that did not come out as on a user's screen: no picture is worth keeping then.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void require(bool condition, const std::string& what) {
    if (!condition) throw Failure(what);
}

template <typename Control>
Control* find(const ui::TForm1& window, const char* name) {
    auto* control = window.findChild<Control*>(ui::QtFromCp1252(name));
    require(control != nullptr, std::string("no control ") + name);
    return control;
}

void fire(const ui::TForm1& window, const char* timerName) {
    QMetaObject::invokeMethod(find<QTimer>(window, timerName), "timeout", Qt::DirectConnection);
}

ui::TForm4* onlyShownLanguageDialog() {
    ui::TForm4* found = nullptr;
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->objectName() != QStringLiteral("Form4")) continue;
        found = qobject_cast<ui::TForm4*>(window);
        ++shown;
    }
    return shown == 1 ? found : nullptr;
}

bool splashShown() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QStringLiteral("Form2")) return true;
    }
    return false;
}

// The program's folder as the window reads it at its first show: the shipped tips and LC.INI.
void layOutProgramFolder(const char* language) {
    fs::copy(fs::path(ZELMORA_DIST_DIR) / "Publ", "Publ", fs::copy_options::recursive);
    base::WriteFileAtomically("LC.INI", std::string(language) + "\r\nBR\r\n");
    i18n::PTraduzir("EN");
    engine::LoadConfigLines();
    ui::ForgetDialogFolder();
}

// The window shown and active with its splash, as a user finds the program.
void showAsAtStart(ui::TForm1& window, TimerFreezer& freezer) {
    for (QTimer* timer : window.findChildren<QTimer*>()) timer->installEventFilter(&freezer);
    window.show();
    require(QTest::qWaitForWindowExposed(&window), "the main window was never shown");
    require(QTest::qWaitFor(splashShown, 2000), "the splash never came");
    window.activateWindow();
    require(QTest::qWaitForWindowActive(&window), "the main window never became active");
}

void calculateWithATip(ui::TForm1& window) {
    fire(window, "Timer_Ini_Publ");
    while (find<QTimer>(window, "Timer_Fim_Apresentacao")->isActive()) fire(window, "Timer_Fim_Apresentacao");
    fire(window, "HTML_Publ_Off_Line_Timer");
    require(!find<ui::AdvertisingPanel>(window, "IpHtmlPanel_Publicidade")->ShownFile().empty(),
            "the side panel shows no tip");
    auto* field = find<QLineEdit>(window, "Edit_Valor01");
    QTest::mouseClick(field, Qt::LeftButton);
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QStringLiteral("39601"));
    QTest::keyClick(field, Qt::Key_F5);
    // From the block's head, where the digit pairs and the first steps stand.
    auto* editor = find<ui::ResultEditor>(window, "SynEdit_Resultado");
    editor->setFocus();
    editor->PlaceCaret(0);
    QApplication::processEvents();
}

void save(const QPixmap& picture, const QString& file) {
    require(picture.save(file), "cannot write " + file.toStdString());
    std::cout << file.toStdString() << '\n';
}

void picturesIn(const char* language, const QString& folder) {
    QTemporaryDir scratch;
    require(scratch.isValid(), "no scratch folder");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(scratch.path());
    layOutProgramFolder(language);
    UnreachableServer http;
    TimerFreezer freezer;
    {
        ui::TForm1 window(http);
        showAsAtStart(window, freezer);
        calculateWithATip(window);
        const QString suffix = ui::QtFromCp1252(language) + QStringLiteral(".png");
        save(window.grab(), folder + QStringLiteral("/MainWindow") + suffix);

        find<QAction>(window, "MI_Idioma")->trigger();
        ui::TForm4* dialog = onlyShownLanguageDialog();
        require(dialog != nullptr, "the language dialog did not open");
        require(QTest::qWaitForWindowExposed(dialog), "the language dialog was never shown");
        QApplication::processEvents();
        const QRect area = window.frameGeometry();
        save(QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()),
             folder + QStringLiteral("/MainWindowLanguageDialog") + suffix);
    }
    QDir::setCurrent(previous);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: help_screenshots FOLDER   (writes the main window's pictures for the help pages)\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir preferencesHome;
    qputenv("HOME", preferencesHome.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::cerr << "cannot make the folder " << folder.toStdString() << '\n';
        return 1;
    }
    try {
        for (const char* language : {"EN", "ES", "PT"}) picturesIn(language, folder);
    } catch (const Failure& failure) {
        std::cerr << "help_screenshots: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}

// Speed of the desktop program, on the offscreen platform: a whole process from its start to
// the main window's first show (target: under 0.5 s, and within 1.3 times a bare Qt window
// holding an empty QScintilla editor, timed in the same run), and opening a document of 1,000
// calculations until the result editor holds every block (target: under 1 s). Clicks in a
// window of 10,000 calculations against the same clicks at 1,000 (target: at most twice, apart
// from the editor widget's own cost of replacing the text, timed alone beside them).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QAction>
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <Qsci/qsciscintilla.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>

#include "base/TextLines.h"
#include "ui/editor/ResultEditor.h"
#include "ui/Unit01Principal.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Wall time of whole processes of the probe, each from its start to its exit.
void timeProcesses(benchmark::State& state, const char* probe) {
    char* const arguments[] = {const_cast<char*>(probe), nullptr};
    for (auto _ : state) {
        const auto start = Clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, probe, nullptr, nullptr, arguments, environ) != 0) {
            state.SkipWithError("the start-up probe cannot be started");
            return;
        }
        int status = 0;
        waitpid(child, &status, 0);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the start-up probe failed");
    }
}

void BM_ProcessStartToFirstShow(benchmark::State& state) { timeProcesses(state, ZELMORA_STARTUP_PROBE); }
BENCHMARK(BM_ProcessStartToFirstShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BareEditorWindowStartToFirstShow(benchmark::State& state) { timeProcesses(state, ZELMORA_BARE_WINDOW_PROBE); }
BENCHMARK(BM_BareEditorWindowStartToFirstShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Answers the question box with No and the open dialog with the document's path.
void answerOpen(const QString& path) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            poll->deleteLater();
            poll->stop();
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
            return;
        }
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
            if (button->text().remove(QLatin1Char('&')) == QStringLiteral("No")) button->click();
        }
    });
    poll->start(1);
}

void BM_OpenThousandCalculations(benchmark::State& state) {
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    zelmora::base::Lines lines{"1000"};
    for (int k = 1; k <= 1000; ++k) {
        lines.push_back(std::to_string(k));
        lines.push_back(std::to_string(k * 7919 + 2));
    }
    const QString path = QDir(folder.path()).filePath(QStringLiteral("thousand.zlr_sqr"));
    zelmora::base::WriteLinesFile(path.toStdString(), lines);
    {
        zelmora::ui::TForm1 window;
        window.show();
        QApplication::processEvents();
        auto* open = window.findChild<QAction*>(QStringLiteral("MI_Abrir"));
        const auto* editor = window.findChild<zelmora::ui::ResultEditor*>(QStringLiteral("SynEdit_Resultado"));
        for (auto _ : state) {
            answerOpen(path);
            const auto start = Clock::now();
            open->trigger();
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
            if (editor->Text().find("N\xBA[1000]") == std::string::npos) state.SkipWithError("block 1000 is missing");
        }
        state.counters["editor_bytes"] = static_cast<double>(editor->Text().size());
    }
    QDir::setCurrent(previous);
}
BENCHMARK(BM_OpenThousandCalculations)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The main window after opening a document of n calculations from a temporary folder.
class WindowWithCalculations {
public:
    explicit WindowWithCalculations(int n) : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder_.path());
        zelmora::base::Lines lines{std::to_string(n)};
        for (int k = 1; k <= n; ++k) {
            lines.push_back(std::to_string(k));
            lines.push_back(std::to_string(k * 397 + 3) + (k % 3 == 0 ? ",25" : ""));
        }
        const QString path = QDir(folder_.path()).filePath(QStringLiteral("calculations.zlr_sqr"));
        zelmora::base::WriteLinesFile(path.toStdString(), lines);
        window_.show();
        QApplication::processEvents();
        answerOpen(path);
        window_.findChild<QAction*>(QStringLiteral("MI_Abrir"))->trigger();
        QApplication::processEvents();
    }
    ~WindowWithCalculations() { QDir::setCurrent(previous_); }

    template <class Control>
    Control* find(const char* name) {
        return window_.findChild<Control*>(QString::fromLatin1(name));
    }
    void click(const char* button) {
        find<QAbstractButton>(button)->click();
        QApplication::processEvents();
    }

private:
    QTemporaryDir folder_;
    QString previous_;
    zelmora::ui::TForm1 window_;
};

// Calculate on the first and the last calculation alternately: the block at the head of the
// text, then the one at its end, is replaced.
void BM_ClickCalculate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    WindowWithCalculations window(n);
    auto* list = window.find<QComboBox>("ComboBox_Calculo");
    int target = 1;
    for (auto _ : state) {
        list->setCurrentIndex(target);
        window.click("Button_Calcular");
        target = target == 1 ? n : 1;
    }
}
BENCHMARK(BM_ClickCalculate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ClickAddNewAndCalculate(benchmark::State& state) {
    WindowWithCalculations window(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window.click("Button_Calculo_Novo");
        window.find<QLineEdit>("Edit_Valor01")->setText(QStringLiteral("123456,78"));
        window.click("Button_Calcular");
    }
}
BENCHMARK(BM_ClickAddNewAndCalculate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);

// Go to a calculation in the middle and back to the first one, alternately.
void BM_ClickGoTo(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    WindowWithCalculations window(n);
    auto* list = window.find<QComboBox>("ComboBox_Calculo");
    int target = n / 2;
    for (auto _ : state) {
        list->setCurrentIndex(target);
        window.click("Button_Calculo_Ir");
        target = target == 1 ? n / 2 : 1;
    }
}
BENCHMARK(BM_ClickGoTo)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);

// The editor widget's own cost in that Calculate: a bare QScintilla editor holding the same
// text replaces the first and the last block by themselves, alternately. With its modification
// notices on (QScintilla's default, which counts the characters before every change for
// assistive technology) and off, as the result editor runs while no assistive technology listens.
void bareEditorReplace(benchmark::State& state, bool notices) {
    const int n = static_cast<int>(state.range(0));
    QByteArray text;
    {
        WindowWithCalculations window(n);
        text = window.find<QsciScintilla>("SynEdit_Resultado")->text().toUtf8();
    }
    QsciScintilla editor;
    editor.setUtf8(true);
    editor.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0L);
    if (!notices) editor.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0L);
    editor.resize(600, 400);
    editor.show();
    editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, text.constData());
    const long firstStart = text.indexOf("N\xC2\xBA[1]");
    const long firstEnd = text.indexOf("N\xC2\xBA[2]");
    const long lastStart = text.indexOf(QByteArray("N\xC2\xBA[") + QByteArray::number(n) + "]");
    const long lastEnd = text.size() - 2;
    bool first = true;
    for (auto _ : state) {
        const long start = first ? firstStart : lastStart;
        const long end = first ? firstEnd : lastEnd;
        const QByteArray block = text.mid(start, end - start);
        editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, start, end);
        editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(block.size()),
                             block.constData());
        QApplication::processEvents();
        first = !first;
    }
}
void BM_BareEditorReplace(benchmark::State& state) { bareEditorReplace(state, true); }
BENCHMARK(BM_BareEditorReplace)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BareEditorReplaceWithoutNotices(benchmark::State& state) { bareEditorReplace(state, false); }
BENCHMARK(BM_BareEditorReplaceWithoutNotices)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Speed of the desktop program, on the offscreen platform: a whole process from its start to
// the main window's first show (target: under 0.5 s, and within 1.3 times a bare Qt window
// holding an empty QScintilla editor, timed in the same run), and opening a document of 1,000
// calculations until the result editor holds every block (target: under 1 s).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QAction>
#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>

#include "i18n/TextLines.h"
#include "ui/ResultEditor.h"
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
    zelmora::i18n::Lines lines{"1000"};
    for (int k = 1; k <= 1000; ++k) {
        lines.push_back(std::to_string(k));
        lines.push_back(std::to_string(k * 7919 + 2));
    }
    const QString path = QDir(folder.path()).filePath(QStringLiteral("thousand.zlr_sqr"));
    zelmora::i18n::WriteLinesFile(path.toStdString(), lines);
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

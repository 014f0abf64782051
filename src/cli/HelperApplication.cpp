#include "cli/HelperApplication.h"

#include <QGuiApplication>
#include <QHashFunctions>

namespace zelmora::cli {
namespace {

QtMessageHandler qtOwnHandler = nullptr;

void withoutRuntimeFolderNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("QStandardPaths: ")) && message.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        return;
    qtOwnHandler(type, context, message);
}

bool displayNamed() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

void WithHelperApplication(HelperPlatform platform, const std::function<void()>& work) {
    if (QGuiApplication::instance() != nullptr) {
        work();
        return;
    }
    qtOwnHandler = qInstallMessageHandler(withoutRuntimeFolderNotes);
    // Qt names and orders a PDF's fonts through its hashes; a fixed seed makes the same
    // exercise sheet come out byte for byte the same in every run.
    QHashSeed::setDeterministicGlobalSeed();
    // A stale display (a closed ssh session, Wayland without Qt's plugin) would abort the tool.
    const bool offscreen =
        platform == HelperPlatform::Offscreen || (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !displayNamed());
    if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
    static char name[] = "zelmora-sqrt-cli";
    static char* arguments[] = {name, nullptr};
    int count = 1;
    QGuiApplication application(count, arguments);
    work();
    qInstallMessageHandler(qtOwnHandler);
}

}  // namespace zelmora::cli

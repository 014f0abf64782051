#include "cli/PdfCommand.h"

#include <QGuiApplication>

#include "pages/PdfFile.h"
#include "pages/ResultPages.h"

namespace zelmora::cli {
namespace {

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

void WithPdfApplication(const std::function<void()>& work) {
    if (QGuiApplication::instance() != nullptr) {
        work();
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !hasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
    static char name[] = "zelmora-sqrt-cli";
    static char* arguments[] = {name, nullptr};
    int count = 1;
    QGuiApplication application(count, arguments);
    work();
}

void WriteResultPdf(const std::string& path, const i18n::Lines& lines, const std::string& windowTitle) {
    WithPdfApplication([&] {
        pages::WritePdf(path, windowTitle,
                        [&](QPagedPaintDevice& device) { return pages::PaintResultText(device, lines, windowTitle); });
    });
}

}  // namespace zelmora::cli

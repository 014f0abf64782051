// The PNG side of the tool, built into zelmora-sqrt-cli-pdf only.
#include <QGuiApplication>

#include "cli/PictureOption.h"
#include "pages/WorksheetImage.h"

namespace zelmora::cli {

// Draws the worksheet as an image and writes it to path, reusing a running QGuiApplication or
// creating one that lasts for this call.
void WritePicturePng(const std::string& path, const base::Lines& worksheet, const pictures::PictureOptions& options) {
    const auto write = [&] { pages::WritePng(path, pages::WorksheetImage(worksheet, options)); };
    if (QGuiApplication::instance() != nullptr) {
        write();
        return;
    }
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // Has to come before the QGuiApplication is constructed, which reads the variable. A platform
    // the user has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !display) qputenv("QT_QPA_PLATFORM", "offscreen");
    static char name[] = "zelmora-sqrt-cli";
    static char* arguments[] = {name, nullptr};
    int count = 1;
    QGuiApplication application(count, arguments);
    write();
}

}  // namespace zelmora::cli

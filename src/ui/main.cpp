// The desktop program: the main window, the hidden instances of the other windows and the event
// loop. In a build's runtime folder it finds CONFIG.INI, LC.INI, help and Publ in the working
// folder; installed, in the folders the XDG conventions give it. A document named on the
// command line is opened at start.
#include <QApplication>
#include <QFile>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>

#include "base/ProgramFolders.h"
#include "base/ProgramVersion.h"
#include "ui/ProgramWindows.h"
#include "ui/SupImagemIpHtml.h"
#include "ui/Unit01Principal.h"

namespace {

bool asks(int argc, char** argv, std::initializer_list<const char*> options) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : options)
            if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

constexpr const char* UsageText =
    "Usage: zelmora-sqrt [FILE]\n"
    "Starts the window of Zelmora - Square Root and opens the calculation document FILE\n"
    "(.zlr_sqr) when one is given.\n"
    "\n"
    "  -h, --help   show this text\n"
    "  --version    show the name and version of the program\n"
    "\n"
    "zelmora-sqrt-cli works out worksheets and documents without the window.\n";

// Printed before any window is made, so that a terminal without a display gets its answer; a
// failed write (a full disk, a closed pipe) is reported as one.
int printed(const std::string& text) {
    std::cout << text << std::flush;
    if (std::cout) return 0;
    std::cerr << "zelmora-sqrt: Cannot write standard output\n";
    return 1;
}

// The first argument Qt left that is not an option; a relative path is taken from the folder
// the program was started in.
std::optional<std::string> documentArgument(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(QLatin1Char('-'))) continue;
        std::error_code ec;
        const std::filesystem::path typed(QFile::encodeName(arguments[i]).toStdString());
        const std::filesystem::path absolute = std::filesystem::absolute(typed, ec);
        return (ec ? typed : absolute).string();
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zelmora;
    // A save past the file size limit then fails as on a full disk, and its temporary goes.
    std::signal(SIGXFSZ, SIG_IGN);
    if (asks(argc, argv, {"-h", "--help"})) return printed(UsageText);
    if (asks(argc, argv, {"--version"})) return printed(base::VersionLine("zelmora-sqrt"));
    base::SetHomeWhenUnusable();
    base::UseFolders(base::FoldersOfThisProgram());
    base::CreateWritableFolders(base::FoldersInForce());
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelmora-sqrt"));
    QApplication::setApplicationVersion(
        QString::fromUtf8(base::ProgramVersion().data(), static_cast<qsizetype>(base::ProgramVersion().size())));
    QApplication::setDesktopFileName(QStringLiteral("example.zelmora.sqrt"));
    ui::RegisterDefaultPicture();
    const ui::ProgramWindows windows;
    windows.Form1->show();
    if (const auto document = documentArgument(QApplication::arguments()))
        windows.Form1->OpenDocumentAtStart(*document);
    return QApplication::exec();
}

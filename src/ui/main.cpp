// The desktop program: the main window, the hidden instances of the other windows and the event
// loop. In a build's runtime folder it finds CONFIG.INI, LC.INI, help and Publ in the working
// folder; installed, in the folders the XDG conventions give it. A document named on the
// command line is opened at start.
#include <QApplication>
#include <QFile>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "base/ProgramFolders.h"
#include "base/ProgramVersion.h"
#include "ui/mainwindow/ProgramWindows.h"
#include "ui/SupImagemIpHtml.h"
#include "ui/Unit01Principal.h"

namespace {

bool asksForVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) return true;
    return false;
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
    if (asksForVersion(argc, argv)) {
        std::cout << base::VersionLine("zelmora-sqrt");
        return 0;
    }
    base::UseFolders(base::FoldersOfThisProgram());
    base::CreateWritableFolders(base::FoldersInForce());
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelmora-sqrt"));
    QApplication::setApplicationVersion(QString::fromUtf8(base::ProgramVersion().data(),
                                                          static_cast<qsizetype>(base::ProgramVersion().size())));
    QApplication::setDesktopFileName(QStringLiteral("zelmora-sqrt"));
    ui::RegisterDefaultPicture();
    const ui::ProgramWindows windows;
    windows.Form1->show();
    if (const auto document = documentArgument(QApplication::arguments())) windows.Form1->OpenDocumentAtStart(*document);
    return QApplication::exec();
}

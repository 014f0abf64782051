/*
 * Shows the stored list of recent paths as a submenu and keeps that list up to date. Nothing is
 * cached between calls: filling the menu, remembering a path and forgetting one each start by
 * reading the settings again, and the latter two write the changed list back. Paths are byte
 * strings in the file system's encoding inside the program and QStrings in the settings, so they
 * are converted on the way in and out.
 */
#include "ui/mainwindow/RecentDocumentsMenu.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>

#include "document/RecentDocumentLabel.h"
#include "document/RecentDocuments.h"
#include "i18n/Catalogue.h"
#include "ui/common/QtText.h"
#include "ui/common/UserSettings.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {

namespace {

const QString recentKey = QStringLiteral("RecentDocuments");

document::RecentDocuments readRecentDocuments() {
    std::vector<std::string> paths;
    for (const QString& path : OpenUserSettings()->value(recentKey).toStringList()) {
        paths.push_back(QFile::encodeName(path).toStdString());
    }
    return document::RecentDocuments(paths);
}

void writeRecentDocuments(const document::RecentDocuments& recent) {
    QStringList paths;
    for (const std::string& path : recent.Paths()) paths << QFile::decodeName(path.c_str());
    OpenUserSettings()->setValue(recentKey, paths);
}

}  // namespace

RecentDocumentsMenu::RecentDocumentsMenu(QWidget* window, QMenu* fileMenu, Opener open)
    : QObject(window), window_(window), open_(std::move(open)) {
    fileMenu->addSeparator();
    MM_Recentes = Named(fileMenu->addMenu(QString()), "MM_Recentes");
    connect(MM_Recentes, &QMenu::aboutToShow, this, &RecentDocumentsMenu::MM_RecentesShow);
    // Fills the submenu once now, so it already has entries before its first aboutToShow.
    MM_RecentesShow();
}

void RecentDocumentsMenu::ApplyCaptions() {
    MM_Recentes->setTitle(QtFromCp1252(document::RecentDocumentsTitle(i18n::LanguageOfTextsInForce())));
}

// Filled when it opens, so that it shows what other windows of the program remembered too.
void RecentDocumentsMenu::MM_RecentesShow() {
    MM_Recentes->clear();
    const document::RecentDocuments recent = readRecentDocuments();
    int number = 0;
    for (const std::string& path : recent.Paths()) {
        const QString shown = QFile::decodeName(path.c_str());
        const QString label = QFile::decodeName(document::RecentDocumentLabel(path).c_str());
        // The label is inserted last, so a percent sign in a file name is not taken for a place
        // marker. Numbering starts at 1, so the first entry reads "1", two spaces, then its label.
        QAction* item = MM_Recentes->addAction(QStringLiteral("%1  %2").arg(++number).arg(label));
        item->setData(shown);
        // The path is captured by value because the list it comes from ends with this method.
        connect(item, &QAction::triggered, this, [this, path] { openRecentDocument(path); });
    }
    // An empty list still gets one disabled entry that says so.
    if (recent.Paths().empty()) {
        MM_Recentes->addAction(QtFromCp1252(document::NoRecentDocumentsText(i18n::LanguageOfTextsInForce())))->setEnabled(false);
    }
}

void RecentDocumentsMenu::openRecentDocument(const std::string& path) {
    if (QFileInfo::exists(QFile::decodeName(path.c_str()))) {
        open_(path);
        return;
    }
    // Read afresh, since another window may have changed the list after this menu was filled; only
    // the missing path is taken out.
    document::RecentDocuments recent = readRecentDocuments();
    recent.Forget(path);
    writeRecentDocuments(recent);
    const document::MissingRecentWording wording = document::MissingRecentDocumentWording(i18n::LanguageOfTextsInForce());
    QMessageBox box(QMessageBox::Warning, window_->windowTitle(),
                    QtFromCp1252(wording.Before) + QFile::decodeName(path.c_str()) + QtFromCp1252(wording.After),
                    QMessageBox::Ok, window_);
    box.setObjectName(QStringLiteral("MissingRecentBox"));
    box.exec();
}

void RecentDocumentsMenu::Remember(const std::string& path) {
    if (path.empty()) return;
    document::RecentDocuments recent = readRecentDocuments();
    // A path already at the head leaves the list as it is, so the settings are not written.
    if (!recent.Paths().empty() && recent.Paths().front() == path) return;
    recent.Remember(path);
    writeRecentDocuments(recent);
}

}  // namespace zelmora::ui

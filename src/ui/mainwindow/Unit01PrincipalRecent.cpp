// File > Recent documents and documents dropped onto the window. Both open through the same
// question as Open; the list lives in the user's preferences.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>

#include "document/RecentDocuments.h"
#include "i18n/Catalogue.h"
#include "ui/mainwindow/DocumentDrop.h"
#include "ui/common/QtText.h"
#include "ui/editor/ResultEditor.h"
#include "ui/Unit01Principal.h"
#include "ui/common/UserSettings.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {

namespace {

// The read and the write below share this key; if only one of them changed, the stored list would
// no longer be found.
const QString recentKey = QStringLiteral("RecentDocuments");

// A code that maps to no known language falls back to English, so callers get a usable language
// without a check of their own.
i18n::Language languageInForce() {
    return i18n::LanguageFromCode(i18n::LanguageInForce()).value_or(i18n::Language::English);
}

// The settings hold the paths as Unicode text, while the list works on file-system bytes, so
// encodeName converts here and decodeName converts back on writing. With nothing stored yet the
// result is an empty list.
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

// Meant to run once, as each call would add another separator, submenu and drop handler.
void TForm1::createRecentMenu() {
    MM_Arquivo->addSeparator();
    MM_Recentes = Named(MM_Arquivo->addMenu(QString()), "MM_Recentes");
    connect(MM_Recentes, &QMenu::aboutToShow, this, &TForm1::showRecentMenu);
    auto* drop = new DocumentDrop(this, [this](const std::string& path) { openDocumentAt(path); });
    drop->Watch(this);
    // The editor takes drops of its own; a document file dropped on it is opened all the same.
    drop->Watch(SynEdit_Resultado->viewport());
    // Filled at once as well, so that the submenu already has entries before aboutToShow first
    // fires.
    showRecentMenu();
}

// Filled when it opens, so that it shows what other windows of the program remembered too.
void TForm1::showRecentMenu() {
    // Clearing deletes the items the menu owns, along with their connections, so repeated openings
    // don't pile up entries.
    MM_Recentes->clear();
    const document::RecentDocuments recent = readRecentDocuments();
    int number = 0;
    for (const std::string& path : recent.Paths()) {
        const QString shown = QFile::decodeName(path.c_str());
        // The number goes in first and the path last, so a path that itself holds something like
        // %1 is shown unchanged.
        QAction* item = MM_Recentes->addAction(QStringLiteral("%1  %2").arg(++number).arg(shown));
        item->setData(shown);
        // The lambda copies the path, because the list it comes from is gone by the time the item
        // is clicked.
        connect(item, &QAction::triggered, this, [this, path] { openRecentDocument(path); });
    }
    if (recent.Paths().empty()) {
        MM_Recentes->addAction(QtFromCp1252(document::NoRecentDocumentsText(languageInForce())))->setEnabled(false);
    }
}

void TForm1::openRecentDocument(const std::string& path) {
    if (QFileInfo::exists(QFile::decodeName(path.c_str()))) {
        openDocumentAt(path);
        return;
    }
    // The list is read again, not taken from the menu, so entries stored since the menu was filled
    // are kept.
    document::RecentDocuments recent = readRecentDocuments();
    recent.Forget(path);
    writeRecentDocuments(recent);
    const document::MissingRecentWording wording = document::MissingRecentDocumentWording(languageInForce());
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    QtFromCp1252(wording.Before) + QFile::decodeName(path.c_str()) + QtFromCp1252(wording.After),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("MissingRecentBox"));
    box.exec();
}

void TForm1::rememberCurrentDocument() {
    const std::string& current = document_.CurrentFileName();
    if (current.empty()) return;
    document::RecentDocuments recent = readRecentDocuments();
    // A document already at the front needs no change, which saves writing the settings again.
    if (!recent.Paths().empty() && recent.Paths().front() == current) return;
    recent.Remember(current);
    writeRecentDocuments(recent);
}

}  // namespace zelmora::ui

// A document named on the program's command line is opened at start, as Open does without its
// dialog; a file that cannot be read gives the usual error box and leaves an empty document.
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>

#include <filesystem>

#include "engine/RaizQuadrada.h"
#include "base/TextLines.h"
#include "MainWindowTestSupport.h"
#include "ui/common/DialogFolder.h"

namespace zelmora::ui {
namespace {

using testing_support::MainWindowTest;
using testing_support::OnNextModal;

using MainWindowStartFile = MainWindowTest;

TEST_F(MainWindowStartFile, NamedDocumentOpensWithEveryCalculation) {
    // The file holds the number of calculations, then a number and a radicand for each: two
    // calculations, 39601 and 2,25.
    base::WriteLinesFile(Path("start.zlr_sqr"), {"2", "1", "39601", "2", "2,25"});
    window->OpenDocumentAtStart(Path("start.zlr_sqr"));
    const std::string text = EditorText();
    // The engine's whole working is searched for, not just the root, so a calculation loaded but
    // not worked out fails here.
    EXPECT_NE(text.find(engine::RaizQuadrada(39601.0)), std::string::npos);
    EXPECT_NE(text.find(engine::RaizQuadrada(2.25)), std::string::npos);
    EXPECT_EQ(window->Document().CurrentFileName(), Path("start.zlr_sqr"));
}

TEST_F(MainWindowStartFile, UnreadableDocumentShowsTheErrorBoxAndAnEmptyDocument) {
    const std::string emptyDocument = EditorText();
    // Announces five calculations but holds only one, so reading runs out of lines. The other name
    // in the loop has no file at all.
    base::WriteLinesFile(Path("short.zlr_sqr"), {"5", "1", "4"});
    for (const char* name : {"short.zlr_sqr", "missing.zlr_sqr"}) {
        SCOPED_TRACE(name);
        // Reset in each round, so an icon left from the first file cannot hide a missing box for
        // the second.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        OnNextModal([&](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(message, nullptr);
            icon = message->icon();
            message->accept();
        });
        window->OpenDocumentAtStart(Path(name));
        EXPECT_EQ(icon, QMessageBox::Critical);
        EXPECT_EQ(EditorText(), emptyDocument);
        Reactivate();
    }
}

// A sparse file of 2 GB, refused by its size before any of it is read; the recent documents and
// a dropped file open through the same path.
TEST_F(MainWindowStartFile, ADocumentPastTheCapIsRefusedNamingTheCap) {
    base::WriteLinesFile(Path("huge.zlr_sqr"), {"1", "1", "4"});
    std::filesystem::resize_file(Path("huge.zlr_sqr"), std::uintmax_t{2} << 30);
    const std::string emptyDocument = EditorText();
    QString text;
    OnNextModal([&](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        text = message->text();
        message->accept();
    });
    window->OpenDocumentAtStart(Path("huge.zlr_sqr"));
    EXPECT_TRUE(text.contains(QStringLiteral("it is larger than 256 MB, which no document reaches."))) << text.toStdString();
    EXPECT_EQ(EditorText(), emptyDocument);
    Reactivate();
}

// File dialogs start in the user's documents folder, then where the last file was chosen.
TEST_F(MainWindowStartFile, FileDialogsStartInTheDocumentsFolderThenInTheLastOneUsed) {
    // Clears the remembered folder so that the first dialog has to fall back on the documents
    // folder. The same call at the end keeps this test's folder from reaching later ones.
    ForgetDialogFolder();
    base::WriteLinesFile(Path("chosen.zlr_sqr"), {"1", "1", ""});  // an empty document: no question next time
    QString firstFolder, secondFolder;
    // Opens the file dialog, stores its starting folder in `*folder`, then confirms the name in
    // `choose`, or cancels when it is empty.
    const auto openDialog = [this](QString* folder, const QString& choose) {
        OnNextModal([folder, choose](QWidget* modal) {
            // A question may come before the file dialog. The handler for that dialog is
            // registered before No is clicked, since the click lets it open.
            if (auto* question = qobject_cast<QMessageBox*>(modal)) {
                OnNextModal([folder, choose](QWidget* next) {
                    auto* dialog = qobject_cast<QFileDialog*>(next);
                    ASSERT_NE(dialog, nullptr);
                    *folder = dialog->directory().absolutePath();
                    dialog->reject();
                });
                return question->button(QMessageBox::No)->click();
            }
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            *folder = dialog->directory().absolutePath();
            if (choose.isEmpty()) return dialog->reject();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(choose);
            QTest::keyClick(name, Qt::Key_Return);
        });
        Find<QAction>("MI_Abrir")->trigger();
        Reactivate();
    };
    openDialog(&firstFolder, QtFromCp1252(Path("chosen.zlr_sqr")));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Where the documents folder does not exist, the home folder is expected instead.
    EXPECT_EQ(firstFolder, QDir(QDir(documents).exists() ? documents : QDir::homePath()).absolutePath());
    EXPECT_EQ(window->Document().CurrentFileName(), Path("chosen.zlr_sqr"));
    openDialog(&secondFolder, QString());
    // Here `folder` is the fixture's own folder, where chosen.zlr_sqr was written, not the pointer
    // of the same name inside the lambda.
    EXPECT_EQ(secondFolder, QDir(folder.path()).absolutePath());
    ForgetDialogFolder();
}

}  // namespace
}  // namespace zelmora::ui

// Document files and exports from the window, through Qt's own dialogs driven by the test:
// Save As and Open, the question before replacing a document, export failures, closing.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <filesystem>
#include <optional>

#include "engine/RaizQuadrada.h"
#include "base/TextLines.h"
#include "MainWindowTestSupport.h"

namespace zelmora::ui {
namespace {

using testing_support::ButtonWithText;
using testing_support::MainWindowTest;
using testing_support::OnNextModal;

// Types a name into a file dialog and confirms it, as a person does; records what it saw.
struct FileDialogSeen {
    // Copied from the dialog before it is confirmed, so these values stay readable after the
    // dialog has closed.
    QString objectName;
    QString title;
    QStringList filters;
    QString defaultSuffix;
};

// Meant to run inside an OnNextModal handler, while the dialog is open. A failed ASSERT here
// leaves this helper but not the test that called it, so the caller's own checks on the result
// still run.
void FillFileDialog(QWidget* modal, const QString& path, FileDialogSeen* seen = nullptr) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << "expected a file dialog, got " << modal->metaObject()->className();
    // Read before Return is pressed, because confirming can close the dialog.
    if (seen != nullptr) *seen = {dialog->objectName(), dialog->windowTitle(), dialog->nameFilters(), dialog->defaultSuffix()};
    // fileNameEdit is the object name Qt gives the name field of its own file dialog; a native
    // system dialog has no such child widget, and the check below would fail.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
}

// Finds the button by its visible caption, so the tests depend on the English texts. The caption
// is streamed into the failure message because a handler may be nested several levels deep.
void Answer(QWidget* modal, const char* button) {
    QAbstractButton* chosen = ButtonWithText(modal, QtFromCp1252(button));
    ASSERT_NE(chosen, nullptr) << button;
    QTest::mouseClick(chosen, Qt::LeftButton);
}

class MainWindowFiles : public MainWindowTest {
protected:
    // F5 goes to the radicand field itself. The typed text stays there as it was typed, which
    // CancelOnTheQuestionChangesNothing relies on when it expects "10" back.
    void Calculate(const char* radicand) {
        TypeInto(Find<QLineEdit>("Edit_Valor01"), QtFromCp1252(radicand));
        Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    }
    // Fires the action directly, without focus or a key. The Close item needs this, as it has no
    // shortcut.
    void Trigger(const char* item) { Find<QAction>(item)->trigger(); }
};

// The document holds two calculations, the second added without a radicand, so the round trip also
// covers an empty entry.
TEST_F(MainWindowFiles, SaveAsThenOpenRoundTripThroughTheRealDialogs) {
    Calculate("39601");
    Click("Button_Calculo_Novo");
    FileDialogSeen saveSeen;
    // Typed without an extension, so that finding work.zlr_sqr afterwards proves the dialog's
    // default suffix was applied.
    const QString typed = QtFromCp1252(Path("work"));
    // Handlers are set before the key press: a modal dialog runs its own event loop, so Press does
    // not come back until the dialog has been answered.
    OnNextModal([&](QWidget* modal) { FillFileDialog(modal, typed, &saveSeen); });
    Press(Editor(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(saveSeen.objectName, QStringLiteral("SaveDialog_Arquivo"));
    EXPECT_EQ(saveSeen.title, QStringLiteral("Zelmora - Square Root"));
    EXPECT_EQ(saveSeen.filters, QStringList(QStringLiteral("Zelmora - Square Root(*.zlr_sqr)")));
    EXPECT_EQ(saveSeen.defaultSuffix, QStringLiteral("zlr_sqr"));
    const auto saved = base::ReadFileBytes(Path("work.zlr_sqr"));
    ASSERT_TRUE(saved.has_value()) << "the default extension is appended";
    // After the leading 2 come pairs of number and radicand: 1 with 39601, then 2 with a blank
    // line for the added calculation. Lines end in CR LF, the last one too.
    EXPECT_EQ(*saved, "2\r\n1\r\n39601\r\n2\r\n\r\n");

    FileDialogSeen openSeen;
    // The question comes up although the document was saved a moment ago: Open asks about a
    // document that has content, while closing asks about unsaved work.
    OnNextModal([&](QWidget* question) {
        EXPECT_EQ(question->windowTitle(), QStringLiteral("Information System"));
        // Set from inside the first handler and before the click on No, because that click is what
        // leads on to the file dialog. Set at the same level, both handlers would be waiting for
        // the first modal.
        OnNextModal([&](QWidget* modal) { FillFileDialog(modal, typed + QStringLiteral(".zlr_sqr"), &openSeen); });
        Answer(question, "No");
    });
    // Qt matches shortcuts against the active window, and the Save As dialog had taken the
    // activation.
    Reactivate();
    Editor()->setFocus();
    Press(Editor(), Qt::Key_A, Qt::ControlModifier);  // Ctrl+A is Open, also in the editor
    EXPECT_EQ(openSeen.objectName, QStringLiteral("OpenDialog_Arquivo"));
    const std::string text = EditorText();
    EXPECT_NE(text.find(engine::RaizQuadrada(39601.0)), std::string::npos);
    EXPECT_NE(text.find("N\xBA[2]"), std::string::npos);
    // Two calculations plus the "(---------)" entry that heads the list.
    EXPECT_EQ(Find<QComboBox>("ComboBox_Calculo")->count(), 3);
    // A radicand loaded from a file is shown formatted, with a dot for thousands and a comma for
    // decimals, while one just typed stays raw.
    EXPECT_EQ(Find<QLineEdit>("Edit_Valor01")->text(), QStringLiteral("39.601,00"));
    // Opening selects from the header of calculation 1, though calculation 2 was the last one
    // added before saving. \xBA is the ordinal sign in code page 1252, the encoding of the editor
    // text.
    EXPECT_EQ(Editor()->SelectedRange().first, text.find("N\xBA[1]"));
    EXPECT_EQ(*base::ReadFileBytes(Path("work.zlr_sqr")), *saved) << "opening leaves the file alone";
}

TEST_F(MainWindowFiles, CancelOnTheQuestionChangesNothing) {
    Calculate("10");
    const std::string text = EditorText();
    const auto list = window->Document().RadicandList();
    bool asked = false;
    OnNextModal([&](QWidget* question) {
        // Set from the cast and not simply to true, so a file dialog coming up first would fail
        // the test.
        asked = qobject_cast<QMessageBox*>(question) != nullptr;
        Answer(question, "Cancel");
    });
    Trigger("MI_Novo");
    EXPECT_TRUE(asked);
    EXPECT_EQ(EditorText(), text);
    EXPECT_EQ(window->Document().RadicandList(), list);
    // Still the raw "10" and not "10,00", so the field was not refilled from the document either.
    EXPECT_EQ(Find<QLineEdit>("Edit_Valor01")->text(), QStringLiteral("10"));
    // Cancel must end the command: no Save As dialog may follow the question.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The first modal to appear is already the save dialog, which shows that the question was skipped.
TEST_F(MainWindowFiles, NewOnAnEmptyDocumentAsksNothingAndOpensSaveAs) {
    QString opened;
    OnNextModal([&](QWidget* modal) {
        opened = modal->objectName();
        // The handler gets a plain QWidget, so the reject slot of QDialog is called by name
        // instead of through a cast.
        QMetaObject::invokeMethod(modal, "reject");
    });
    Press(Editor(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(opened, QStringLiteral("SaveDialog_Arquivo"));
    EXPECT_EQ(window->Document().ResultText(), "");
}

TEST_F(MainWindowFiles, ExportToAnUnwritableFolderShowsTheErrorBoxAndTheWindowGoesOn) {
    Calculate("2");
    QString error;
    FileDialogSeen seen;
    OnNextModal([&](QWidget* modal) {
        // The error box opens after the file dialog is confirmed, so its handler has to be waiting
        // before FillFileDialog presses Return.
        OnNextModal([&](QWidget* box) {
            error = qobject_cast<QMessageBox*>(box) != nullptr ? qobject_cast<QMessageBox*>(box)->text() : QString();
            EXPECT_EQ(qobject_cast<QMessageBox*>(box)->icon(), QMessageBox::Critical);
            Answer(box, "OK");
        });
        // Linux does not let files be created in /proc, not even by root, so the failure does not
        // depend on the user who runs the tests.
        FillFileDialog(modal, QStringLiteral("/proc/zelmora-export.html"), &seen);
    });
    Press(Editor(), Qt::Key_F7);
    EXPECT_EQ(seen.objectName, QStringLiteral("SaveDialog_Resultado"));
    EXPECT_EQ(seen.title, QStringLiteral("Convert to HTML"));
    EXPECT_EQ(seen.filters, QStringList(QStringLiteral("Format HTML (*.html)")));
    EXPECT_FALSE(error.isEmpty());
    Reactivate();
    // A second calculation after the failed export shows that the window still takes input and
    // produces results.
    Calculate("3");
    EXPECT_NE(EditorText().find(engine::RaizQuadrada(3.0)), std::string::npos);
}

TEST_F(MainWindowFiles, ExportsWriteTheirFilesAndSayConverted) {
    Calculate("5");
    // One item from the popup menu and one from the menu bar, so both ways into the exports are
    // used.
    for (const char* item : {"MenuItem_ConverterRTF", "MI_ConverterHTML"}) {
        const bool rtf = std::string(item).ends_with("RTF");
        // Neither name has an extension: "out" has to become out.rtf and "page" page.html.
        const QString path = QtFromCp1252(Path(rtf ? "out" : "page"));
        QString said;
        OnNextModal([&](QWidget* modal) {
            OnNextModal([&](QWidget* box) {
                said = qobject_cast<QMessageBox*>(box)->text();
                Answer(box, "OK");
            });
            FillFileDialog(modal, path);
        });
        Trigger(item);
        EXPECT_EQ(said, QStringLiteral("Converted successfully.")) << item;
    }
    const auto rtf = base::ReadFileBytes(Path("out.rtf"));
    ASSERT_TRUE(rtf.has_value());
    // rfind with start position 0 can match at the beginning alone, so this is a starts-with test.
    EXPECT_EQ(rtf->rfind("{\\rtf1", 0), 0u);
    EXPECT_TRUE(QFile::exists(QtFromCp1252(Path("page.html"))));
    // The HTML export writes a second file, the logo, beside the page and under the same base
    // name.
    EXPECT_TRUE(QFile::exists(QtFromCp1252(Path("page.bmp"))));
}

// The open document's file under an export's name, or under a web page's logo, is refused and
// the document keeps its bytes.
TEST_F(MainWindowFiles, AnExportOverTheOpenDocumentIsRefused) {
    Calculate("7");
    // The document has no name yet, so plain Ctrl+S brings up the Save As dialog.
    OnNextModal([&](QWidget* modal) { FillFileDialog(modal, QtFromCp1252(Path("seven.zlr_sqr"))); });
    Press(Editor(), Qt::Key_S, Qt::ControlModifier);
    const auto saved = base::ReadFileBytes(Path("seven.zlr_sqr"));
    ASSERT_TRUE(saved.has_value());
    // The page seven.html would bring its logo seven.bmp with it, and that name now leads to the
    // document. Comparing the names as text would not notice this; the link has to be followed.
    std::filesystem::create_symlink(Path("seven.zlr_sqr"), Path("seven.bmp"));
    // The first row types the document's own name; the second reaches the document indirectly,
    // through the logo link.
    const std::pair<const char*, const char*> rows[] = {{"MenuItem_ConverterRTF", "seven.zlr_sqr"},
                                                        {"MI_ConverterHTML", "seven.html"}};
    for (const auto& [item, name] : rows) {
        QString said, boxName;
        OnNextModal([&](QWidget* modal) {
            OnNextModal([&](QWidget* box) {
                boxName = box->objectName();
                said = qobject_cast<QMessageBox*>(box)->text();
                Answer(box, "OK");
            });
            FillFileDialog(modal, QtFromCp1252(Path(name)));
        });
        Trigger(item);
        // The object name is checked besides the text, to show that this refusal is the first box
        // after the file dialog, ahead of any question about an existing file.
        EXPECT_EQ(boxName, QStringLiteral("FileClashBox")) << item;
        EXPECT_EQ(said, QStringLiteral("The export would replace the open document. Choose another name.")) << item;
        EXPECT_EQ(base::ReadFileBytes(Path("seven.zlr_sqr")), saved) << item;
        Reactivate();
    }
    // The refusal comes before anything is written: the page is missing too, although its own name
    // clashed with nothing.
    EXPECT_FALSE(QFile::exists(QtFromCp1252(Path("seven.html"))));
}

TEST_F(MainWindowFiles, ClosingWithNothingUnsavedAsksNothing) {
    Calculate("7");
    OnNextModal([&](QWidget* modal) { FillFileDialog(modal, QtFromCp1252(Path("seven.zlr_sqr"))); });
    Press(Editor(), Qt::Key_S, Qt::ControlModifier);
    // Precondition for the rest: if the save had failed, a question on closing would be correct
    // and the test would prove nothing.
    ASSERT_FALSE(window->Document().HasUnsavedWork());
    bool asked = false;
    // No modal is expected here, so a polling timer watches in place of OnNextModal. It also
    // closes a dialog that does appear, which would otherwise block Trigger and hang the test.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            asked = true;
            modal->close();
        }
    });
    watch.start(5);
    Trigger("MM_fechar");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 5000));
    EXPECT_FALSE(asked);
}

// These two serve as the second argument of OnNextModal. A nested handler is set while the earlier
// dialog is still on screen, and the filter makes it wait for a modal of the right kind.
bool IsFileDialog(QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; }
bool IsMessageBox(QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; }

// Records every message box that comes up while it lives and answers it with `button`.
class MessageBoxWatch {
public:
    // Polls every 5 ms. Timers keep firing inside the event loop of a modal dialog, so a box
    // opened on top of a file dialog is found as well. Only the pointer to the caption is kept, so
    // the text must outlive the watch; string literals do.
    explicit MessageBoxWatch(const char* button) {
        QObject::connect(&poll_, &QTimer::timeout, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A box that is still the active modal but already hidden is passed over, so it is not
            // recorded twice.
            if (box == nullptr || !box->isVisible()) return;
            // Taken before the click, which may destroy the box.
            texts.append(box->text());
            Answer(box, button);
        });
        poll_.start(5);
    }
    // In order of appearance; the size is therefore the number of boxes answered so far.
    QStringList texts;

private:
    // A member, so the timer and its connection end together with the object that the lambda
    // points to.
    QTimer poll_;
};

class MainWindowDocumentSafety : public MainWindowFiles {
protected:
    // Uses Ctrl+Alt+S because plain Ctrl+S asks for a name only while the document has none. The
    // name is relative to the test folder and may contain a subfolder that exists.
    void SaveAs(const char* name) {
        OnNextModal([&](QWidget* modal) { FillFileDialog(modal, QtFromCp1252(Path(name))); });
        Press(Editor(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        Reactivate();
    }
    QString Title() const { return window->windowTitle(); }
};

TEST_F(MainWindowDocumentSafety, NewAnsweredNoThenEnterLeavesThePreviousDocumentIntact) {
    // A subfolder, so that the start folder of the next dialog can be told apart from the test
    // folder itself.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("docs")));
    Calculate("16");
    SaveAs("docs/doc1.zlr_sqr");
    const std::string saved = base::ReadFileBytes(Path("docs/doc1.zlr_sqr")).value_or("<missing>");
    ASSERT_EQ(saved, "1\r\n1\r\n16\r\n");
    // A marker that differs from the expected empty name; otherwise the check would also pass if
    // the dialog never came up.
    QString startName = QStringLiteral("<not shown>");
    QString startFolder;
    bool stillOpen = false;
    OnNextModal([&](QWidget* question) {
        OnNextModal(
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                startName = name->text();
                startFolder = dialog->directory().absolutePath();
                QTest::keyClick(name, Qt::Key_Return);
                // Read after Return and before reject: an empty name must leave the dialog open,
                // and reject then ends it so that Press can return.
                stillOpen = dialog->isVisible();
                dialog->reject();
            },
            IsFileDialog);
        Answer(question, "No");
    });
    Press(Editor(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(startName, QString());
    EXPECT_EQ(startFolder, QDir(folder.filePath(QStringLiteral("docs"))).absolutePath());
    EXPECT_TRUE(stillOpen) << "Enter on an empty name saves nothing";
    EXPECT_EQ(base::ReadFileBytes(Path("docs/doc1.zlr_sqr")).value_or("<missing>"), saved);
    // New drops the old file name before the dialog is answered, so cancelling the dialog does not
    // bring it back. The title without a star shows that the emptied document counts as having
    // nothing unsaved.
    EXPECT_EQ(window->Document().CurrentFileName(), "");
    EXPECT_EQ(Title(), QStringLiteral("Zelmora - Square Root"));
}

TEST_F(MainWindowDocumentSafety, CtrlSAfterACancelledNewAsksForANameInsteadOfReplacingThePreviousFile) {
    base::WriteFileAtomically(Path("keep.zlr_sqr"), "1\r\n1\r\n49\r\n");
    // The document is still empty, so Open goes straight to its dialog and one handler is enough.
    OnNextModal([&](QWidget* modal) { FillFileDialog(modal, QtFromCp1252(Path("keep.zlr_sqr"))); });
    Press(Editor(), Qt::Key_A, Qt::ControlModifier);
    Reactivate();
    ASSERT_EQ(Title(), QStringLiteral("keep.zlr_sqr - Zelmora - Square Root"));
    // Gives the document content that differs from the file, so New has something to ask about and
    // a wrong save would be visible.
    Calculate("50");
    OnNextModal([&](QWidget* question) {
        OnNextModal([](QWidget* modal) { QMetaObject::invokeMethod(modal, "reject"); }, IsFileDialog);
        Answer(question, "No");
    });
    Press(Editor(), Qt::Key_N, Qt::ControlModifier);
    Reactivate();
    Calculate("16");
    QString asked;
    OnNextModal([&](QWidget* modal) {
        asked = modal->objectName();
        QMetaObject::invokeMethod(modal, "reject");
    });
    Press(Editor(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked, QStringLiteral("SaveDialog_Arquivo"));
    // Still 49: neither the 50 that was given up nor the 16 entered after New reached the old
    // file.
    EXPECT_EQ(base::ReadFileBytes(Path("keep.zlr_sqr")).value_or("<missing>"), "1\r\n1\r\n49\r\n");
}

TEST_F(MainWindowDocumentSafety, SaveAsAsksBeforeReplacingAnotherFileButNotTheDocumentsOwn) {
    base::WriteFileAtomically(Path("other.zlr_sqr"), "1\r\n1\r\n4\r\n");
    Calculate("49");
    const QString other = QtFromCp1252(Path("other.zlr_sqr"));
    for (const char* answer : {"No", "Yes"}) {
        // Lives for one round of the loop, so the watch answering "No" is gone before the one
        // answering "Yes" starts.
        MessageBoxWatch boxes(answer);
        OnNextModal([&](QWidget* modal) {
            FillFileDialog(modal, other);
            // After "No" the file dialog stays open for another name and must be rejected, or
            // Press would never return. After "Yes" it has already closed.
            if (modal->isVisible()) QMetaObject::invokeMethod(modal, "reject");
        });
        Press(Editor(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        Reactivate();
        ASSERT_EQ(boxes.texts.size(), 1) << answer;
        EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("already exists"))) << boxes.texts.front().toStdString();
        // "No" leaves the 4 of the other file in place; "Yes" replaces it with the document's 49.
        EXPECT_EQ(base::ReadFileBytes(Path("other.zlr_sqr")).value_or("<missing>"),
                  std::string(answer) == "No" ? "1\r\n1\r\n4\r\n" : "1\r\n1\r\n49\r\n");
    }

    Calculate("64");
    // Answers "No" on purpose: if a question did come up, the file would keep 49 and the last
    // check would fail as well.
    MessageBoxWatch boxes("No");
    QString startName;
    OnNextModal([&](QWidget* modal) {
        auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        startName = name->text();
        QTest::keyClick(name, Qt::Key_Return);
    });
    Press(Editor(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    // The dialog proposes the document's file name without its folder, so pressing Return saves
    // over the same file.
    EXPECT_EQ(startName, QStringLiteral("other.zlr_sqr"));
    EXPECT_TRUE(boxes.texts.isEmpty()) << "the document's own file is replaced silently";
    EXPECT_EQ(base::ReadFileBytes(Path("other.zlr_sqr")).value_or("<missing>"), "1\r\n1\r\n64\r\n");
}

TEST_F(MainWindowDocumentSafety, TitleNamesTheDocumentAndMarksUnsavedWorkWhileDialogsKeepTheProductTitle) {
    EXPECT_EQ(Title(), QStringLiteral("Zelmora - Square Root"));
    Calculate("49");
    // The star for unsaved work comes first even while the document has no name.
    EXPECT_EQ(Title(), QStringLiteral("*Zelmora - Square Root"));
    FileDialogSeen seen;
    OnNextModal([&](QWidget* modal) { FillFileDialog(modal, QtFromCp1252(Path("work")), &seen); });
    Press(Editor(), Qt::Key_S, Qt::ControlModifier);
    Reactivate();
    EXPECT_EQ(seen.title, QStringLiteral("Zelmora - Square Root"));
    EXPECT_EQ(Title(), QStringLiteral("work.zlr_sqr - Zelmora - Square Root"));
    Click("Button_Calculo_Novo");
    EXPECT_EQ(Title(), QStringLiteral("*work.zlr_sqr - Zelmora - Square Root"));
    // No handler is set this time: the document has a name, so Ctrl+S saves without a dialog and
    // clears the star.
    Press(Editor(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Title(), QStringLiteral("work.zlr_sqr - Zelmora - Square Root"));

    Calculate("50");
    QString caption;
    OnNextModal([&](QWidget* modal) {
        OnNextModal([&](QWidget* box) {
            caption = box->windowTitle();
            Answer(box, "OK");
        }, IsMessageBox);
        FillFileDialog(modal, QtFromCp1252(Path("page.html")));
    });
    Press(Editor(), Qt::Key_F7);
    EXPECT_EQ(caption, QStringLiteral("Zelmora - Square Root"));
    const std::string page = base::ReadFileBytes(Path("page.html")).value_or("");
    EXPECT_NE(page.find("<TITLE> Zelmora - Square Root - Mervane</TITLE>"), std::string::npos);
    // An export is not a save, so the star stays.
    EXPECT_EQ(Title(), QStringLiteral("*work.zlr_sqr - Zelmora - Square Root"));
}

TEST_F(MainWindowDocumentSafety, YesToTheCloseQuestionWithASaveThatFailsKeepsTheWindowOpen) {
    Calculate("7");
    SaveAs("seven.zlr_sqr");
    // Swapping the file for a folder of the same name makes the save fail whatever rights the user
    // has.
    ASSERT_TRUE(QFile::remove(QtFromCp1252(Path("seven.zlr_sqr"))));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("seven.zlr_sqr")));  // nothing can be written there now
    Calculate("8");
    QString error;
    OnNextModal([&](QWidget* question) {
        OnNextModal(
            [&](QWidget* box) {
                error = qobject_cast<QMessageBox*>(box)->text();
                Answer(box, "OK");
            },
            [](QWidget* modal) { return modal->objectName() == QStringLiteral("ErrorBox"); });
        Answer(question, "Yes");
    });
    Trigger("MM_fechar");
    EXPECT_TRUE(error.contains(QStringLiteral("seven.zlr_sqr"))) << error.toStdString();
    EXPECT_TRUE(window->isVisible());
    // After a failed save the document keeps both its name and its unsaved mark, so the user can
    // try again.
    EXPECT_EQ(Title(), QStringLiteral("*seven.zlr_sqr - Zelmora - Square Root"));
}

struct CloseRow {
    // Becomes the suffix of the test name, so it must be unique and made of letters and digits.
    const char* name;
    // Caption of the button to click, also compared with "Yes" to decide whether a file dialog is
    // expected.
    const char* answer;
    std::optional<const char*> savedAs;  // Yes: the name typed into Save As, or nothing to cancel it
    bool closes;
};

class MainWindowClosing : public MainWindowDocumentSafety, public ::testing::WithParamInterface<CloseRow> {};

TEST_P(MainWindowClosing, UnsavedWorkIsAskedAboutAndTheAnswerDecides) {
    const CloseRow& row = GetParam();
    Calculate("7");
    QString caption, text;
    OnNextModal([&](QWidget* question) {
        caption = question->windowTitle();
        text = qobject_cast<QMessageBox*>(question)->text();
        // The other answers must not lead to a file dialog, so no handler is set for them.
        if (std::string(row.answer) == "Yes") {
            OnNextModal(
                [&](QWidget* modal) {
                    if (row.savedAs) {
                        FillFileDialog(modal, QtFromCp1252(Path(*row.savedAs)));
                    } else {
                        QMetaObject::invokeMethod(modal, "reject");
                    }
                },
                IsFileDialog);
        }
        Answer(question, row.answer);
    });
    Trigger("MM_fechar");
    EXPECT_EQ(caption, QStringLiteral("Information System"));
    EXPECT_EQ(text, QStringLiteral("The document has calculations that were not saved. Do you want to save them "
                                   "before closing?"));
    // Closing hides the window, and this has happened by the time Trigger returns.
    EXPECT_EQ(window->isVisible(), !row.closes);
    if (row.savedAs) {
        EXPECT_EQ(base::ReadFileBytes(Path(*row.savedAs)).value_or("<missing>"), "1\r\n1\r\n7\r\n");
    }
}

// The second row is the one to watch: "Yes" followed by a cancelled Save As must count as not
// saved, so the window stays.
INSTANTIATE_TEST_SUITE_P(MainWindow, MainWindowClosing,
                         ::testing::Values(CloseRow{"YesSaves", "Yes", "seven.zlr_sqr", true},
                                           CloseRow{"YesWithSaveAsCancelledStays", "Yes", std::nullopt, false},
                                           CloseRow{"NoCloses", "No", std::nullopt, true},
                                           CloseRow{"CancelStays", "Cancel", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::ui

// The main window's conveniences beside its specified keys and captions: Qt's own texts and the
// program's file messages in the language in force, the usual desktop shortcuts, the menu bar
// from the keyboard, recent documents, dropped documents, names for screen readers and
// captions that fit.
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "MainWindowTestSupport.h"
#include "base/TextLines.h"
#include "ui/mainwindow/MenuBarKeys.h"
#include "ui/common/UserSettings.h"

namespace zelmora::ui {
namespace {

using testing_support::ButtonWithText;
using testing_support::MainWindowTest;
using testing_support::OnNextModal;

// The tests read and write the stored list directly, so this must be the key the window itself
// uses.
const QString recentKey = QStringLiteral("RecentDocuments");
// A saved document: the count 2, then number and radicand in pairs. Calculation 1 has 49 and
// calculation 2 has an empty radicand.
constexpr const char* documentWith49 = "2\r\n1\r\n49\r\n2\r\n\r\n";

class MainWindowConveniences : public MainWindowTest {
protected:
    // The preferences file lives under the test's own folder: test programs running side by
    // side would otherwise share one and overwrite each other's recent documents.
    void BeforeWindow() override {
        previousHome_ = qgetenv("HOME");
        qputenv("HOME", folder.path().toLocal8Bit());
    }
    // HOME is put back only after the base teardown, so that whatever happens there still finds
    // the test's own folder.
    void TearDown() override {
        MainWindowTest::TearDown();
        qputenv("HOME", previousHome_);
    }

    void Calculate(const char* radicand) {
        TypeInto(Find<QLineEdit>("Edit_Valor01"), QtFromCp1252(radicand));
        Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    }
    // Writes the bytes under the test's folder and returns the full path, the form in which the
    // recent list and the drop need it.
    QString WriteDocument(const char* name, const std::string& bytes = documentWith49) {
        base::WriteFileAtomically(Path(name), bytes);
        return QString::fromStdString(Path(name));
    }
    QByteArray previousHome_;
    static QStringList Recent() { return OpenUserSettings()->value(recentKey).toStringList(); }
    static void SetRecent(const QStringList& paths) { OpenUserSettings()->setValue(recentKey, paths); }

    // The next question (Open's, before replacing a changed document) is answered No.
    static void AnswerNoToTheQuestion() {
        // Finds the button by its caption, so it serves only while the language in force says
        // "No"; a Portuguese box says "Não". It has to be called before the action that brings up
        // the question.
        OnNextModal([](QWidget* box) { QTest::mouseClick(ButtonWithText(box, QStringLiteral("No")), Qt::LeftButton); });
    }
    // The document opens from the event loop, after the drop or the question.
    [[nodiscard]] bool Opened(const QString& file) const {
        // Keeps the event loop running while it waits, since opening happens there, and gives up
        // after five seconds.
        return QTest::qWaitFor([&] { return window->Document().CurrentFileName() == file.toStdString(); }, 5000);
    }

    // Opens File > Recent documents as the menu does and picks its item `index`.
    void PickRecent(int index) {
        // The menu is filled when it is about to show, so the signal must come before its actions
        // are read. A failed ASSERT_LT leaves only this helper; the calling test goes on with its
        // own checks.
        auto* recent = Find<QMenu>("MM_Recentes");
        emit recent->aboutToShow();
        ASSERT_LT(index, recent->actions().size());
        recent->actions().at(index)->trigger();
    }

    // Drags the file onto `target` and drops it there, as the desktop's file manager does.
    static bool Drop(QWidget* target, const QString& path) {
        // The events hold only a pointer to the data, which therefore has to outlive both of them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A target that refuses the drag never receives a drop on a real desktop, so none is sent
        // here. A true result of this function says that the drop was accepted, not yet that the
        // document is open.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QApplication::processEvents();
        return drop.isAccepted();
    }
};

// --- Qt's texts and the program's messages in the language in force ---

struct QuestionRow {
    const char* language;
    const char* yes;  // UTF-8
    const char* no;
    const char* cancel;
};

class QuestionBoxLanguage : public MainWindowConveniences, public ::testing::WithParamInterface<QuestionRow> {};

TEST_P(QuestionBoxLanguage, StandardButtonsSpeakTheLanguageInForce) {
    window->PTraduzir(GetParam().language);
    // A calculation changes the document; without a change, New would have nothing to ask about.
    Calculate("2");
    QStringList buttons;
    OnNextModal([&](QWidget* box) {
        // Only captions really found in the box are collected, so a button in the wrong language
        // shows up as a gap in the list. Escape then leaves the question without saving.
        for (const char* caption : {GetParam().yes, GetParam().no, GetParam().cancel}) {
            if (ButtonWithText(box, QString::fromUtf8(caption)) != nullptr) buttons << QString::fromUtf8(caption);
        }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    Find<QAction>("MI_Novo")->trigger();
    EXPECT_EQ(buttons, (QStringList{QString::fromUtf8(GetParam().yes), QString::fromUtf8(GetParam().no),
                                    QString::fromUtf8(GetParam().cancel)}));
}

INSTANTIATE_TEST_SUITE_P(MainWindow, QuestionBoxLanguage,
                         ::testing::Values(QuestionRow{"ES", "Sí", "No", "Cancelar"},
                                           QuestionRow{"PT", "Sim", "Não", "Cancelar"},
                                           QuestionRow{"EN", "Yes", "No", "Cancel"}),
                         [](const auto& info) { return std::string(info.param.language); });

struct RefusalRow {
    const char* language;
    // Begins with the closing quotation mark, because the expected message is an opening quotation
    // mark, the path and this text.
    const char* wording;  // UTF-8, after the path
};

class RefusedDocumentLanguage : public MainWindowConveniences, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(RefusedDocumentLanguage, IsExplainedInTheLanguageInForce) {
    window->PTraduzir(GetParam().language);
    // The name has the right ending, so the drop itself is accepted and the refusal comes only
    // when the empty file is read.
    const QString empty = WriteDocument("empty.zlr_sqr", "");
    QString shown;
    OnNextModal([&](QWidget* box) {
        shown = qobject_cast<QMessageBox*>(box)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    ASSERT_TRUE(Drop(window.get(), empty));
    // The message appears from the event loop after the drop has returned, so the test has to wait
    // for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000));
    EXPECT_EQ(shown, QLatin1Char('"') + empty + QString::fromUtf8(GetParam().wording));
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, RefusedDocumentLanguage,
    ::testing::Values(RefusalRow{"EN", "\" is not a Zelmora - Square Root document: the file is empty."},
                      RefusalRow{"ES", "\" no es un documento de Zelmora - Square Root: el archivo está vacío."},
                      RefusalRow{"PT", "\" não é um documento do Zelmora - Square Root: o arquivo está vazio."}),
    [](const auto& info) { return std::string(info.param.language); });

// --- Standard keys and the menu bar from the keyboard ---

struct DialogKeyRow {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    const char* dialog;
};

class StandardDialogKeys : public MainWindowConveniences, public ::testing::WithParamInterface<DialogKeyRow> {};

TEST_P(StandardDialogKeys, OpenTheFileDialogOfTheirCommand) {
    QString seen;
    // If no dialog opens, seen stays empty and the comparison fails. Escape closes the dialog so
    // that the key press can return.
    OnNextModal([&](QWidget* modal) {
        seen = modal->objectName();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    Press(Editor(), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(seen, QString::fromLatin1(GetParam().dialog));
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, StandardDialogKeys,
    ::testing::Values(DialogKeyRow{"CtrlO", Qt::ControlModifier, Qt::Key_O, "OpenDialog_Arquivo"},
                      DialogKeyRow{"CtrlA", Qt::ControlModifier, Qt::Key_A, "OpenDialog_Arquivo"},
                      DialogKeyRow{"CtrlShiftS", Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S, "SaveDialog_Arquivo"},
                      DialogKeyRow{"CtrlAltS", Qt::ControlModifier | Qt::AltModifier, Qt::Key_S, "SaveDialog_Arquivo"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowConveniences, CtrlQClosesTheWindowLikeClose) {
    bool closedThroughClose = false;
    // The flag is set only when the Close action is triggered. A window closed by some other route
    // would be hidden too, but would leave the flag false.
    QObject::connect(Find<QAction>("MM_fechar"), &QAction::triggered, [&] { closedThroughClose = true; });
    Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(closedThroughClose);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowConveniences, F10AndAltWithALetterOpenTheMenusWithoutChangingTheirCaptions) {
    Press(Editor(), Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), Find<QMenu>("MM_Arquivo"));
    // The first Escape closes the open menu and the second takes the menu bar out of keyboard use;
    // Reactivate then makes the window ready for the next key.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(window->menuBar(), Qt::Key_Escape);
    Reactivate();
    Press(Editor(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), Find<QMenu>("MM_Opcao"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    // The title carries no "&": the letter works without a mark in the caption.
    EXPECT_EQ(Find<QMenu>("MM_Opcao")->title(), QStringLiteral("Options"));
}

TEST_F(MainWindowConveniences, MenuLettersFollowTheLanguage) {
    window->PTraduzir("ES");
    // Lets pending events run after the change of language before the letters are read.
    QApplication::processEvents();
    auto* keys = window->findChild<MenuBarKeys*>(QStringLiteral("MenuBarKeys"));
    ASSERT_NE(keys, nullptr);
    // Archivo, Cálculo, Ver, Opciones, Ayuda, Cerrar: each its own letter.
    EXPECT_EQ(keys->Letters(), (std::vector<QChar>{u'a', u'c', u'v', u'o', u'y', u'e'}));
}

// --- Recent documents and dropped documents ---

TEST_F(MainWindowConveniences, OpenedDocumentsAreRememberedNewestFirstAndReopen) {
    const QString first = WriteDocument("first.zlr_sqr");
    const QString second = WriteDocument("second.zlr_sqr", "2\r\n1\r\n81\r\n2\r\n\r\n");
    ASSERT_TRUE(Drop(window.get(), first));
    // With a document already open, the next one is preceded by the question, so the answer must
    // be ready before the drop.
    AnswerNoToTheQuestion();
    ASSERT_TRUE(Drop(window.get(), second));
    ASSERT_TRUE(Opened(second));
    EXPECT_EQ(Recent(), (QStringList{second, first}));

    AnswerNoToTheQuestion();
    // Index 1 is the older document, first. Reopening it moves it to the front instead of listing
    // it twice.
    PickRecent(1);
    EXPECT_EQ(window->Document().CurrentFileName(), first.toStdString());
    EXPECT_NE(EditorText().find("49"), std::string::npos);
    EXPECT_EQ(Recent(), (QStringList{first, second}));
}

TEST_F(MainWindowConveniences, OnlyTheLastEightAreKept) {
    QStringList opened;
    // Nine documents are one more than the list holds: doc9 to doc2 remain and doc1, the oldest,
    // falls out.
    for (int k = 1; k <= 9; ++k) {
        const QString file = WriteDocument(("doc" + std::to_string(k) + ".zlr_sqr").c_str());
        if (k > 1) AnswerNoToTheQuestion();
        ASSERT_TRUE(Drop(window.get(), file));
        ASSERT_TRUE(Opened(file));
        // Mirrors the expected order, newest first, so that its first eight entries can be
        // compared directly.
        opened.prepend(file);
    }
    EXPECT_EQ(Recent(), opened.mid(0, 8));
    auto* recent = Find<QMenu>("MM_Recentes");
    emit recent->aboutToShow();
    EXPECT_EQ(recent->actions().size(), 8);
}

// "&" would mark a shortcut letter and vanish; a long path would widen the menu past the screen.
TEST_F(MainWindowConveniences, ARecentDocumentShowsItsAmpersandAndALongPathShortened) {
    // Eighty letters make the path longer than the sixty characters shown, and the "&" stands near
    // the end, where the shortening keeps it.
    const QString file = WriteDocument((std::string(80, 'n') + "&B.zlr_sqr").c_str());
    SetRecent({file});
    auto* recent = Find<QMenu>("MM_Recentes");
    emit recent->aboutToShow();
    const QString text = recent->actions().at(0)->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("1  "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("n&&B.zlr_sqr"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("..."))) << text.toStdString();
    // "1  " takes 3 characters, the shortened path 60, and doubling the "&" adds 1, together 64.
    // The doubling comes after the shortening and does not count towards the sixty.
    EXPECT_EQ(text.size(), 3 + 60 + 1) << "number, sixty characters and the doubled \"&\"";
    // The shortened caption is for display only; the item still opens the full path.
    PickRecent(0);
    EXPECT_EQ(window->Document().CurrentFileName(), file.toStdString());
}

TEST_F(MainWindowConveniences, AMissingRecentDocumentIsDroppedWithAMessage) {
    window->PTraduzir("PT");
    const QString kept = WriteDocument("kept.zlr_sqr");
    // A path that is never written, so the entry points to no file. It still has its place in the
    // menu and is removed only when picked, while the other entry stays.
    const QString gone = QString::fromStdString(Path("gone.zlr_sqr"));
    SetRecent({gone, kept});
    QString shownName;
    QString shown;
    OnNextModal([&](QWidget* box) {
        shownName = box->objectName();
        shown = qobject_cast<QMessageBox*>(box)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    PickRecent(0);
    EXPECT_EQ(shownName, QStringLiteral("MissingRecentBox"));
    EXPECT_EQ(shown, QStringLiteral("O documento \"") + gone +
                         QString::fromUtf8("\" não existe mais. Foi retirado dos documentos recentes."));
    EXPECT_EQ(Recent(), QStringList{kept});
    EXPECT_TRUE(window->Document().CurrentFileName().empty()) << "nothing was opened";
}

TEST_F(MainWindowConveniences, ADroppedDocumentOpensThroughOpensQuestion) {
    Calculate("2");
    const QString file = WriteDocument("dropped.zlr_sqr");
    QString question;
    OnNextModal([&](QWidget* box) {
        question = qobject_cast<QMessageBox*>(box)->text();
        QTest::mouseClick(ButtonWithText(box, QStringLiteral("No")), Qt::LeftButton);
    });
    // Dropped on the editor's viewport, the child widget that lies under the mouse there, and not
    // on the window, to show that the text area passes documents on as well.
    ASSERT_TRUE(Drop(Editor()->viewport(), file));
    ASSERT_TRUE(Opened(file));
    EXPECT_EQ(question, QtFromCp1252(i18n::CatalogueInForce().Txt_AskSaveBeforeNew));
    EXPECT_EQ(window->Document().CurrentFileName(), file.toStdString());
    EXPECT_NE(EditorText().find("49"), std::string::npos);
}

TEST_F(MainWindowConveniences, OtherDroppedFilesAreRefused) {
    // The contents are those of a valid document, so only the file's name can be the reason for
    // the refusal.
    const QString text = WriteDocument("notes.txt");
    EXPECT_FALSE(Drop(window.get(), text));
    EXPECT_TRUE(window->Document().CurrentFileName().empty());
}

// --- Names for screen readers ---

QString accessibleName(QWidget* control) {
    // A control without an accessible interface counts as unnamed, which lets the caller's check
    // fail instead of following a null pointer.
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(control);
    return described == nullptr ? QString() : described->text(QAccessible::Name);
}

TEST_F(MainWindowConveniences, FieldsListsAndButtonsHaveNamesFromTheirCaptions) {
    window->PTraduzir("ES");
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Skips hidden controls and the direct children of combo boxes, such as their inner line
        // edit: the name is asked of the combo box itself.
        if (!control->isVisibleTo(window.get()) || qobject_cast<QComboBox*>(control->parentWidget()) != nullptr) continue;
        const bool named = qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
                           qobject_cast<QAbstractButton*>(control) || qobject_cast<QAbstractScrollArea*>(control);
        if (named) {
            EXPECT_FALSE(accessibleName(control).isEmpty()) << control->objectName().toStdString();
        }
    }
    EXPECT_EQ(Find<QLabel>("Label_Valor01")->buddy(), Find<QLineEdit>("Edit_Valor01"));
    // The field takes its name from the label next to it, without the colon and the surrounding
    // spaces.
    EXPECT_EQ(accessibleName(Find<QLineEdit>("Edit_Valor01")),
              QtFromCp1252(i18n::CaptionsInForce().Label_Valor01).remove(QLatin1Char(':')).trimmed());
    EXPECT_EQ(accessibleName(Find<QPushButton>("Button_Calculo_Novo")), QStringLiteral("Agregar nuevo"));
}

// --- Captions that fit ---

// The whole text of a line edit shows: with the cursor after its end, its first character is
// still at the left edge.
bool wholeTextShows(QLineEdit* field) {
    // Moving the cursor to the end makes a line edit scroll when its text is too long. The
    // character at the left edge is then no longer number 0, and the cursor's rectangle shows
    // whether the end fits on the right.
    field->setCursorPosition(static_cast<int>(field->text().size()));
    return field->cursorPositionAt(QPoint(1, field->height() / 2)) == 0 &&
           field->inputMethodQuery(Qt::ImCursorRectangle).toRect().right() <= field->width();
}

TEST_F(MainWindowConveniences, ThePlaceholderShowsWhole) {
    auto* list = Find<QComboBox>("ComboBox_Calculo");
    list->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_EQ(list->currentText(), QStringLiteral("(---------)"));
    EXPECT_TRUE(wholeTextShows(list->lineEdit()));
    // The list must also keep its place between its label and the Go to button, so that it has not
    // won its width by covering a neighbour.
    EXPECT_GE(list->x(), Find<QLabel>("Label_Calculo")->geometry().right());
    EXPECT_LT(list->geometry().right(), Find<QPushButton>("Button_Calculo_Ir")->x());
}

std::string manyCalculations(int count) {
    std::string bytes = std::to_string(count) + "\r\n";
    for (int k = 1; k <= count; ++k) bytes += std::to_string(k) + "\r\n" + std::to_string(k + 1) + "\r\n";
    return bytes;
}

// The parameter is the language code, which also becomes part of the screenshot's file name.
class CurrentCaptionFit : public MainWindowConveniences, public ::testing::WithParamInterface<const char*> {};

TEST_P(CurrentCaptionFit, TheCurrentCalculationOfAThousandsStaysClearOfAddNew) {
    window->PTraduzir(GetParam());
    ASSERT_TRUE(Drop(window.get(), WriteDocument("many.zlr_sqr", manyCalculations(2000))));
    auto* list = Find<QComboBox>("ComboBox_Calculo");
    // Enters the number directly into the list's field; Go to then makes 2000 the current
    // calculation and gives the caption its four digits.
    list->setEditText(QStringLiteral("2000"));
    Click("Button_Calculo_Ir");
    auto* caption = Find<QLabel>("Label_CalculoAtual");
    ASSERT_TRUE(caption->text().endsWith(QStringLiteral("[2000]"))) << caption->text().toStdString();
    const QRect addNew = Find<QPushButton>("Button_Calculo_Novo")->geometry();
    EXPECT_GT(caption->x(), addNew.right()) << "runs into Add new";
    EXPECT_LE(caption->geometry().bottom(), Find<QFrame>("Panel_Divisoria")->y());
    // A wrapping caption has a fixed width and may run out of height, while one on a single line
    // may run out of width. The needed size is therefore measured, and then compared, in the
    // direction that applies.
    const int needed = caption->wordWrap() ? caption->heightForWidth(caption->width()) : caption->sizeHint().width();
    EXPECT_LE(needed, caption->wordWrap() ? caption->height() : caption->width());
    QApplication::processEvents();
    // QPixmap::save does not create folders, so the screenshot folder must already exist or this
    // check fails.
    EXPECT_TRUE(window->grab().save(QStringLiteral(ZELMORA_SCREENSHOT_DIR "/MainWindowThousands") +
                                    QString::fromLatin1(GetParam()) + QStringLiteral(".png")));
}

INSTANTIATE_TEST_SUITE_P(MainWindow, CurrentCaptionFit, ::testing::Values("EN", "ES", "PT"));

}  // namespace
}  // namespace zelmora::ui

// The keyboard path and the screen-reader names: menus opened from the keyboard with their
// first item ready for Return, Escape as Cancel in the program's own windows, the end of a
// practice answered with Enter, a practice under way left only when the learner agrees, and
// the teaching windows' parts named for what they are.
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "MainWindowTestSupport.h"
#include "WindowTestSupport.h"
#include "ui/Unit03Sobre.h"
#include "ui/Unit04Idioma.h"
#include "ui/Unit6Config.h"
#include "ui/teaching/PracticeWindow.h"
#include "ui/teaching/StepByStepWindow.h"

namespace zelmora::ui {
namespace {

using testing_support::MainWindowTest;
using testing_support::OnNextModal;

// The tests send key events to real windows and judge the effect by what Qt then reports: the
// active popup, the focused widget, the default button, the accessible name. Menu highlights and
// the default mark may settle a little later, so those are polled for up to a second.
class KeyboardPath : public MainWindowTest {
protected:
    // Doesn't clear the field before typing, so a run of calls relies on the window leaving it
    // ready for fresh input after each answer.
    void Answer(PracticeWindow& practice, const char* typed) {
        auto* field = practice.findChild<QLineEdit*>(QStringLiteral("Edit_Resposta"));
        QTest::keyClicks(field, QString::fromUtf8(typed));
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Asks Qt's accessibility layer, as a screen reader does, instead of reading the
    // accessibleName property, so a name Qt derives itself counts too. A widget with no interface
    // gives an empty name, which fails the comparisons below.
    static QString NameOf(QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face != nullptr ? face->text(QAccessible::Name) : QString();
    }
    static QAccessible::Role RoleOf(QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face != nullptr ? face->role() : QAccessible::NoRole;
    }
};

TEST_F(KeyboardPath, MenusOpenFromTheKeyboardWithTheirFirstItemReady) {
    Press(Editor(), Qt::Key_F10);
    auto* file = Find<QMenu>("MM_Arquivo");
    EXPECT_EQ(QApplication::activePopupWidget(), file);
    EXPECT_TRUE(QTest::qWaitFor([&] { return file->activeAction() == Find<QAction>("MI_Novo"); }, 1000));
    // The first Escape closes the popup, but the menu bar can stay in its keyboard mode, so it
    // gets an Escape of its own before the window is activated again for the next shortcut.
    QTest::keyClick(file, Qt::Key_Escape);
    QTest::keyClick(window->menuBar(), Qt::Key_Escape);
    Reactivate();

    Press(Editor(), Qt::Key_O, Qt::AltModifier);
    auto* options = Find<QMenu>("MM_Opcao");
    // Asserted, because the Return below goes to this menu and would prove nothing if another
    // popup, or none, were open.
    ASSERT_EQ(QApplication::activePopupWidget(), options);
    ASSERT_TRUE(QTest::qWaitFor([&] { return options->activeAction() == Find<QAction>("MI_Idioma"); }, 1000));
    bool triggered = false;
    QObject::connect(Find<QAction>("MI_Idioma"), &QAction::triggered, [&triggered] { triggered = true; });
    QTest::keyClick(options, Qt::Key_Return);  // one Return runs the first item
    EXPECT_TRUE(QTest::qWaitFor([&] { return triggered; }, 1000));
}

TEST_F(KeyboardPath, EnterAtTheEndOfAPracticeTakesANewRadicandWithItsFocusShown) {
    PracticeWindow practice(2, window.get());
    ASSERT_TRUE(testing::ShowActive(&practice));
    // Three rounds of digit, product and remainder for the root of 2. First 1, 1x1=1, 2-1=1; then
    // 100 is left to work on: 4, 24x4=96, 100-96=4; then 400: 1, 281x1=281, 400-281=119. That
    // gives 1.41 and ends the practice, so changing the radicand means working out a new list.
    for (const char* typed : {"1", "1", "1", "4", "96", "4", "1", "281", "119"}) Answer(practice, typed);
    ASSERT_TRUE(practice.Session().Finished())
        << practice.findChild<QPlainTextEdit*>(QStringLiteral("Memo_Historico"))->toPlainText().toStdString();
    auto* again = practice.findChild<QPushButton*>(QStringLiteral("Button_Novo"));
    // The last answer must have moved the focus here by itself; the test sets no focus, so the
    // Return below follows the learner's own path.
    EXPECT_TRUE(again->hasFocus());
    EXPECT_TRUE(QTest::qWaitFor([again] { return again->isDefault(); }, 1000));  // Enter goes to it
    QTest::keyClick(again, Qt::Key_Return);
    EXPECT_FALSE(practice.Session().Finished());
    EXPECT_EQ(practice.Session().CurrentStep(), 1);
    EXPECT_TRUE(practice.findChild<QLineEdit*>(QStringLiteral("Edit_Resposta"))->hasFocus());
    // Enter in the answer field answers, and takes no new radicand.
    Answer(practice, "0");
    EXPECT_FALSE(practice.findChild<QPlainTextEdit*>(QStringLiteral("Memo_Historico"))->toPlainText().isEmpty());
}

TEST_F(KeyboardPath, EscapeInAPracticeUnderWayAsksFirst) {
    PracticeWindow practice(39601, window.get());
    ASSERT_TRUE(testing::ShowActive(&practice));
    QString asked;
    Answer(practice, "1");
    // The handler is set before the key is sent, because a modal question holds up keyClick until
    // it is answered. If no box appears, asked stays empty and the text comparison fails.
    OnNextModal([&](QWidget* box) {
        asked = qobject_cast<QMessageBox*>(box)->text();
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });
    QTest::keyClick(&practice, Qt::Key_Escape);
    EXPECT_EQ(asked, QStringLiteral("Leave the practice? The answers given so far will be lost."));
    EXPECT_TRUE(practice.isVisible());
    EXPECT_EQ(practice.Session().CurrentStep(), 1);
    OnNextModal([&](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
    QTest::keyClick(&practice, Qt::Key_Escape);
    EXPECT_FALSE(practice.isVisible());

    // Nothing answered yet: nothing to lose, Escape closes at once.
    PracticeWindow fresh(2, window.get());
    ASSERT_TRUE(testing::ShowActive(&fresh));
    QTest::keyClick(&fresh, Qt::Key_Escape);
    EXPECT_FALSE(fresh.isVisible());
}

TEST_F(KeyboardPath, TeachingWindowsAndTheCalculationBoxAreNamedForWhatTheyAre) {
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("2"));
    Find<QAction>("MI_PassoAPasso")->trigger();
    auto* steps = window->findChild<StepByStepWindow*>(QStringLiteral("StepByStepWindow"));
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(NameOf(steps), QStringLiteral("Step by step"));
    EXPECT_EQ(RoleOf(steps), QAccessible::Window);
    EXPECT_EQ(NameOf(steps->Editor()), QStringLiteral("Worksheet so far"));
    EXPECT_EQ(NameOf(steps->findChild<QLabel*>(QStringLiteral("Label_Regra"))), QStringLiteral("Rule of the stage"));
    steps->close();

    PracticeWindow practice(2, window.get());
    practice.show();
    EXPECT_EQ(NameOf(&practice), QStringLiteral("Practice"));
    auto* history = practice.findChild<QPlainTextEdit*>(QStringLiteral("Memo_Historico"));
    EXPECT_EQ(NameOf(history), QStringLiteral("Answers so far"));
    // Client is the general role Qt gives a widget it knows nothing particular about, so a screen
    // reader wouldn't learn that this is a text area.
    EXPECT_NE(RoleOf(history), QAccessible::Client);
    auto* worksheet = practice.findChild<ResultEditor*>(QStringLiteral("SynEdit_Pratica"));
    EXPECT_EQ(NameOf(worksheet), QStringLiteral("The whole worksheet"));
    EXPECT_NE(RoleOf(worksheet), QAccessible::Client);
    practice.close();

    auto* box = Find<QComboBox>("ComboBox_Calculo");
    EXPECT_EQ(NameOf(box->lineEdit()), QStringLiteral("N\u00BA. calculation"));
    // The name has to say what the box is for; if it merely repeated the current entry, it would
    // change with each choice.
    EXPECT_NE(NameOf(box->lineEdit()), box->currentText());
}

// Escape in the language and settings dialogs and the about window is their cancel button.
TEST(EscapeKey, IsTheCancelButtonOfTheProgramsOwnWindows) {
    // Declared first, so it is destroyed last, after the three windows that run in it.
    testing::FreshWorkingDirectory folder;
    TForm4 language;
    ASSERT_TRUE(testing::ShowActive(&language));
    QTest::keyClick(&language, Qt::Key_Escape);
    // Read before close(), because closing an undecided language dialog also gives
    // LeftWithoutSaving and would hide an Escape that did nothing. The other two windows are
    // checked in the same order, each through its own kind of result.
    EXPECT_EQ(language.Outcome(), LanguageDialogOutcome::LeftWithoutSaving);
    language.close();

    TForm6 settings;
    ASSERT_TRUE(testing::ShowActive(&settings));
    QTest::keyClick(&settings, Qt::Key_Escape);
    EXPECT_EQ(settings.SettingsDialogOutcome(), 2);
    settings.close();

    TForm3 about;
    ASSERT_TRUE(testing::ShowActive(&about));
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_TRUE(about.CloseMark());
}

}  // namespace
}  // namespace zelmora::ui

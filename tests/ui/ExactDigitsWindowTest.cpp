// The exact digits option of the main window through real widgets: the menu items and their
// captions, the root places dialog, the option remembered, the radicand field keeping every
// typed digit, and a 1,000-place worksheet with the window answering and Escape cancelling.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSpinBox>

#include <new>

#include "MainWindowTestSupport.h"
#include "base/Cp1252.h"
#include "engine/ExactWorksheet.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/UserSettings.h"
#include "ui/mainwindow/ExactDigitsCommands.h"

namespace zelmora::ui {
namespace {

using testing_support::MainWindowTest;
using testing_support::OnNextModal;

// Works the main window as a user does, through menu actions, the root places dialog, the radicand
// field and F5, and judges the outcome mostly by the editor's text. Modal dialogs block the call
// that opens them, so each answer is registered with OnNextModal before the action that brings the
// dialog up. The option lives in the user settings, which lets one test find it again in a second
// window and obliges the fixture to clear it after each test. Expected long worksheets come from
// the engine itself, so those tests check what the window passes on and shows, not the arithmetic.
const QString FortyDigits = QStringLiteral("1234567890123456789012345678901234567890");

class ExactDigitsWindow : public MainWindowTest {
protected:
    void TearDown() override {
        // The settings are cleared after the base tear-down, so whatever is saved up to then is
        // removed too and the next test starts with the option off.
        MainWindowTest::TearDown();
        OpenUserSettings()->clear();
    }

    // Root places... answered with `places` and the option as `exact`, as a user sets them
    // and presses OK.
    void ChooseRootPlaces(int places, bool exact = true) {
        // Registered before the trigger below, which does not return until the dialog is closed.
        OnNextModal([places, exact](QWidget* modal) {
            EXPECT_EQ(modal->objectName(), QStringLiteral("RootPlacesDialog"));
            auto* spin = modal->findChild<QSpinBox*>(QStringLiteral("SpinEdit_CasasDaRaiz"));
            auto* option = modal->findChild<QCheckBox*>(QStringLiteral("CheckBox_DigitosExatos"));
            ASSERT_NE(spin, nullptr);
            ASSERT_NE(option, nullptr);
            EXPECT_EQ(spin->maximum(), engine::MaxRootPlaces);
            spin->setValue(places);
            option->setChecked(exact);
            static_cast<QDialog*>(modal)->accept();
        });
        Find<QAction>("MI_CasasDaRaiz")->trigger();
        Reactivate();
    }
    void Calculate(const QString& radicand) {
        TypeInto(Find<QLineEdit>("Edit_Valor01"), radicand);
        Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    }
    // Searches the window's direct children by type and gives null when there is none, so callers
    // assert the result before using it.
    ExactDigitsCommands* Commands() const {
        for (QObject* child : window->children())
            if (auto* commands = dynamic_cast<ExactDigitsCommands*>(child)) return commands;
        return nullptr;
    }
    bool EditorHas(const char* utf8) const {
        // The editor's text is Cp1252 while the literals here are UTF-8, so characters such as ²
        // and × must be converted or the search would miss them.
        return EditorText().find(base::Cp1252FromUtf8(utf8)) != std::string::npos;
    }
};

TEST_F(ExactDigitsWindow, OffUntilChosenThenRootPlacesAndRemembered) {
    EXPECT_FALSE(Find<QAction>("MI_DigitosExatos")->isChecked());
    Calculate(QStringLiteral("2"));
    // The ordinary worksheet rounds the square to the format's two places: 1,41² is 1,9881, shown
    // as 1,99.
    EXPECT_TRUE(EditorHas("1,41² = 1,41 × 1,41 = 1,99"));

    ChooseRootPlaces(5);
    EXPECT_TRUE(Find<QAction>("MI_DigitosExatos")->isChecked());
    Calculate(QStringLiteral("2"));
    // Five root places give ten in the square: 1,41421² = 1,9999899241, and the remainder
    // 0,0000100759 brings it back to exactly 2.
    EXPECT_TRUE(EditorHas("2,0000000000 = 1,41421² + 0,0000100759")) << EditorText();

    // The first window is destroyed before the second is built, so the ticked option can only come
    // from what was saved.
    window.reset();
    window = std::make_unique<TForm1>(*http);
    window->show();
    Reactivate();
    EXPECT_TRUE(Find<QAction>("MI_DigitosExatos")->isChecked());
    Calculate(QStringLiteral("39601"));
    // An exact square ends with remainder 0 and is written without decimals; with the option off,
    // the same radicand gets the format's two again.
    EXPECT_TRUE(EditorHas("39.601 = 199² + 0")) << EditorText();
    Find<QAction>("MI_DigitosExatos")->trigger();
    Calculate(QStringLiteral("39601"));
    EXPECT_TRUE(EditorHas("199,00² = 199,00 × 199,00 = 39.601,00"));
}

TEST_F(ExactDigitsWindow, FieldKeepsFortyTypedDigits) {
    ChooseRootPlaces(2);
    auto* field = Find<QLineEdit>("Edit_Valor01");
    TypeInto(field, FortyDigits);
    Press(field, Qt::Key_Tab);
    // Leaving the field groups the digits. Forty digits are far more than a double can hold, so a
    // field that went through one would change the later ones.
    EXPECT_EQ(field->text(), QStringLiteral("1.234.567.890.123.456.789.012.345.678.901.234.567.890"));
    Press(field, Qt::Key_F5);
    EXPECT_NE(EditorText().find(engine::ExactWorksheet(Cp1252FromQt(FortyDigits), 2)), std::string::npos);
}

TEST_F(ExactDigitsWindow, ThousandPlacesWithTheWindowAnswering) {
    ChooseRootPlaces(engine::MaxRootPlaces);
    ASSERT_NE(Commands(), nullptr);
    // With no delay the progress dialog is due at once, however fast the machine finishes the
    // worksheet.
    Commands()->SetProgressDelayMs(0);
    const std::string before = EditorText();
    int ticksDuringTheWorksheet = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // The timer fires only when events are processed, and a tick counts only while the editor
        // still has its old text. One such tick shows that the window answered before the
        // worksheet arrived.
        if (EditorText() == before) ++ticksDuringTheWorksheet;
    });
    tick.start();
    Calculate(QStringLiteral("2"));
    tick.stop();
    EXPECT_GT(ticksDuringTheWorksheet, 0);
    EXPECT_NE(EditorText().find(engine::ExactWorksheet("2", engine::MaxRootPlaces)), std::string::npos);
    // The dialog may be deleted or merely hidden once the work is done; either is accepted.
    EXPECT_TRUE(window->findChildren<QProgressDialog*>().isEmpty() ||
                !window->findChild<QProgressDialog*>()->isVisible());
}

TEST_F(ExactDigitsWindow, EscapeCancelsALongWorksheet) {
    ChooseRootPlaces(engine::MaxRootPlaces);
    ASSERT_NE(Commands(), nullptr);
    Commands()->SetProgressDelayMs(0);
    const std::string before = EditorText();
    bool escaped = false;
    // The predicate picks the progress dialog by its object name, and the handler must be in place
    // before Calculate, which opens that dialog.
    OnNextModal(
        [&](QWidget* progress) {
            QTest::keyClick(progress, Qt::Key_Escape);
            escaped = true;
        },
        [](QWidget* modal) { return modal->objectName() == QStringLiteral("WorksheetProgress"); });
    // Long enough to be worked across several of the dialog's event rounds on any machine.
    Calculate(QString(1000, QLatin1Char('7')));
    // Shows that the dialog did appear and received the key, so the unchanged editor below is the
    // result of the cancel.
    EXPECT_TRUE(escaped);
    EXPECT_TRUE(EditorText() == before) << "the worksheet went on after Escape";
}

// A radicand beyond what the window holds gets the sentence with the limit in place of its
// worksheet, in the language in force, and no practice.
TEST_F(ExactDigitsWindow, ARadicandBeyondTheLimitIsRefusedWithItsSentence) {
    ChooseRootPlaces(2);
    // One digit over the limit: 2,001 sevens against the 2,000 allowed.
    const QString tooLong(static_cast<qsizetype>(engine::MaxHeldRadicandDigits) + 1, QLatin1Char('7'));
    Calculate(tooLong);
    EXPECT_TRUE(EditorHas("The radicand has 2,001 digits; exact digits work radicands of up to 2,000 digits here."))
        << EditorText().substr(0, 200);
    // A short editor text shows that the sentence stands in place of the worksheet, not in front
    // of it.
    EXPECT_LT(EditorText().size(), 1000u);

    // The refused radicand stays in the field, so practice and then F5 meet the same limit and
    // must word it in the new language.
    window->PTraduzir("PT");
    QString shown;
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    Find<QAction>("MI_Pratica")->trigger();
    EXPECT_EQ(shown, QStringLiteral("O radicando tem 2.001 algarismos; os algarismos exatos aceitam aqui radicandos de "
                                    "até 2.000 algarismos."));
    Reactivate();
    Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    EXPECT_TRUE(EditorHas("os algarismos exatos aceitam aqui radicandos de até 2.000 algarismos.")) << EditorText();
}

// A command that runs out of memory ends in the general error box with a sentence, in the
// language in force, where the failure's own name would tell the user nothing.
TEST_F(ExactDigitsWindow, RunningOutOfMemoryIsASentenceInTheErrorBox) {
    for (const auto& [language, sentence] :
         {std::pair{"EN", QStringLiteral("There is not enough memory to finish this command.")},
          std::pair{"PT", QStringLiteral("Não há memória suficiente para terminar este comando.")}}) {
        window->PTraduzir(language);
        QString shown;
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->objectName(), QStringLiteral("ErrorBox"));
            shown = box->text();
            box->accept();
        });
        // The exception is thrown directly, so the path to the error box runs without using up
        // memory. The handler above must already be waiting, as the box is modal.
        RunGuarded(window.get(), [] { throw std::bad_alloc(); });
        EXPECT_EQ(shown, sentence) << language;
    }
}

TEST_F(ExactDigitsWindow, CaptionsInTheThreeLanguages) {
    window->PTraduzir("ES");
    EXPECT_EQ(Find<QAction>("MI_DigitosExatos")->text(), QStringLiteral("Cifras exactas"));
    window->PTraduzir("PT");
    EXPECT_EQ(Find<QAction>("MI_DigitosExatos")->text(), QStringLiteral("Algarismos exatos"));
    EXPECT_EQ(Find<QAction>("MI_CasasDaRaiz")->text(), QStringLiteral("Casas da raiz..."));
    // Going back to EN shows that a caption is replaced at every change of language, not only the
    // first.
    window->PTraduzir("EN");
    EXPECT_EQ(Find<QAction>("MI_CasasDaRaiz")->text(), QStringLiteral("Root places..."));
}

}  // namespace
}  // namespace zelmora::ui

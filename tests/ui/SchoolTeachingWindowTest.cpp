// The teaching windows under Calculation > Layout and the exact digits option, through the main
// window's real menus: step by step reveals the school grid a row group at a time and the exact
// worksheet of the typed digits.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include "MainWindowTestSupport.h"
#include "base/Cp1252.h"
#include "engine/ExactWorksheet.h"
#include "teaching/TeachingTexts.h"
#include "ui/common/UserSettings.h"
#include "ui/editor/ResultEditor.h"
#include "ui/teaching/PracticeWindow.h"
#include "ui/teaching/StepByStepWindow.h"

namespace zelmora::ui {
namespace {

using testing_support::MainWindowTest;
using testing_support::OnNextModal;

// Opens the step-by-step window and the practice from the main window's menus and checks the
// worksheet text they show at chosen stages. The radicand travels through the main window's field,
// which the menu actions read, and exact digits are switched on through the root places dialog
// before the radicand is typed. The step-by-step window stays open beside the test and is examined
// directly. The practice is modal, so its checks run in a handler set before the menu action, and
// the results are compared once the action returns.
class SchoolTeachingWindows : public MainWindowTest {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        // Exact digits and the root places would otherwise carry over into the next test.
        OpenUserSettings()->clear();
    }
    StepByStepWindow* OpenStepByStep(const QString& radicand) {
        TypeInto(Find<QLineEdit>("Edit_Valor01"), radicand);
        Find<QAction>("MI_PassoAPasso")->trigger();
        // The view is a child of the main window, which keeps ownership. It can be null, since the
        // check below does not stop the test, so callers assert it before use.
        auto* view = window->findChild<StepByStepWindow*>(QStringLiteral("StepByStepWindow"));
        EXPECT_NE(view, nullptr);
        return view;
    }
    // Root places with Exact digits on, as the dialog shows them side by side.
    void ChooseRootPlaces(int places) {
        OnNextModal([places](QWidget* modal) {
            auto* spin = modal->findChild<QSpinBox*>(QStringLiteral("SpinEdit_CasasDaRaiz"));
            auto* option = modal->findChild<QCheckBox*>(QStringLiteral("CheckBox_DigitosExatos"));
            ASSERT_NE(spin, nullptr);
            ASSERT_NE(option, nullptr);
            spin->setValue(places);
            option->setChecked(true);
            // Ends the dialog as OK does, so that the places and the tick are taken over.
            static_cast<QDialog*>(modal)->accept();
        });
        Find<QAction>("MI_CasasDaRaiz")->trigger();
        // Gives the main window back its focus for the keys typed next.
        Reactivate();
    }
    static std::string Shown(StepByStepWindow* view) { return view->Editor()->Text(); }
    static std::string Rule(StepByStepWindow* view) {
        return Cp1252FromQt(view->findChild<QLabel*>(QStringLiteral("Label_Regra"))->text());
    }
};

TEST_F(SchoolTeachingWindows, StepByStepRevealsTheBoxARowGroupAtATime) {
    Find<QAction>("MI_DisposicaoCaixa")->trigger();
    StepByStepWindow* view = OpenStepByStep(QStringLiteral("39601"));
    ASSERT_NE(view, nullptr);
    // 3.96.01 has three pairs and so three root digits: three stages for the pairs and the first
    // digit, four for each of the two later digits and two at the end, 3 + 4 × 2 + 2 = 13.
    EXPECT_EQ(view->StageCount(), 13);
    EXPECT_EQ(Shown(view), "  ________\r\n\\/3.96.01 |\r\n");
    EXPECT_EQ(Rule(view), teaching::RuleWritePairs());
    // Stage 5 has just found the second digit: 3 − 1 = 2, bringing down 96 gives 296, and 29 × 9 =
    // 261 fits, so the root stands at 19.
    view->ShowStage(5);
    EXPECT_NE(Shown(view).find("\\/3.96.01 | 19\r\n"), std::string::npos) << Shown(view);
    EXPECT_NE(Shown(view).find("  2 96    | 29 \xD7 9 = 261\r\n"), std::string::npos);
    // 3501 is the remainder 35 with 01 brought down, which belongs to the step after this one.
    EXPECT_EQ(Shown(view).find("3501"), std::string::npos);
    view->ShowStage(view->StageCount() - 1);
    EXPECT_NE(Shown(view).find("39601 = 199\xB2 + 0"), std::string::npos);
    view->close();
}

TEST_F(SchoolTeachingWindows, StepByStepWorksTheTypedDigitsWithExactDigits) {
    ChooseRootPlaces(4);
    const QString radicand = QStringLiteral("12345678901234567890123");
    StepByStepWindow* view = OpenStepByStep(radicand);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->DigitSteps(), 16);  // 12 integer pairs and 4 decimal pairs
    view->ShowStage(view->StageCount() - 1);
    EXPECT_EQ(Shown(view), engine::ExactWorksheet("12345678901234567890123", 4));
    view->close();
}

// The practice opened from the menu under the box: the grid stands above the answers and grows
// with them; a radicand no double holds is practised on its typed digits with exact digits on.
TEST_F(SchoolTeachingWindows, PracticeGrowsTheGridAndChecksTheTypedDigits) {
    Find<QAction>("MI_DisposicaoCaixa")->trigger();
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("39601"));
    std::string atStart, afterTwo, atEnd;
    OnNextModal([&](QWidget* modal) {
        auto* practice = qobject_cast<PracticeWindow*>(modal);
        ASSERT_NE(practice, nullptr);
        auto* grid = practice->findChild<ResultEditor*>(QStringLiteral("SynEdit_Pratica"));
        auto* field = practice->findChild<QLineEdit*>(QStringLiteral("Edit_Resposta"));
        const auto answer = [field](const char* typed) {
            QTest::keyClicks(field, QString::fromLatin1(typed));
            QTest::keyClick(field, Qt::Key_Return);
        };
        // An invisible grid leaves the string empty, so the comparison after the dialog fails.
        atStart = grid->isVisible() ? grid->Text() : std::string();
        answer("1");
        answer("1");
        afterTwo = grid->Text();
        // Remainder 2; digit 9 with 29 × 9 = 261; 296 − 261 = 35; digit 9 with 389 × 9 = 3501;
        // remainder 0.
        for (const char* typed : {"2", "9", "261", "35", "9", "3501", "0"}) answer(typed);
        // Stays empty unless the answers above finished the session.
        atEnd = practice->Session().Finished() ? grid->Text() : std::string();
        // The menu action returns once the practice has closed.
        modal->close();
    });
    Find<QAction>("MI_Pratica")->trigger();
    EXPECT_EQ(atStart, "  ________\r\n\\/3.96.01 |\r\n");
    // The digit 1 and its square are written, but the remainder 2 is not, as it has not been
    // answered yet.
    EXPECT_EQ(afterTwo, "  ________\r\n\\/3.96.01 | 1\r\n -1       |-----\r\n");
    EXPECT_NE(atEnd.find("39601 = 199\xB2 + 0"), std::string::npos) << atEnd;
}

TEST_F(SchoolTeachingWindows, PracticeOfTypedDigitsWithExactDigits) {
    ChooseRootPlaces(0);
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("12345678901234567890123"));
    int steps = 0;
    OnNextModal([&](QWidget* modal) {
        auto* practice = qobject_cast<PracticeWindow*>(modal);
        ASSERT_NE(practice, nullptr);
        steps = practice->Session().StepCount();
        modal->close();
    });
    Find<QAction>("MI_Pratica")->trigger();
    // 23 digits make 12 pairs, the first a single digit, and no decimal pairs are added. The count
    // stays 0 if the handler never reaches the practice.
    EXPECT_EQ(steps, 12);
}

}  // namespace
}  // namespace zelmora::ui

// The worksheet choices of the Calculation menu show at once on the calculation in view: the
// layout, Show the trials and Exact digits redraw its block in place, as F5 would; Root places...
// shows the option beside the places and leaves it as the user sets it there.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>

#include "MainWindowTestSupport.h"
#include "base/Cp1252.h"
#include "ui/common/UserSettings.h"

namespace zelmora::ui {
namespace {

using testing_support::MainWindowTest;
using testing_support::OnNextModal;

const std::string BoxOf39601 = "\\/3.96.01 | 199\r\n";
const std::string DivisionOf39601 = "389 |   35 01\r\n";
const std::string ExactOf2 = "2,0000000000 = 1,41421\xB2 + 0,0000100759";

class WorksheetChoiceRedraw : public MainWindowTest {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        OpenUserSettings()->clear();
    }
    void Calculate(const char* radicand) {
        TypeInto(Find<QLineEdit>("Edit_Valor01"), QString::fromUtf8(radicand));
        Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
    }
    bool Shows(const std::string& piece) const { return EditorText().find(piece) != std::string::npos; }
    std::size_t Blocks() const {
        std::size_t count = 0;
        for (std::size_t at = EditorText().find("N\xBA["); at != std::string::npos;
             at = EditorText().find("N\xBA[", at + 1))
            ++count;
        return count;
    }
    // What F5 shows now: the redrawn text must already be it.
    std::string AfterF5() {
        Press(Find<QLineEdit>("Edit_Valor01"), Qt::Key_F5);
        return EditorText();
    }
    // Root places... as the user finds it (`shownExact` is the option the dialog shows) and
    // answers it.
    void AnswerRootPlaces(bool shownExact, int places, bool exact) {
        bool answered = false;
        OnNextModal([&](QWidget* modal) {
            auto* spin = modal->findChild<QSpinBox*>(QStringLiteral("SpinEdit_CasasDaRaiz"));
            auto* option = modal->findChild<QCheckBox*>(QStringLiteral("CheckBox_DigitosExatos"));
            ASSERT_NE(spin, nullptr);
            ASSERT_NE(option, nullptr);
            EXPECT_EQ(option->isChecked(), shownExact);
            EXPECT_EQ(option->text(), Find<QAction>("MI_DigitosExatos")->text());
            spin->setValue(places);
            option->setChecked(exact);
            static_cast<QDialog*>(modal)->accept();
            answered = true;
        });
        Find<QAction>("MI_CasasDaRaiz")->trigger();
        EXPECT_TRUE(answered);
        Reactivate();
    }
};

TEST_F(WorksheetChoiceRedraw, TheLayoutRedrawsTheCalculationInView) {
    Calculate("39601");
    const std::string plain = EditorText();
    Find<QAction>("MI_DisposicaoCaixa")->trigger();
    EXPECT_TRUE(Shows(BoxOf39601)) << EditorText();
    EXPECT_EQ(Blocks(), 1u);
    EXPECT_EQ(AfterF5(), EditorText());
    Find<QAction>("MI_DisposicaoDivisao")->trigger();
    EXPECT_TRUE(Shows(DivisionOf39601)) << EditorText();
    Find<QAction>("MI_DisposicaoZelmora")->trigger();
    EXPECT_EQ(EditorText(), plain);
}

TEST_F(WorksheetChoiceRedraw, ShowTheTrialsRedrawsTheCalculationInView) {
    Calculate("39601");
    const std::string plain = EditorText();
    Find<QAction>("MI_MostrarTentativas")->trigger();
    const std::string withTrials = EditorText();
    EXPECT_NE(withTrials, plain);
    EXPECT_EQ(Blocks(), 1u);
    EXPECT_EQ(AfterF5(), withTrials);
    Find<QAction>("MI_MostrarTentativas")->trigger();
    EXPECT_EQ(EditorText(), plain);
}

TEST_F(WorksheetChoiceRedraw, ExactDigitsRedrawsTheCalculationInView) {
    AnswerRootPlaces(false, 5, false);
    Calculate("2");
    const std::string plain = EditorText();
    EXPECT_FALSE(Shows(ExactOf2));
    Find<QAction>("MI_DigitosExatos")->trigger();
    EXPECT_TRUE(Shows(ExactOf2)) << EditorText();
    EXPECT_EQ(Blocks(), 1u);
    Find<QAction>("MI_DigitosExatos")->trigger();
    EXPECT_EQ(EditorText(), plain);
}

// Only the places change with the option off; the next tick of the item turns it on, as the
// user meant, and the dialog then shows it on and lets the user turn it off again.
TEST_F(WorksheetChoiceRedraw, RootPlacesLeavesExactDigitsAsTheUserSetsIt) {
    Calculate("2");
    const std::string plain = EditorText();
    AnswerRootPlaces(false, 5, false);
    EXPECT_FALSE(Find<QAction>("MI_DigitosExatos")->isChecked());
    EXPECT_FALSE(OpenUserSettings()->value(QStringLiteral("Calculation/ExactDigits")).toBool());
    EXPECT_EQ(EditorText(), plain);

    Find<QAction>("MI_DigitosExatos")->trigger();
    EXPECT_TRUE(Find<QAction>("MI_DigitosExatos")->isChecked());
    EXPECT_TRUE(Shows(ExactOf2)) << EditorText();

    AnswerRootPlaces(true, 3, true);
    EXPECT_TRUE(Shows("2,000000 = 1,414\xB2 + 0,000604")) << EditorText();
    AnswerRootPlaces(true, 3, false);
    EXPECT_FALSE(Find<QAction>("MI_DigitosExatos")->isChecked());
    EXPECT_EQ(EditorText(), plain);
}

// A choice never calculates what was not asked for: with no block in view nothing is written.
TEST_F(WorksheetChoiceRedraw, NothingIsDrawnBeforeACalculation) {
    TypeInto(Find<QLineEdit>("Edit_Valor01"), QStringLiteral("39601"));
    Find<QAction>("MI_DisposicaoCaixa")->trigger();
    Find<QAction>("MI_MostrarTentativas")->trigger();
    Find<QAction>("MI_DigitosExatos")->trigger();
    EXPECT_EQ(Blocks(), 0u);
}

}  // namespace
}  // namespace zelmora::ui

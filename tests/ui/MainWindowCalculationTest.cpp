// Calculating from the window: the radicand field, F5 and the buttons, the calculation list,
// Go to..., Add new, the brief explanation and the calculator, compared with the engine.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "document/CalculationDocument.h"
#include "engine/RaizQuadrada.h"
#include "MainWindowTestSupport.h"

namespace zelmora::ui {
namespace {

using testing_support::MainWindowTest;
using testing_support::OnNextModal;

// The line that closes each calculation block; block ends are found by searching for it.
const std::string separatorLine = std::string(41, '=') + "\r\n";

class MainWindowCalculation : public MainWindowTest {
protected:
    QLineEdit* Radicand() const { return Find<QLineEdit>("Edit_Valor01"); }
    QComboBox* CalculationList() const { return Find<QComboBox>("ComboBox_Calculo"); }
    // Works through mouse and keys as a user would: Ctrl+A selects the old number so that typing
    // replaces it. Nothing is confirmed here; the next F5 or button press acts on the typed
    // number.
    void Choose(const char* number) {
        QLineEdit* edit = CalculationList()->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QtFromCp1252(number));
    }
    void CalculateWithF5(const char* radicand) {
        TypeInto(Radicand(), QtFromCp1252(radicand));
        Press(Radicand(), Qt::Key_F5);
    }
    // Offset of a block's header in the Cp1252 text, or npos when the block is missing. \xBA is
    // the ordinal sign of "Nº".
    std::size_t HeaderAt(const char* number) const {
        return EditorText().find(std::string("N\xBA[") + number + "] Extraction of square root\r\n");
    }
};

TEST_F(MainWindowCalculation, F5InTheRadicandFieldShowsTheEnginesWorksheet) {
    CalculateWithF5("39601");
    const std::string text = EditorText();
    EXPECT_EQ(text.rfind("N\xBA[1] Extraction of square root\r\n\r\n", 0), 0u);
    EXPECT_NE(text.find(engine::RaizQuadrada(39601.0)), std::string::npos);
    EXPECT_TRUE(text.ends_with(separatorLine + "\r\n"));
    EXPECT_EQ(text, window->Document().ResultText());
    // The caret stands right after the block, nothing selected.
    const std::size_t afterBlock = text.size() - 2;
    EXPECT_EQ(Editor()->SelectedRange(), std::make_pair(afterBlock, afterBlock));
}

TEST_F(MainWindowCalculation, EnterInTheFieldAndTheButtonCalculateToo) {
    TypeInto(Radicand(), QStringLiteral("2"));
    Press(Radicand(), Qt::Key_Return);
    EXPECT_NE(EditorText().find(engine::RaizQuadrada(2.0)), std::string::npos);
    TypeInto(Radicand(), QStringLiteral("81"));
    // The click takes the focus out of the field, which is what rewrites 81 as 81,00. The
    // calculation number is still 1, so the worksheet of 2 gives way to that of 81.
    Click("Button_Calcular");
    const std::string text = EditorText();
    EXPECT_NE(text.find(engine::RaizQuadrada(81.0)), std::string::npos);
    EXPECT_EQ(text.find(engine::RaizQuadrada(2.0)), std::string::npos) << "block 1 is replaced in place";
    EXPECT_EQ(Radicand()->text(), QStringLiteral("81,00")) << "leaving the field normalises it";
}

TEST_F(MainWindowCalculation, LeavingTheFieldNormalisesIt) {
    TypeInto(Radicand(), QStringLiteral("1234,5"));
    Press(Radicand(), Qt::Key_Tab);
    // The field uses a comma for decimals and a point for thousands, and fills up to two decimals.
    EXPECT_EQ(Radicand()->text(), QStringLiteral("1.234,50"));
}

TEST_F(MainWindowCalculation, AddNewTwiceThenThreeAndTwoStandInThatOrder) {
    CalculateWithF5("25");
    Click("Button_Calculo_Novo");
    Click("Button_Calculo_Novo");
    // The placeholder at index 0 and calculations 1, 2 and 3.
    EXPECT_EQ(CalculationList()->count(), 4);
    EXPECT_EQ(CalculationList()->currentText(), QStringLiteral("3"));
    EXPECT_EQ(Find<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Current calculation [3]"));
    EXPECT_EQ(Radicand()->text(), QStringLiteral("0,00"));
    CalculateWithF5("9");
    Choose("2");
    CalculateWithF5("4");
    // npos is the largest size_t, so without these checks a missing block could pass the order
    // comparisons below.
    ASSERT_NE(HeaderAt("3"), std::string::npos);
    ASSERT_NE(HeaderAt("2"), std::string::npos);
    EXPECT_LT(HeaderAt("1"), HeaderAt("3"));
    EXPECT_LT(HeaderAt("3"), HeaderAt("2"));
    // The editor keeps the order of calculating (1, 3, 2), but the list is sorted by number: first
    // the count 3, then the pairs 1 and 25, 2 and 4, 3 and 9.
    EXPECT_EQ(window->Document().RadicandList(), (base::Lines{"3", "1", "25", "2", "4", "3", "9"}));
}

TEST_F(MainWindowCalculation, GoToSelectsExactlyTheBlockAndLoadsItsRadicand) {
    CalculateWithF5("144");
    Click("Button_Calculo_Novo");
    CalculateWithF5("2");
    Choose("1");
    Click("Button_Calculo_Ir");
    const std::string text = EditorText();
    const auto [start, end] = Editor()->SelectedRange();
    EXPECT_EQ(start, HeaderAt("1"));
    // The selection runs from the header through the closing separator including its CRLF, and
    // stops before the empty line that follows.
    EXPECT_EQ(end, text.find(separatorLine, start) + separatorLine.size());
    EXPECT_EQ(Cp1252FromQt(Editor()->selectedText()), text.substr(start, end - start));
    EXPECT_EQ(Editor()->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 0) << "the header is in view";
    EXPECT_EQ(Radicand()->text(), QStringLiteral("144,00"));
    EXPECT_EQ(Find<QLabel>("Label_CalculoAtual")->text(), QStringLiteral("Current calculation [1]"));
}

TEST_F(MainWindowCalculation, ThePlaceholderCalculatesNothing) {
    CalculateWithF5("16");
    const std::string before = EditorText();
    CalculationList()->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    emit CalculationList()->activated(0);
    CalculateWithF5("5");
    Click("Button_Calculo_Ir");
    EXPECT_EQ(EditorText(), before);
}

TEST_F(MainWindowCalculation, ExplanationTwiceStandsOnceAtTheHead) {
    CalculateWithF5("49");
    const std::string block = EditorText();
    Click("Button_Explicacao");
    const std::string once = EditorText();
    // F3 is the second way to the same command, so button and key together must still leave a
    // single explanation.
    Press(Editor(), Qt::Key_F3);
    EXPECT_EQ(EditorText(), once);
    EXPECT_EQ(once.rfind(std::string(29, '=') + "\r\nBrief explanation\r\n", 0), 0u);
    // The explanation goes in front and the calculated block stays untouched behind it.
    EXPECT_TRUE(once.ends_with(block));
    EXPECT_EQ(Editor()->SelectedRange(), std::make_pair(std::size_t{0}, std::size_t{0}));
    EXPECT_EQ(Editor()->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 0);
}

TEST_F(MainWindowCalculation, CalculatorBeforeTheFieldHadFocusStartsAtZeroAndIsNotTakenOver) {
    QString shown;
    // Registered before the key press, because the calculator is modal and the press does not
    // return until it is closed.
    OnNextModal([&shown](QWidget* calculator) {
        shown = calculator->findChild<QLineEdit*>(QStringLiteral("Calculator_Display"))->text();
        QTest::keyClicks(calculator, QStringLiteral("7"));
        QTest::keyClick(calculator, Qt::Key_Return);
    });
    Press(Editor(), Qt::Key_F4);
    EXPECT_EQ(shown, QStringLiteral("0"));
    // The 7 was accepted in the calculator, yet the field keeps its value because it never had the
    // focus before.
    EXPECT_EQ(Radicand()->text(), QStringLiteral("0,00"));
}

TEST_F(MainWindowCalculation, CalculatorAfterTheFieldHadFocusStartsFromItAndFillsIt) {
    TypeInto(Radicand(), QStringLiteral("2,5"));
    QString shown;
    QString title;
    OnNextModal([&](QWidget* calculator) {
        shown = calculator->findChild<QLineEdit*>(QStringLiteral("Calculator_Display"))->text();
        title = calculator->windowTitle();
        // 2,5 × 4 = 10, which the field then shows with two decimals as 10,00.
        QTest::keyClicks(calculator, QStringLiteral("*4="));
        QTest::keyClick(calculator, Qt::Key_Return);
    });
    Press(Radicand(), Qt::Key_F4);
    EXPECT_EQ(shown, QStringLiteral("2,5"));
    EXPECT_EQ(title, QStringLiteral("Calculator"));
    EXPECT_EQ(Radicand()->text(), QStringLiteral("10,00"));
}

TEST_F(MainWindowCalculation, CalculatorCancelledChangesNothing) {
    TypeInto(Radicand(), QStringLiteral("3"));
    OnNextModal([](QWidget* calculator) {
        QTest::keyClicks(calculator, QStringLiteral("99"));
        QTest::keyClick(calculator, Qt::Key_Escape);
    });
    Press(Radicand(), Qt::Key_F4);
    // Still the typed "3" and not "3,00": neither the cancelled calculator nor its opening
    // rewrites the field.
    EXPECT_EQ(Radicand()->text(), QStringLiteral("3"));
}

}  // namespace
}  // namespace zelmora::ui

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/CalculatorDialog.h"
#include "i18n/Catalogue.h"
#include "ui/QtText.h"

namespace zelmora::ui {
namespace {

// A row types its keys into a calculator started at `start` and reads the display.
struct KeysRow {
    const char* name;
    double start;
    const char* keys;
    const char* display;
};

void press(CalculatorState& state, char key) {
    using Op = CalculatorState::Operation;
    switch (key) {
    case '.': state.DecimalPoint(); break;
    case '+': state.Operator(Op::Add); break;
    case '-': state.Operator(Op::Subtract); break;
    case '*': state.Operator(Op::Multiply); break;
    case '/': state.Operator(Op::Divide); break;
    case '=': state.Equals(); break;
    case 'r': state.SquareRoot(); break;
    case 'n': state.ChangeSign(); break;
    case 'b': state.Backspace(); break;
    case 'e': state.ClearEntry(); break;
    case 'c': state.ClearAll(); break;
    default: state.Digit(key - '0');
    }
}

class CalculatorKeys : public testing::TestWithParam<KeysRow> {};

TEST_P(CalculatorKeys, DisplayAfterTheKeys) {
    CalculatorState state(GetParam().start, ',');
    for (const char* k = GetParam().keys; *k != '\0'; ++k) press(state, *k);
    EXPECT_EQ(state.Display(), GetParam().display);
}

const KeysRow keyRows[] = {
    {"StartValueIsShown", 2.5, "", "2,5"},
    {"TypingReplacesTheStartValue", 2.5, "12", "12"},
    {"DecimalPointOnce", 0, "1.5.2", "1,52"},
    {"LeadingDecimalPoint", 0, ".5", "0,5"},
    {"Addition", 0, "12+30=", "42"},
    {"ChainedOperationsEvaluateLeftToRight", 0, "2+3*4=", "20"},
    {"OperatorChangedBeforeTheOperand", 0, "8+-3=", "5"},
    {"EqualsRepeatsTheLeftOperand", 0, "5+=", "10"},
    {"SubtractionBelowZero", 0, "3-5=", "-2"},
    {"Division", 0, "1/4=", "0,25"},
    {"DivisionByZeroFails", 0, "1/0=", "E"},
    {"FaultIgnoresKeysUntilClear", 0, "1/0=5+", "E"},
    {"ClearAllAfterFault", 0, "1/0=c7", "7"},
    {"SquareRootOfTheStartValue", 39601, "r", "199"},
    {"SquareRootOfANegativeFails", 0, "4nr", "E"},
    {"SquareRootAsOperand", 0, "9+16r=", "13"},
    {"ChangeSignWhileTyping", 0, "12n", "-12"},
    {"ChangeSignOfAResult", 0, "2*3=n", "-6"},
    {"BackspaceRemovesTheLastDigit", 0, "123b", "12"},
    {"BackspaceToNothingShowsZero", 0, "1bb", "0"},
    {"ClearEntryKeepsThePendingOperation", 0, "7+5e2=", "9"},
    {"FifteenDigitsAtMost", 0, "12345678901234567", "123456789012345"},
    {"ResultWithFifteenSignificantDigits", 0, "2r", "1,4142135623731"},
};

INSTANTIATE_TEST_SUITE_P(Calculator, CalculatorKeys, testing::ValuesIn(keyRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalculatorState, NonFiniteStartBeginsAtZero) {
    CalculatorState state(std::numeric_limits<double>::infinity());
    EXPECT_EQ(state.Value(), 0.0);
}

TEST(CalculatorState, OverflowFails) {
    CalculatorState state(1e308);
    press(state, '*');
    press(state, '1');
    press(state, '0');
    press(state, '=');
    EXPECT_TRUE(state.Failed());
}

class CalculatorDialogTest : public testing::Test {
protected:
    QString display() const { return dialog.findChild<QLineEdit*>(QStringLiteral("Calculator_Display"))->text(); }
    void click(const char* name) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    CalculatorDialog dialog;
};

TEST_F(CalculatorDialogTest, StartsFromTheGivenValueWithTheDecimalSymbol) {
    dialog.SetValue(1234.5, ',');
    EXPECT_EQ(display(), QStringLiteral("1234,5"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("Calculator_DecimalPoint"))->text(), QStringLiteral(","));
}

TEST_F(CalculatorDialogTest, ButtonsCalculateAndOkReturnsTheResult) {
    dialog.SetValue(0);
    dialog.show();
    click("Calculator_Digit9");
    click("Calculator_Multiply");
    click("Calculator_Digit4");
    click("Calculator_Add");
    EXPECT_EQ(display(), QStringLiteral("36"));
    click("Calculator_Digit4");
    click("Calculator_SquareRoot");
    click("Calculator_OK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.Value(), 38.0);
}

TEST_F(CalculatorDialogTest, KeyboardTypesAndEnterConfirms) {
    dialog.SetValue(5, ',');
    dialog.show();
    QTest::keyClicks(&dialog, QStringLiteral("1,5*4="));
    EXPECT_EQ(display(), QStringLiteral("6"));
    QTest::keyClicks(&dialog, QStringLiteral("-1"));
    QTest::keyClick(&dialog, Qt::Key_Backspace);
    QTest::keyClick(&dialog, Qt::Key_2);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.Value(), 4.0);
}

TEST_F(CalculatorDialogTest, EscapeCancelsAndKeepsTheStartValue) {
    dialog.SetValue(7);
    dialog.show();
    QTest::keyClicks(&dialog, QStringLiteral("99"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(dialog.Value(), 7.0);
}

TEST_F(CalculatorDialogTest, AFaultCannotBeConfirmed) {
    dialog.SetValue(1);
    dialog.show();
    QTest::keyClicks(&dialog, QStringLiteral("/0="));
    EXPECT_EQ(display(), QStringLiteral("E"));
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("Calculator_OK"))->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
}

// The keys go where a person's keys go: to the widget that has the focus.
void typeAsAPerson(const char* keys) {
    for (const char* k = keys; *k != '\0'; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
}

TEST_F(CalculatorDialogTest, AfterAFaultEnterConfirmsTheNextValidResult) {
    dialog.SetValue(2);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    typeAsAPerson("/0=");
    ASSERT_EQ(display(), QStringLiteral("E"));
    typeAsAPerson("c16r");
    ASSERT_EQ(display(), QStringLiteral("4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.Value(), 4.0);
}

struct KeyTipRow {
    const char* button;
    const char* language;
    const char* tip;  // UTF-8
};

class CalculatorKeyTips : public testing::TestWithParam<KeyTipRow> {
protected:
    void TearDown() override { i18n::PTraduzir("EN"); }
};

TEST_P(CalculatorKeyTips, ShowTheButtonsKeyInTheLanguageInForce) {
    i18n::PTraduzir(GetParam().language);
    CalculatorDialog dialog;
    const auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(GetParam().button));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(GetParam().tip));
}

INSTANTIATE_TEST_SUITE_P(Calculator, CalculatorKeyTips,
                         testing::Values(KeyTipRow{"Calculator_Digit7", "EN", "Key: 7"},
                                         KeyTipRow{"Calculator_Divide", "ES", "Tecla: /"},
                                         KeyTipRow{"Calculator_Multiply", "PT", "Teclas: *  X"},
                                         KeyTipRow{"Calculator_SquareRoot", "EN", "Key: R"},
                                         KeyTipRow{"Calculator_ClearAll", "EN", "Key: C"},
                                         KeyTipRow{"Calculator_ChangeSign", "EN", "Key: F9"},
                                         KeyTipRow{"Calculator_Backspace", "EN", "Key: Backspace"},
                                         KeyTipRow{"Calculator_DecimalPoint", "ES", "Teclas: .  ,"}),
                         [](const auto& info) { return std::string(info.param.button).substr(11) + info.param.language; });

TEST(CalculatorKeyTipsAll, EveryButtonOfTheCalculatorHasOne) {
    CalculatorDialog dialog;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
    }
}

}  // namespace
}  // namespace zelmora::ui

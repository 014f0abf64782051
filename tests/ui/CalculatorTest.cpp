/*
 * Works a real calculator dialog by mouse and keyboard and checks its display, its result code and
 * the value it hands back. The tests find the widgets by object name, so renaming one in the
 * dialog breaks them. A test sets the start value first, shows the dialog, enters keys or clicks,
 * and then confirms or cancels. The key tips are checked separately, with the language chosen
 * before the dialog is built.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/calculator/CalculatorDialog.h"
#include "i18n/Catalogue.h"
#include "ui/common/QtText.h"

namespace zelmora::ui {
namespace {

class CalculatorDialogTest : public testing::Test {
protected:
    QString display() const { return dialog.findChild<QLineEdit*>(QStringLiteral("Calculator_Display"))->text(); }
    // The name must belong to an existing button; the lookup result is used without a check.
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

// Pressing add completes 9 * 4 and shows 36. The root then applies only to the newly typed 4,
// giving 2, and OK finishes the waiting addition: 36 + 2 = 38.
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
    // Typing replaces the start value 5, and the comma is the decimal symbol chosen above: 1.5 * 4
    // = 6.
    QTest::keyClicks(&dialog, QStringLiteral("1,5*4="));
    EXPECT_EQ(display(), QStringLiteral("6"));
    QTest::keyClicks(&dialog, QStringLiteral("-1"));
    // Backspace removes the 1 and 2 takes its place, so Enter finishes 6 - 2 = 4 without a
    // separate equals key.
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
    // The typed 99 is dropped, and the caller still reads the value it passed in.
    EXPECT_DOUBLE_EQ(dialog.Value(), 7.0);
}

TEST_F(CalculatorDialogTest, AFaultCannotBeConfirmed) {
    dialog.SetValue(1);
    dialog.show();
    QTest::keyClicks(&dialog, QStringLiteral("/0="));
    EXPECT_EQ(display(), QStringLiteral("E"));
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("Calculator_OK"))->isEnabled());
    // Enter must not get round the disabled OK button: the dialog stays open on the fault.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
}

// The keys go where a person's keys go: to the widget that has the focus.
void typeAsAPerson(const char* keys) {
    // The focus is looked up again for each key, because the key before may have moved it. Some
    // widget must have the focus, which is why the caller first waits for an active window.
    for (const char* k = keys; *k != '\0'; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
}

TEST_F(CalculatorDialogTest, AfterAFaultEnterConfirmsTheNextValidResult) {
    dialog.SetValue(2);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    typeAsAPerson("/0=");
    ASSERT_EQ(display(), QStringLiteral("E"));
    // C clears the fault, and the root of 16 gives a valid 4, so Enter has to confirm again.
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
    // The language is shared by the whole program, so it is set back to English for the tests that
    // follow.
    void TearDown() override { i18n::PTraduzir("EN"); }
};

TEST_P(CalculatorKeyTips, ShowTheButtonsKeyInTheLanguageInForce) {
    i18n::PTraduzir(GetParam().language);
    CalculatorDialog dialog;
    const auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(GetParam().button));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(GetParam().tip));
}

// The name generator drops the 11 characters of "Calculator_" and adds the language, giving names
// such as Digit7EN.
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

// Covers buttons that have no row above, so a button added without a key tip fails here and is
// reported by its object name.
TEST(CalculatorKeyTipsAll, EveryButtonOfTheCalculatorHasOne) {
    CalculatorDialog dialog;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
    }
}

}  // namespace
}  // namespace zelmora::ui

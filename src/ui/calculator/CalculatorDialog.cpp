/*
 * Builds the keypad and turns clicks and key presses into calls on one CalculatorState, which does
 * the arithmetic. Clicks arrive through the press methods or the digit lambdas, typed keys through
 * keyPressEvent and handleKey; after either, refresh() copies the state's text to the display and
 * enables OK only while the state has not failed. value_ is kept apart from the running state: it
 * changes only in SetValue and in a successful accept(), so a cancelled dialog still reports its
 * start value.
 */
#include "ui/calculator/CalculatorDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/calculator/CalculatorKeyTips.h"
#include "ui/common/QtText.h"

namespace zelmora::ui {

CalculatorDialog::CalculatorDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CalculatorDialog"));
    auto* layout = new QVBoxLayout(this);
    display_ = new QLineEdit(this);
    display_->setObjectName(QStringLiteral("Calculator_Display"));
    display_->setReadOnly(true);
    display_->setAlignment(Qt::AlignRight);
    // Without focus the display cannot intercept keys meant for keyPressEvent.
    display_->setFocusPolicy(Qt::NoFocus);
    QFont big = display_->font();
    big.setPointSize(big.pointSize() + 4);
    display_->setFont(big);
    layout->addWidget(display_);

    auto* grid = new QGridLayout;
    addKey(grid, QStringLiteral("C"), QStringLiteral("Calculator_ClearAll"), 0, 0, &CalculatorDialog::pressClearAll);
    addKey(grid, QStringLiteral("CE"), QStringLiteral("Calculator_ClearEntry"), 0, 1,
           &CalculatorDialog::pressClearEntry);
    addKey(grid, QStringLiteral("\u2190"), QStringLiteral("Calculator_Backspace"), 0, 2,
           &CalculatorDialog::pressBackspace);
    addKey(grid, QStringLiteral("\u221A"), QStringLiteral("Calculator_SquareRoot"), 0, 3,
           &CalculatorDialog::pressSquareRoot);
    // Row and column of each digit, indexed by the digit itself: 0 sits at {4, 1} and 7 at {1, 0},
    // so 7, 8 and 9 form the top digit row.
    const int digitRows[10][2] = {{4, 1}, {3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1}, {1, 2}};
    for (int digit = 0; digit <= 9; ++digit) addDigitKey(grid, digit, digitRows[digit][0], digitRows[digit][1]);
    addKey(grid, QStringLiteral("\u00F7"), QStringLiteral("Calculator_Divide"), 1, 3, &CalculatorDialog::pressDivide);
    addKey(grid, QStringLiteral("\u00D7"), QStringLiteral("Calculator_Multiply"), 2, 3,
           &CalculatorDialog::pressMultiply);
    addKey(grid, QStringLiteral("\u2212"), QStringLiteral("Calculator_Subtract"), 3, 3,
           &CalculatorDialog::pressSubtract);
    addKey(grid, QStringLiteral("+"), QStringLiteral("Calculator_Add"), 4, 3, &CalculatorDialog::pressAdd);
    addKey(grid, QStringLiteral("\u00B1"), QStringLiteral("Calculator_ChangeSign"), 4, 0,
           &CalculatorDialog::pressChangeSign);
    addKey(grid, QStringLiteral("."), QStringLiteral("Calculator_DecimalPoint"), 4, 2,
           &CalculatorDialog::pressDecimalPoint);
    addKey(grid, QStringLiteral("="), QStringLiteral("Calculator_Equals"), 5, 0, &CalculatorDialog::pressEquals, 4);
    layout->addLayout(grid);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton_ = buttons->button(QDialogButtonBox::Ok);
    okButton_->setObjectName(QStringLiteral("Calculator_OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Calculator_Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CalculatorDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CalculatorDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The tips are chosen by object name among the dialog's children, so this must follow the
    // creation and naming of all buttons, OK and Cancel included.
    ShowCalculatorKeyTips(this);
    // Uses display_ and okButton_, so both must exist by now.
    refresh();
}

QPushButton* CalculatorDialog::addKey(QGridLayout* grid, const QString& caption, const QString& name, int row,
                                      int column, void (CalculatorDialog::*action)(), int columnSpan) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // Keys never take the focus, so the keyboard always reaches the calculator itself.
    button->setFocusPolicy(Qt::NoFocus);
    // Push buttons in a dialog are auto-default unless told otherwise, which makes them candidates
    // for Enter; turning that off leaves Enter to the OK and Cancel box.
    button->setAutoDefault(false);
    button->setMinimumSize(44, 32);
    grid->addWidget(button, row, column, 1, columnSpan);
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

// A digit key needs an argument, which the action pointer of addKey cannot carry, so a lambda
// captures the digit by value. The digit also ends the object name, as in Calculator_Digit7, where
// keysOf reads it back for the tooltip.
void CalculatorDialog::addDigitKey(QGridLayout* grid, int digit, int row, int column) {
    auto* button = new QPushButton(QString::number(digit), this);
    button->setObjectName(QStringLiteral("Calculator_Digit") + QString::number(digit));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setMinimumSize(44, 32);
    grid->addWidget(button, row, column);
    connect(button, &QPushButton::clicked, this, [this, digit] {
        state_.Digit(digit);
        refresh();
    });
}

// Replaces the whole state, so nothing of an earlier calculation remains. value_ is read back from
// the new state, and the point key, found by its object name, is relabelled with the symbol in
// use.
void CalculatorDialog::SetValue(double value, char decimalSymbol) {
    state_ = calculator::CalculatorState(value, decimalSymbol);
    value_ = state_.Value();
    if (auto* point = findChild<QPushButton*>(QStringLiteral("Calculator_DecimalPoint"))) {
        point->setText(QtFromCp1252(std::string(1, decimalSymbol)));
    }
    refresh();
}

// Completes a pending operation first, so 2 + 3 followed by OK acts as if "=" had been pressed. If
// that fails, the dialog stays open showing the state's text, and value_ keeps its previous value.
void CalculatorDialog::accept() {
    state_.Equals();
    refresh();
    if (state_.Failed()) return;
    value_ = state_.Value();
    QDialog::accept();
}

void CalculatorDialog::refresh() {
    display_->setText(QtFromCp1252(state_.Display()));
    const bool usable = !state_.Failed();
    // Must be read before setEnabled below, since it compares the button's old condition with the
    // new one. After a failure OK is disabled; once the state is usable again, this is true for
    // that one call.
    const bool regained = usable && !okButton_->isEnabled();
    okButton_->setEnabled(usable);
    // Disabling OK passed the focus on to Cancel, where Enter would throw the result away.
    if (regained) {
        okButton_->setDefault(true);
        okButton_->setFocus(Qt::OtherFocusReason);
    }
}

// Keys the calculator does not use go on to QDialog, which handles Enter and Escape.
void CalculatorDialog::keyPressEvent(QKeyEvent* event) {
    if (handleKey(event)) {
        refresh();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Returns whether the key was used, and leaves the refresh to keyPressEvent. Editing keys are
// matched by key code first; the rest are matched by the character typed, so the keyboard layout
// does not matter.
bool CalculatorDialog::handleKey(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Backspace: state_.Backspace(); return true;
        case Qt::Key_Delete: state_.ClearEntry(); return true;
        case Qt::Key_F9: state_.ChangeSign(); return true;
        default: break;
    }
    const QString text = event->text();
    if (text.size() != 1) return false;
    const QChar c = text.front();
    // isDigit() also accepts the digits of other scripts; the limit of 0x80 leaves just 0 to 9.
    if (c.isDigit() && c.unicode() < 0x80) {
        state_.Digit(c.digitValue());
        return true;
    }
    // A character outside Latin-1 becomes 0 here and falls to the default, which reports the key
    // as unused.
    switch (c.toLatin1()) {
        case '.':
        case ',': state_.DecimalPoint(); return true;
        case '+': state_.Operator(calculator::CalculatorState::Operation::Add); return true;
        case '-': state_.Operator(calculator::CalculatorState::Operation::Subtract); return true;
        case '*':
        case 'x':
        case 'X': state_.Operator(calculator::CalculatorState::Operation::Multiply); return true;
        case '/': state_.Operator(calculator::CalculatorState::Operation::Divide); return true;
        case '=': state_.Equals(); return true;
        case 'c':
        case 'C': state_.ClearAll(); return true;
        case 'r':
        case 'R': state_.SquareRoot(); return true;
        default: return false;
    }
}

}  // namespace zelmora::ui

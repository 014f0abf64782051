// The calculator window of the Calculation menu: starts from a double, lets the user work with
// buttons or the keyboard, and hands back the double shown when the user confirms.
// Keys: digits, "." or "," for the decimal point, + - * /, "=" , Enter (confirm), Escape
// (cancel), Backspace, Delete (CE), C (clear all), R (square root), F9 (change sign).
#pragma once

#include <QDialog>

#include "calculator/CalculatorState.h"

class QLineEdit;
class QPushButton;
class QGridLayout;

namespace zelmora::ui {

class CalculatorDialog : public QDialog {
    Q_OBJECT

public:
    explicit CalculatorDialog(QWidget* parent = nullptr);

    // Starts the calculation afresh from this value; the decimal symbol is the one displayed.
    void SetValue(double value, char decimalSymbol = '.');
    // The value confirmed with OK (or the start value when the dialog was not confirmed).
    double Value() const { return value_; }

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* addKey(QGridLayout* grid, const QString& caption, const QString& name, int row, int column,
                        void (CalculatorDialog::*action)(), int columnSpan = 1);
    void addDigitKey(QGridLayout* grid, int digit, int row, int column);
    bool handleKey(QKeyEvent* event);
    void refresh();

    void pressAdd() {
        state_.Operator(calculator::CalculatorState::Operation::Add);
        refresh();
    }
    void pressSubtract() {
        state_.Operator(calculator::CalculatorState::Operation::Subtract);
        refresh();
    }
    void pressMultiply() {
        state_.Operator(calculator::CalculatorState::Operation::Multiply);
        refresh();
    }
    void pressDivide() {
        state_.Operator(calculator::CalculatorState::Operation::Divide);
        refresh();
    }
    void pressEquals() {
        state_.Equals();
        refresh();
    }
    void pressSquareRoot() {
        state_.SquareRoot();
        refresh();
    }
    void pressChangeSign() {
        state_.ChangeSign();
        refresh();
    }
    void pressDecimalPoint() {
        state_.DecimalPoint();
        refresh();
    }
    void pressBackspace() {
        state_.Backspace();
        refresh();
    }
    void pressClearEntry() {
        state_.ClearEntry();
        refresh();
    }
    void pressClearAll() {
        state_.ClearAll();
        refresh();
    }

    calculator::CalculatorState state_;
    double value_ = 0.0;
    QLineEdit* display_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace zelmora::ui

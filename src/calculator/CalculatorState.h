// The arithmetic behind the calculator dialog: a pocket calculator with one pending operation,
// working in doubles. Plain C++ so that its rules are tested without a window; the dialog only
// turns buttons and keys into these calls and shows Display().
#pragma once

#include <string>

namespace zelmora::calculator {

class CalculatorState {
public:
    enum class Operation { None, Add, Subtract, Multiply, Divide };

    // A start value that is not finite starts at 0. The decimal symbol is only for display.
    explicit CalculatorState(double start = 0.0, char decimalSymbol = '.');

    void Digit(int digit);
    void DecimalPoint();
    void Operator(Operation operation);
    void Equals();
    void SquareRoot();
    void ChangeSign();
    void Backspace();
    void ClearEntry();
    void ClearAll();

    // What the display shows: the number being typed, or the last result; "E" after a fault
    // (division by zero, root of a negative number, overflow) until C.
    std::string Display() const;
    bool Failed() const { return failed_; }
    // The number shown on the display (0 after a fault).
    double Value() const;

private:
    static constexpr std::size_t maximumDigits = 15;

    double apply(double left, Operation operation, double right);
    void showResult(double value);
    void startEntry();

    char decimalSymbol_;
    double current_ = 0.0;
    double accumulator_ = 0.0;
    Operation pending_ = Operation::None;
    std::string entry_;  // the digits being typed, with '.' as decimal point; empty when not typing
    bool operandReady_ = false;
    bool failed_ = false;
};

}  // namespace zelmora::calculator

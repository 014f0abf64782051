/*
 * Holds a left operand, a pending operation and the number on display, which is either typed text
 * or a stored result. Keys edit the text; operators and Equals read it through Value(), compute in
 * apply and store through showResult, which ends the typing. operandReady_ records whether a right
 * operand was given since the last operator. A fault sets failed_, and the other keys then do
 * nothing until ClearAll.
 */
#include "calculator/CalculatorState.h"

#include <charconv>
#include <cmath>

namespace zelmora::calculator {

namespace {

// Fifteen significant digits hide binary rounding, so 0.1 + 0.2 shows as 0.3.
std::string generalText(double value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, written.ptr);
}

// Sign and decimal point do not count towards maximumDigits.
std::size_t digitCount(const std::string& entry) {
    std::size_t count = 0;
    for (char c : entry) count += (c >= '0' && c <= '9') ? 1 : 0;
    return count;
}

}  // namespace

CalculatorState::CalculatorState(double start, char decimalSymbol)
    : decimalSymbol_(decimalSymbol), current_(std::isfinite(start) ? start : 0.0) {}

void CalculatorState::startEntry() {
    if (entry_.empty()) entry_ = "0";
    operandReady_ = true;
}

void CalculatorState::Digit(int digit) {
    if (failed_ || digit < 0 || digit > 9) return;
    startEntry();
    if (digitCount(entry_) >= maximumDigits) return;
    // The lone zero gives way to the first digit, so 0 then 7 is "7", and "-0" becomes "-7".
    if (entry_ == "0" || entry_ == "-0") entry_.pop_back();
    entry_ += static_cast<char>('0' + digit);
}

void CalculatorState::DecimalPoint() {
    if (failed_) return;
    startEntry();
    if (entry_.find('.') == std::string::npos) entry_ += '.';
}

void CalculatorState::Backspace() {
    if (failed_ || entry_.empty()) return;
    entry_.pop_back();
    if (entry_.empty() || entry_ == "-") entry_ = "0";
}

void CalculatorState::ChangeSign() {
    if (failed_) return;
    // A result is negated in place and counts as the right operand: 5 + followed by a sign change
    // and Equals gives 0.
    if (entry_.empty()) {
        current_ = -current_;
        operandReady_ = true;
        return;
    }
    if (entry_.front() == '-') {
        entry_.erase(0, 1);
    } else {
        entry_.insert(0, 1, '-');
    }
}

void CalculatorState::SquareRoot() {
    if (failed_) return;
    const double value = Value();
    if (value < 0.0) {
        failed_ = true;
        return;
    }
    showResult(std::sqrt(value));
    operandReady_ = true;
}

void CalculatorState::Operator(Operation operation) {
    if (failed_) return;
    // Works from left to right without precedence: 2 + 3 * 4 shows 5 at the second operator and
    // ends at 20. With no new operand, as in 2 + * 4, the later operator just replaces the earlier
    // one and the result is 8.
    if (pending_ != Operation::None && operandReady_) {
        showResult(apply(accumulator_, pending_, Value()));
    } else if (pending_ == Operation::None) {
        showResult(Value());
    }
    accumulator_ = current_;
    pending_ = operation;
    operandReady_ = false;
}

void CalculatorState::Equals() {
    if (failed_ || pending_ == Operation::None) {
        if (!failed_) showResult(Value());
        return;
    }
    // Without a right operand the left one is used twice, so 5 * = gives 25.
    const double right = operandReady_ ? Value() : accumulator_;
    showResult(apply(accumulator_, pending_, right));
    pending_ = Operation::None;
    operandReady_ = false;
}

// The accumulator and pending operation stay, so 8 + 5, ClearEntry, 3, Equals gives 11.
void CalculatorState::ClearEntry() {
    if (failed_) return;
    entry_.clear();
    current_ = 0.0;
}

void CalculatorState::ClearAll() {
    entry_.clear();
    current_ = 0.0;
    accumulator_ = 0.0;
    pending_ = Operation::None;
    operandReady_ = false;
    failed_ = false;
}

double CalculatorState::apply(double left, Operation operation, double right) {
    double result = right;
    switch (operation) {
        case Operation::Add: result = left + right; break;
        case Operation::Subtract: result = left - right; break;
        case Operation::Multiply: result = left * right; break;
        case Operation::Divide:
            if (right == 0.0) {
                failed_ = true;
                return 0.0;
            }
            result = left / right;
            break;
        case Operation::None: break;
    }
    // Catches overflow, so that neither infinity nor NaN becomes an operand.
    if (!std::isfinite(result)) {
        failed_ = true;
        return 0.0;
    }
    return result;
}

// Callers work out the argument first: it may need the entry cleared here, and apply may set the
// failed_ tested here.
void CalculatorState::showResult(double value) {
    entry_.clear();
    current_ = failed_ ? 0.0 : value;
}

double CalculatorState::Value() const {
    if (failed_) return 0.0;
    if (entry_.empty()) return current_;
    double value = 0.0;
    // from_chars ignores the locale and expects '.', which is why entry_ keeps '.' and
    // decimalSymbol_ is put in for display alone.
    std::from_chars(entry_.data(), entry_.data() + entry_.size(), value);
    return value;
}

std::string CalculatorState::Display() const {
    if (failed_) return "E";
    // A negative zero result compares equal to 0.0 and is shown as "0", not "-0".
    std::string text = entry_.empty() ? generalText(current_ == 0.0 ? 0.0 : current_) : entry_;
    for (char& c : text) {
        if (c == '.') c = decimalSymbol_;
    }
    return text;
}

}  // namespace zelmora::calculator

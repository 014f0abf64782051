/*
 * Drives CalculatorState through strings of key characters and compares the text it displays. A
 * table row gives a start value, the keys and the expected display; press turns one character into
 * one call, and the parameterised test plays the row on a fresh state with ',' as decimal symbol.
 * Two plain tests cover what a display string does not tell: a start value that is not finite,
 * read through Value(), and an overflow, read through Failed().
 */
#include <gtest/gtest.h>

#include <limits>

#include "calculator/CalculatorState.h"

namespace zelmora::calculator {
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
        // Whatever is not a key above is taken as a digit: '7' gives 7. Rows must keep to 0 to 9
        // and the keys above, since 'x' would arrive as 72.
        default: state.Digit(key - '0');
    }
}

class CalculatorKeys : public testing::TestWithParam<KeysRow> {};

TEST_P(CalculatorKeys, DisplayAfterTheKeys) {
    CalculatorState state(GetParam().start, ',');
    for (const char* k = GetParam().keys; *k != '\0'; ++k) press(state, *k);
    EXPECT_EQ(state.Display(), GetParam().display);
}

// A pending operation is worked out when the next operator arrives: 2+3*4= gives 5, then 20. The
// root key touches only the operand being typed: 9+16r= is 9+4. The names end up in test names, so
// they must be unique.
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
    // 1e308 times 10 is beyond the largest double, about 1.8e308.
    CalculatorState state(1e308);
    press(state, '*');
    press(state, '1');
    press(state, '0');
    press(state, '=');
    EXPECT_TRUE(state.Failed());
}

}  // namespace
}  // namespace zelmora::calculator

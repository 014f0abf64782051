// The digit-text arithmetic against the engine's own (machine integers up to 17 pairs, GMP
// beyond): every step's numbers must be the same texts.
#include "engine/DigitTextArithmetic.h"
#include "engine/Extraction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace zelmora::engine {
namespace {

// "39601" with one decimal pair -> "03.96.01,00": pairs joined by '.', ',' where the integer pairs end.
std::string pairTextOf(std::string digits, int decimalPairs) {
    // An odd count of digits gets a zero in front, as pairs are formed from the integer's right
    // end: "39601" becomes "039601".
    if (digits.size() % 2 == 1) digits.insert(0, "0");
    // The decimal zeros go on after the padding, two for each pair, so they leave the integer's
    // pairs as they stand.
    digits.append(2 * static_cast<std::size_t>(decimalPairs), '0');
    const std::size_t pairs = digits.size() / 2;
    std::string text;
    for (std::size_t k = 0; k < pairs; ++k) {
        // The comma stands before pair number pairs - decimalPairs. "39601" with one decimal pair
        // has 4 pairs, so it comes before k = 3. With no decimal pairs that index equals pairs,
        // which k does not reach, and the text holds dots alone.
        if (k > 0) text += k == pairs - static_cast<std::size_t>(decimalPairs) ? ',' : '.';
        text += digits.substr(2 * k, 2);
    }
    return text;
}

void expectSameExtraction(const Extraction& expected, const Extraction& actual) {
    EXPECT_EQ(expected.firstPair, actual.firstPair);
    EXPECT_EQ(expected.firstDigit, actual.firstDigit);
    EXPECT_EQ(expected.firstRemainder, actual.firstRemainder);
    EXPECT_EQ(expected.rootText, actual.rootText);
    // The loop below indexes both lists with one counter, so different lengths end the helper
    // here. ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_EQ(expected.steps.size(), actual.steps.size());
    for (std::size_t i = 0; i < expected.steps.size(); ++i) {
        const ExtractionStep& e = expected.steps[i];
        const ExtractionStep& a = actual.steps[i];
        // Names the step in each failure message of this pass, since the comparisons themselves
        // show just two texts.
        SCOPED_TRACE("step " + std::to_string(e.position));
        EXPECT_EQ(e.stepText, a.stepText);
        EXPECT_EQ(e.rootDigitsBefore, a.rootDigitsBefore);
        EXPECT_EQ(e.doubledRoot, a.doubledRoot);
        EXPECT_EQ(e.digit, a.digit);
        EXPECT_EQ(e.trialDivisor, a.trialDivisor);
        EXPECT_EQ(e.product, a.product);
        EXPECT_EQ(e.remainder, a.remainder);
    }
}

struct PairCase {
    const char* name;
    std::string digits;
    int decimalPairs;
};

// gtest prints a parameter through this operator, so a failure shows the case name and not the raw
// digits.
std::ostream& operator<<(std::ostream& os, const PairCase& c) { return os << c.name; }

class DigitTextArithmeticTest : public ::testing::TestWithParam<PairCase> {};

// Both calls get the same pair text and symbol. The first leaves the choice of arithmetic to the
// engine, the second asks for Portable.
TEST_P(DigitTextArithmeticTest, SameStepsAsTheEngine) {
    const std::string pairText = pairTextOf(GetParam().digits, GetParam().decimalPairs);
    expectSameExtraction(ExtractSquareRoot(pairText, ","), ExtractSquareRootWith(pairText, ",", {}, ExtractionArithmetic::Portable));
}

// The inputs stand on both sides of the 17 pair limit: "39601" with 2 decimal pairs has 5 pairs,
// 35 sevens pad to 36 digits and so to 18 pairs, and 301 threes with 60 decimal pairs give 151 +
// 60 = 211.
INSTANTIATE_TEST_SUITE_P(
    Radicands, DigitTextArithmeticTest,
    ::testing::Values(PairCase{"PerfectSquareOnMachineIntegers", "39601", 2}, PairCase{"TwoWithManyDecimals", "2", 30},
                      PairCase{"ZeroRootBeforeTheDecimals", "0", 25},
                      PairCase{"NinesCarryThroughTheDoubledRoot", std::string(44, '9'), 3},
                      PairCase{"TenToTheForty", "1" + std::string(40, '0'), 2},
                      PairCase{"SquareOfALongNumber", "152415787532388367504953515625361987501905199875019052100", 1},
                      PairCase{"LongestMachinePairsAndOneMore", std::string(35, '7'), 0},
                      PairCase{"AFewHundredPairs", std::string(301, '3'), 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DigitTextArithmeticDraws, SameStepsAsTheEngineOnDrawnDigits) {
    // The seed is fixed, so each run draws the same 200 radicands and a failing round can be
    // repeated.
    std::mt19937_64 draw(20261215);
    for (int round = 0; round < 200; ++round) {
        // Lengths run from 1 to 80 digits, which is up to 40 integer pairs, with 0 to 9 decimal
        // pairs added below.
        const int length = 1 + static_cast<int>(draw() % 80);
        std::string digits;
        // The first digit may be 0 here, so radicands with leading zeros, even whole zero pairs,
        // are drawn too.
        for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + draw() % 10);
        const std::string pairText = pairTextOf(digits, static_cast<int>(draw() % 10));
        SCOPED_TRACE(pairText);
        expectSameExtraction(ExtractSquareRoot(pairText, ","), ExtractSquareRootWith(pairText, ",", {}, ExtractionArithmetic::Portable));
    }
}

}  // namespace
}  // namespace zelmora::engine

// The step model against a recomputation with 128-bit integers straight from the pair text:
// every number brought down, doubled root, estimate, trial and digit.
#include <gtest/gtest.h>

#include <string>

#include "support/EngineFixture.h"
#include "teaching/DigitText.h"
#include "teaching/StepTrials.h"

namespace zelmora::teaching {
namespace {

using Wide = unsigned __int128;

// Reads the digits from the left, so "125" grows as 1, 12, 125 and leading zeros change nothing.
// The caller must pass digits only; an empty text gives 0.
Wide wideOf(const std::string& digits) {
    Wide value = 0;
    for (char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
    return value;
}

// Takes digits off the low end and puts each in front. The loop body runs before the test, so zero
// becomes "0" and not an empty text.
std::string textOf(Wide value) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value > 0);
    return text;
}

class StepTrialsTest : public engine::test::EngineFixture, public ::testing::WithParamInterface<double> {};

TEST_P(StepTrialsTest, AgreesWithWideIntegerRecomputation) {
    const ExplainedExtraction x = ExplainRadicand(GetParam());
    const std::string& pairs = x.pairText;
    // Each pair takes two digits and a separator, except the last, which has no separator:
    // "03.96.01" has 8 characters, and (8 + 1) / 3 = 3 pairs.
    const int pairCount = static_cast<int>(pairs.size() + 1) / 3;
    // The first pair is answered by firstDigit and firstRemainder, so the steps start at the
    // second pair. The loop below indexes by this count, hence the assertion that stops the test.
    ASSERT_EQ(static_cast<int>(x.steps.size()), pairCount - 1);

    const int firstPair = (pairs[0] - '0') * 10 + (pairs[1] - '0');
    // Largest digit whose square fits in the first pair: 03 gives 1 with remainder 2, and 99 gives
    // 9 because 100 is already too big.
    int first = 0;
    while ((first + 1) * (first + 1) <= firstPair) ++first;
    EXPECT_EQ(x.firstDigit, first);
    EXPECT_EQ(x.firstRemainder, firstPair - first * first);

    Wide root = static_cast<Wide>(first);
    Wide remainder = static_cast<Wide>(firstPair - first * first);
    for (int i = 2; i <= pairCount; ++i) {
        const ExplainedStep& step = x.steps[static_cast<std::size_t>(i - 2)];
        SCOPED_TRACE("step " + std::to_string(i));
        // Position of the tens digit of pair i: pair 2 starts at index 3, pair 3 at index 6.
        const std::size_t at = static_cast<std::size_t>(3 * i - 3);
        // With 03.96.01 the second pair gives 2 * 100 + 96 = 296.
        const Wide value = remainder * 100 + static_cast<Wide>((pairs[at] - '0') * 10 + (pairs[at + 1] - '0'));
        EXPECT_EQ(step.broughtDown, textOf(value));
        EXPECT_EQ(step.doubledRoot, textOf(2 * root));

        // The last digit of the value is dropped before dividing by the doubled root: 296 with
        // root 1 gives 29 / 2 = 14, capped at 9. A zero root would divide by zero, so it takes 9
        // directly.
        const Wide byDivision = root == 0 ? 9 : (value / 10) / (2 * root);
        EXPECT_EQ(step.estimate, static_cast<int>(byDivision > 9 ? 9 : byDivision));
        // The estimate leaves out the square of the new digit, so it can be too high but never too
        // low.
        EXPECT_GE(step.estimate, step.digit);

        int largestFitting = 0;
        // Digit 0 gives a product of 0, which fits any value, so the search always ends with a
        // digit. For 296 it stops at once, as 29 * 9 = 261.
        for (int d = 9; d >= 0; --d) {
            if ((20 * root + static_cast<Wide>(d)) * static_cast<Wide>(d) <= value) {
                largestFitting = d;
                break;
            }
        }
        EXPECT_EQ(step.digit, largestFitting);
        // Both ends count: estimate 5 and digit 4 make two trials.
        ASSERT_EQ(static_cast<int>(step.trials.size()), step.estimate - step.digit + 1);
        for (std::size_t k = 0; k < step.trials.size(); ++k) {
            const Trial& trial = step.trials[k];
            EXPECT_EQ(trial.digit, step.estimate - static_cast<int>(k));
            EXPECT_EQ(trial.divisor, textOf(20 * root + static_cast<Wide>(trial.digit)));
            EXPECT_EQ(wideOf(trial.product), wideOf(trial.divisor) * static_cast<Wide>(trial.digit));
            EXPECT_EQ(trial.fits, wideOf(trial.product) <= value);
            // Trying stops at the first digit that fits, so only the last trial may fit.
            EXPECT_EQ(trial.fits, k + 1 == step.trials.size());
        }
        const Wide product = (20 * root + static_cast<Wide>(step.digit)) * static_cast<Wide>(step.digit);
        EXPECT_EQ(step.product, textOf(product));
        EXPECT_EQ(step.remainder, textOf(value - product));
        // The next step continues from the values computed here, not from those of the model: 296
        // - 261 = 35 and root 19, then 3501 with doubled root 38.
        remainder = value - product;
        root = root * 10 + static_cast<Wide>(step.digit);
    }
}

// Zero and a zero first pair, exact squares, digits 9 and 0, a remainder with two digits in the
// first pair, the machine-integer limit (17 pairs) and beyond it.
INSTANTIATE_TEST_SUITE_P(Radicands, StepTrialsTest,
                         ::testing::Values(0.0, 0.25, 0.01, 1.0, 2.0, 3.0, 7.0, 10.0, 99.0, 100.0, 99.99, 39601.0,
                                           123456.78, 999999999.0, 1e15, 2.5e20, 1e28, 1e30, 3.3e35));

// The last row has a dividend longer than a 64-bit integer can hold, so the quotient must come
// from the digit texts.
TEST(EstimateDigitTest, QuotientCappedAtNineAndNineForZeroDivisor) {
    EXPECT_EQ(EstimateDigit("10", "2"), 5);
    EXPECT_EQ(EstimateDigit("29", "2"), 9);
    EXPECT_EQ(EstimateDigit("3", "4"), 0);
    EXPECT_EQ(EstimateDigit("5", "0"), 9);
    EXPECT_EQ(EstimateDigit("1000000000000000000000000", "123456789012"), 9);
}

struct LongDivisionCase {
    const char* dividend;
    const char* divisor;
    unsigned long long check;  // the same quotient in machine integers
};

class QuotientOfTest : public ::testing::TestWithParam<LongDivisionCase> {};

// Each expected quotient is itself checked against machine division, so a mistyped row fails too.
// A zero divisor gives 0 here, while EstimateDigit answers 9.
TEST_P(QuotientOfTest, AgreesWithIntegerDivision) {
    const LongDivisionCase c = GetParam();
    // Comparing texts also fixes the form: "0099" by "03" must give "33", without leading zeros.
    EXPECT_EQ(QuotientOf(c.dividend, c.divisor), std::to_string(c.check));
    const unsigned long long dividend = std::stoull(c.dividend);
    const unsigned long long divisor = std::stoull(c.divisor);
    EXPECT_EQ(c.check, divisor == 0 ? 0 : dividend / divisor);
}

INSTANTIATE_TEST_SUITE_P(Rows, QuotientOfTest,
                         ::testing::Values(LongDivisionCase{"29", "2", 14}, LongDivisionCase{"10", "2", 5},
                                           LongDivisionCase{"3", "4", 0}, LongDivisionCase{"0", "7", 0},
                                           LongDivisionCase{"5", "0", 0}, LongDivisionCase{"490", "54", 9},
                                           LongDivisionCase{"1000000000000", "999", 1001001001},
                                           LongDivisionCase{"0099", "03", 33}));

}  // namespace
}  // namespace zelmora::teaching

// The portable number texts: the bytes every build writes and the values every build reads.
#include "base/FloatText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace zelmora::base {
namespace {

// The name does two jobs: it is the suffix of the generated test and what a failure prints. It
// must therefore be unique within the suite and hold only characters GoogleTest allows in a test
// name.
struct WrittenCase {
    const char* name;
    double value;
    int decimals;
    const char* text;
};

// GoogleTest finds this operator when it prints a parameter. Without it a failing row would show
// as the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const WrittenCase& c) { return os << c.name; }

class ScientificTextTest : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(ScientificTextTest, WritesTheCorrectlyRoundedDigits) {
    EXPECT_EQ(GetParam().text, ScientificText(GetParam().value, GetParam().decimals));
}

// The second number counts the digits after the point, so 14 gives 15 significant digits. Rounding
// goes by the exact binary value: 0.125 is held exactly, so one decimal is a true tie between
// 1.2e-01 and 1.3e-01 and the even digit wins. The exponent carries a sign and at least two
// digits, with a third only when needed, as in e+300.
INSTANTIATE_TEST_SUITE_P(
    Values, ScientificTextTest,
    ::testing::Values(WrittenCase{"Zero", 0.0, 14, "0.00000000000000e+00"},
                      WrittenCase{"Integer", 39601, 14, "3.96010000000000e+04"},
                      WrittenCase{"NegativeFraction", -0.125, 14, "-1.25000000000000e-01"},
                      WrittenCase{"TenthIsNotExact", 0.1, 14, "1.00000000000000e-01"},
                      WrittenCase{"SeventeenDigitsRoundedToFifteen", 0.30000000000000004, 14, "3.00000000000000e-01"},
                      WrittenCase{"TieOnTheExactBinaryValueRoundsToEven", 0.125, 1, "1.2e-01"},
                      WrittenCase{"ThreeDigitExponent", 1e300, 14, "1.00000000000000e+300"},
                      WrittenCase{"LargestDouble", std::numeric_limits<double>::max(), 14, "1.79769313486232e+308"},
                      WrittenCase{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), 14,
                                  "4.94065645841247e-324"},
                      WrittenCase{"TwoToTheSixtyFour", 18446744073709551616.0, 14, "1.84467440737096e+19"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadCase {
    const char* name;
    const char* text;
    double value;
    // Count of characters taken from the start of the text. 0 means no number was found, which
    // tells "-." apart from a real zero.
    std::size_t used;
    // Set for a number too large or too small for a double. The value is then 0, yet used still
    // covers the whole number: 5 for "1e400".
    bool outOfRange;
};

std::ostream& operator<<(std::ostream& os, const ReadCase& c) { return os << c.name; }

class ReadDecimalTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadDecimalTest, ReadsTheNearestDouble) {
    const ReadDouble read = ReadDecimal(GetParam().text);
    // Exact equality on purpose: a neighbouring double is a wrong answer here, so a tolerance
    // would hide the very errors these rows look for.
    EXPECT_EQ(GetParam().value, read.value);
    EXPECT_EQ(GetParam().used, read.used);
    EXPECT_EQ(GetParam().outOfRange, read.outOfRange);
}

// 9007199254740993 is 2^53 + 1, midway between two doubles, and goes to the even one, 2^53. An
// exponent counts only with digits behind it, so "3e+" gives 3 with one character used, and "0x10"
// gives the 0 before the x.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDecimalTest,
    ::testing::Values(ReadCase{"Integer", "39601", 39601, 5, false}, ReadCase{"Fraction", "0.125", 0.125, 5, false},
                      ReadCase{"Negative", "-2.5", -2.5, 4, false}, ReadCase{"PointFirst", ".5", 0.5, 2, false},
                      ReadCase{"PointLast", "7.", 7, 2, false}, ReadCase{"Exponent", "1e40", 1e40, 4, false},
                      ReadCase{"ExponentWithoutDigitsIsNotRead", "3e+", 3, 1, false},
                      ReadCase{"StopsAtTheFirstOtherCharacter", "12,5", 12, 2, false},
                      ReadCase{"HalfwayBetweenDoublesRoundsToEven", "9007199254740993", 9007199254740992.0, 16, false},
                      ReadCase{"ManyDigitsRoundCorrectly", "0.1000000000000000055511151231257827", 0.1, 36, false},
                      ReadCase{"SubnormalIsHeld", "5e-324", std::numeric_limits<double>::denorm_min(), 6, false},
                      ReadCase{"TooLarge", "1e400", 0, 5, true}, ReadCase{"TooSmall", "1e-400", 0, 6, true},
                      ReadCase{"NoDigits", "-.", 0, 0, false}, ReadCase{"LeadingBlankIsNoNumber", " 1", 0, 0, false},
                      ReadCase{"PlusIsNoNumber", "+1", 0, 0, false}, ReadCase{"InfinityIsNoNumber", "inf", 0, 0, false},
                      ReadCase{"HexadecimalStopsAtTheX", "0x10", 0, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::base

// The digit-text operations against GMP's numbers, and the extraction that finds each digit on
// digit texts against the one that takes the root's digits from GMP: every step's numbers must
// be the same texts.
#include "engine/DigitTexts.h"
#include "engine/Extraction.h"

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <cstdint>
#include <random>
#include <string>

namespace zelmora::engine {
namespace {

// "39601" with one decimal pair -> "03.96.01,00": pairs joined by '.', ',' where the integer pairs end.
std::string pairTextOf(std::string digits, int decimalPairs) {
    // Without the zero in front, "39601" would be cut as 39, 60, 1 and the last pair would be
    // short.
    if (digits.size() % 2 == 1) digits.insert(0, "0");
    digits.append(2 * static_cast<std::size_t>(decimalPairs), '0');
    const std::size_t pairs = digits.size() / 2;
    std::string text;
    for (std::size_t k = 0; k < pairs; ++k) {
        // For "2" with two decimal pairs there are 3 pairs and the comma goes before k = 1, giving
        // "02,00.00". The test for k > 0 keeps a separator from opening the text.
        if (k > 0) text += k == pairs - static_cast<std::size_t>(decimalPairs) ? ',' : '.';
        text += digits.substr(2 * k, 2);
    }
    return text;
}

// Compares the head of the extraction first and then each step field by field, so a failure names
// the number that differs and not just the step.
void expectSameExtraction(const Extraction& expected, const Extraction& actual) {
    EXPECT_EQ(expected.firstPair, actual.firstPair);
    EXPECT_EQ(expected.firstDigit, actual.firstDigit);
    EXPECT_EQ(expected.firstRemainder, actual.firstRemainder);
    EXPECT_EQ(expected.rootText, actual.rootText);
    // Must hold before the loop, which reads actual.steps by the expected list's index.
    ASSERT_EQ(expected.steps.size(), actual.steps.size());
    for (std::size_t i = 0; i < expected.steps.size(); ++i) {
        const ExtractionStep& e = expected.steps[i];
        const ExtractionStep& a = actual.steps[i];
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

// The first digit is 1 to 9, so the text has no leading zero and equals GMP's own spelling of the
// number. Callers pass a length of at least 1; one digit is made in either case.
std::string drawnDigits(std::mt19937_64& draw, std::size_t length) {
    std::string digits(1, static_cast<char>('1' + draw() % 9));
    while (digits.size() < length) digits += static_cast<char>('0' + draw() % 10);
    return digits;
}

// Holds its own strings, so a result stays usable after the buffers it was worked in are gone.
// When fits is false, difference is empty and carries no meaning.
struct Worked {
    std::string product, difference;
    bool fits;
};

// Gives SubtractProduct the two buffers it writes to and copies the results out before those
// buffers go out of scope.
Worked subtractProduct(const std::string& number, unsigned digit, const std::string& minuend) {
    // A number of n digits times one digit has at most n + 1 digits, as 99 x 9 = 891 shows, and
    // the difference is no longer than the minuend; the larger of the two sizes holds either. The
    // '?' filler would show up in a result that took in a byte never written.
    std::string product(std::max(minuend.size(), number.size() + 1), '?');
    std::string difference = product;
    const StepNumbers n = SubtractProduct(number, digit, minuend, product.data(), difference.data());
    return {std::string(n.product), n.fits ? std::string(n.difference) : "", n.fits};
}

// The product and the difference against GMP's, around the eight-digit blocks: nines that carry
// through every block, zeros that borrow through them, minuends shorter and longer than the
// product, with and without the leading zeros of a step text.
TEST(DigitTexts, ProductAndDifferenceAgreeWithGmp) {
    std::mt19937_64 draw(20261216);
    // 41 digits are five blocks of eight and one digit more, so lengths just below, at and just
    // above a block's end all occur.
    for (std::size_t length = 1; length <= 41; ++length) {
        const std::string nines(length, '9');
        // Digit 0 belongs to the range: its product has to be the single digit "0", however long
        // the number is.
        for (unsigned digit = 0; digit <= 9; ++digit) {
            for (const std::string& number : {nines, drawnDigits(draw, length)}) {
                const mpz_class product = mpz_class(number, 10) * digit;
                const std::string exact = product.get_str();
                // The drawn length runs from 1 to length + 2, while the product has at most length
                // + 1 digits, so minuends fall on both sides of it.
                std::string minuend = drawnDigits(draw, 1 + draw() % (length + 2));
                if (draw() % 2 == 0) minuend = "00" + minuend;
                // Besides the drawn minuend, the product itself must leave 0, and a 1 followed by
                // as many zeros as the product has digits makes the borrow run through them: for
                // 99 x 9 = 891 that is 1000 - 891 = 109.
                for (const std::string& m : {minuend, exact, std::string("1" + std::string(exact.size(), '0'))}) {
                    SCOPED_TRACE(m + " - " + number + " x " + std::to_string(digit));
                    const Worked w = subtractProduct(number, digit, m);
                    EXPECT_EQ(w.product, exact);
                    const bool fits = product <= mpz_class(m, 10);
                    // Ends the test at a wrong verdict, because the difference below has a value
                    // to compare just when the product fits.
                    ASSERT_EQ(w.fits, fits);
                    if (fits) {
                        // The outer mpz_class turns gmpxx's unevaluated subtraction into a number,
                        // which get_str needs.
                        EXPECT_EQ(w.difference, mpz_class(mpz_class(m, 10) - product).get_str());
                    }
                }
            }
        }
    }
}

// The texts come out in their shortest form, but zero keeps one digit. 0 x 7 taken from "005"
// leaves "5", and 41 x 1 taken from "041" leaves "0" and not an empty text; a product equal to the
// minuend still fits.
TEST(DigitTexts, LeadingZerosAndTheZeroProduct) {
    EXPECT_EQ(WithoutLeadingZeros("000"), "0");
    EXPECT_EQ(WithoutLeadingZeros("0012"), "12");
    const Worked zero = subtractProduct("0", 7, "005");
    EXPECT_EQ(zero.product, "0");
    EXPECT_EQ(zero.difference, "5");
    const Worked exact = subtractProduct("41", 1, "041");
    EXPECT_EQ(exact.difference, "0");
    EXPECT_TRUE(exact.fits);
}

struct PairCase {
    const char* name;
    std::string digits;
    int decimalPairs;
};

std::ostream& operator<<(std::ostream& os, const PairCase& c) { return os << c.name; }

class PortableExtraction : public ::testing::TestWithParam<PairCase> {};

// Here the default extraction is the reference, so a difference points to the digit search on
// texts.
TEST_P(PortableExtraction, SameStepsAsTheEngine) {
    const std::string pairText = pairTextOf(GetParam().digits, GetParam().decimalPairs);
    expectSameExtraction(ExtractSquareRoot(pairText, ","),
                         ExtractSquareRootWith(pairText, ",", {}, ExtractionArithmetic::Portable));
}

// The zero radicand keeps the root at 0 through all 26 pairs, the nines make carries run through
// the doubled root, and 10 to the 40th puts long runs of zeros into the pairs.
INSTANTIATE_TEST_SUITE_P(
    Radicands, PortableExtraction,
    ::testing::Values(PairCase{"PerfectSquareOnMachineIntegers", "39601", 2}, PairCase{"TwoWithManyDecimals", "2", 30},
                      PairCase{"ZeroRootBeforeTheDecimals", "0", 25},
                      PairCase{"NinesCarryThroughTheDoubledRoot", std::string(44, '9'), 3},
                      PairCase{"TenToTheForty", "1" + std::string(40, '0'), 2},
                      PairCase{"SquareOfALongNumber", "152415787532388367504953515625361987501905199875019052100", 1},
                      PairCase{"LongestMachinePairsAndOneMore", std::string(35, '7'), 0},
                      PairCase{"AFewHundredPairs", std::string(301, '3'), 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PortableExtractionDraws, SameStepsAsTheEngineOnDrawnDigits) {
    std::mt19937_64 draw(20261215);
    // Each round draws the length, then the digits, then the decimal pairs. A changed order would
    // give other radicands from the same seed.
    for (int round = 0; round < 200; ++round) {
        const int length = 1 + static_cast<int>(draw() % 80);
        std::string digits;
        for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + draw() % 10);
        const std::string pairText = pairTextOf(digits, static_cast<int>(draw() % 10));
        // The whole radicand goes into the failure message, so a failing draw can be copied into a
        // case of its own.
        SCOPED_TRACE(pairText);
        expectSameExtraction(ExtractSquareRoot(pairText, ","),
                             ExtractSquareRootWith(pairText, ",", {}, ExtractionArithmetic::Portable));
    }
}

}  // namespace
}  // namespace zelmora::engine

// The exact digits calculation against GMP's integer square root of the scaled radicand, the
// portable arithmetic against GMP's, and the worksheet's head, proof and sentence.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "base/TextLines.h"
#include "engine/ConfigLines.h"
#include "engine/ExactCalculation.h"
#include "engine/ExactWorksheet.h"
#include "engine/RaizQuadrada.h"
#include "i18n/Catalogue.h"
#include "support/Bytes.h"
#include "support/EngineFixture.h"

namespace zelmora::engine::test {
namespace {

using support::cp;

// One radicand and the root places asked for, shared by the table tests that check the steps, the
// two arithmetics and the piecewise writing.
struct Row {
    std::string name;
    std::string radicand;  // typed under ",2N.10"
    int places = 0;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// The first `pairs` pairs of the pair text as one integer.
mpz_class pairPrefix(const std::string& pairText, int pairs) {
    // A pair takes two digits and one separator, so pair k starts at 3k: in "02,00.00" the pairs
    // start at 0, 3 and 6. Base 10 is given because GMP would otherwise take a leading 0 as octal.
    std::string digits;
    for (int k = 0; k < pairs; ++k) digits += pairText.substr(static_cast<std::size_t>(3 * k), 2);
    return mpz_class(digits, 10);
}

struct RootAndRemainder {
    mpz_class root, remainder;
};

// Gives the largest root whose square fits in n and what is left over; n must not be negative. For
// 20000 that is 141 and 20000 - 19881 = 119.
RootAndRemainder isqrt(const mpz_class& n) {
    RootAndRemainder r;
    mpz_sqrtrem(r.root.get_mpz_t(), r.remainder.get_mpz_t(), n.get_mpz_t());
    return r;
}

// Digits of 1 to 60 and decimals of 0 to 40, drawn from one seed so that every run checks the same.
std::vector<Row> drawnRows() {
    // The standard fixes this generator's sequence, and the plain remainders below avoid the
    // library distributions, whose results vary between implementations. Adding or reordering a
    // draw changes the rows that follow it.
    std::mt19937_64 random(2025);
    std::vector<Row> rows;
    for (int length = 1; length <= 60; ++length) {
        // The first digit is 1 to 9, so the number really has the length in its name.
        std::string digits(1, static_cast<char>('1' + random() % 9));
        while (static_cast<int>(digits.size()) < length) digits += static_cast<char>('0' + random() % 10);
        const int places = static_cast<int>(random() % 41);
        // Ranges from 0 to the number of digits: 0 puts the comma in front, as in ",25", and the
        // full length leaves an integer without a comma.
        const auto comma = random() % (digits.size() + 1);
        std::string typed = digits;
        if (comma < digits.size()) typed.insert(comma, ",");
        rows.push_back(
            {"drawn_" + std::to_string(length) + "_digits_" + std::to_string(places) + "_places", typed, places});
    }
    return rows;
}

// The chosen edge cases come first, then the 60 drawn rows, one for each length.
std::vector<Row> rows() {
    std::vector<Row> r = {
        {"long_integer_at_0_places", "12345678901234567890123", 0},
        {"two_at_50_places", "2", 50},
        {"two_at_2_places", "2", 2},
        {"perfect_square_39601", "39601", 2},
        {"perfect_square_with_decimals", "6,25", 3},
        {"perfect_square_below_1", "0,0004", 5},
        {"below_1_leading_zero_pairs", "0,000002", 4},
        {"zero", "0", 3},
        {"grouped_typing", "1.234.567,891", 7},
        {"more_typed_decimals_than_places", "3,14159265", 1},
        {"largest_places", "2", MaxRootPlaces},
    };
    const auto drawn = drawnRows();
    r.insert(r.end(), drawn.begin(), drawn.end());
    return r;
}

class ExactDigitsTable : public EngineFixture, public ::testing::WithParamInterface<Row> {};

// Replays the extraction with whole-number roots. The root of the first k pairs is the root after
// step k, so `before` and `now` give the numbers of the step between them. For 2 at two places,
// the prefixes 2, 200 and 20000 have roots 1, 14 and 141 with remainders 1, 4 and 119.
TEST_P(ExactDigitsTable, EveryStepAgreesWithTheIntegerSquareRoot) {
    const Row& row = GetParam();
    const ExactCalculation c = CalculateExact(row.radicand, row.places);
    const Extraction& x = c.extraction;
    // The first pair has no step of its own; its digit and remainder are in firstDigit and
    // firstRemainder.
    const int pairs = 1 + static_cast<int>(x.steps.size());
    // n pairs have n - 1 separators, hence 3n - 1 characters. This must hold before pairs are cut
    // out by position.
    ASSERT_EQ(static_cast<int>(c.pairText.size()), 3 * pairs - 1);

    RootAndRemainder before = isqrt(pairPrefix(c.pairText, 1));
    EXPECT_EQ(x.firstDigit, before.root.get_si());
    EXPECT_EQ(x.firstRemainder, before.remainder.get_si());
    for (const ExtractionStep& step : x.steps) {
        const RootAndRemainder now = isqrt(pairPrefix(c.pairText, step.position));
        // The old remainder with the next pair brought down. Positions count from 1, so pair p
        // starts at 3p - 3; in the last step of 2 at two places, 4 and "00" give 400.
        const mpz_class value = before.remainder * 100 + mpz_class(c.pairText.substr(3 * step.position - 3, 2), 10);
        // The step's digit is the last digit of the longer root: 1 for 141.
        const int digit = static_cast<int>(mpz_class(now.root % 10).get_si());
        ASSERT_EQ(step.digit, digit) << "pair " << step.position;
        // Compared as a number, so leading zeros in the step text do not matter; the texts below
        // must match digit for digit.
        EXPECT_EQ(mpz_class(std::string(step.stepText), 10), value) << "pair " << step.position;
        EXPECT_EQ(step.doubledRoot, mpz_class(2 * before.root).get_str()) << "pair " << step.position;
        // Twice the old root with the new digit written behind it: for root 14 and digit 1, 20 x
        // 14 + 1 = 281. Times the digit it gives the product, and 400 - 281 leaves 119.
        EXPECT_EQ(step.trialDivisor, mpz_class(20 * before.root + digit).get_str()) << "pair " << step.position;
        EXPECT_EQ(step.product, mpz_class((20 * before.root + digit) * digit).get_str()) << "pair " << step.position;
        EXPECT_EQ(step.remainder, now.remainder.get_str()) << "pair " << step.position;
        // Carries this root and remainder to the next step; after the loop `before` holds the
        // final ones, even when there were no steps.
        before = now;
    }
    EXPECT_EQ(c.finalRemainder, before.remainder.get_str());

    // All planned pairs are worked unless the root came out exact with every typed digit used.
    const ExactNumber typed = ReadExactNumber(row.radicand, FormatInForce());
    // Halves are rounded up on each side of the decimal symbol, since an odd digit still fills a
    // pair: 39601 has five digits and three pairs, and an empty fraction has none.
    const int typedPairs =
        static_cast<int>(typed.integer.size() + 1) / 2 + static_cast<int>(typed.fraction.size() + 1) / 2;
    // Undoes 3n - 1 to get the number of pairs from the length of the pair text.
    const int planned = static_cast<int>(ExactPairText(typed, row.places, FormatInForce()).size() + 1) / 3;
    if (pairs < planned) {
        EXPECT_EQ(c.finalRemainder, "0");
        EXPECT_GE(pairs, typedPairs);
    }
}

// Both calls take the number already read and the same format, so the arithmetic is the one thing
// that differs.
TEST_P(ExactDigitsTable, PortableDigitTextsGiveTheSameBytes) {
    const Row& row = GetParam();
    const NumberFormat format = FormatInForce();
    const ExactNumber typed = ReadExactNumber(row.radicand, format);
    const ExactCalculation best = CalculateExact(typed, row.places, format, {}, ExtractionArithmetic::Best);
    const ExactCalculation portable = CalculateExact(typed, row.places, format, {}, ExtractionArithmetic::Portable);
    // The loop indexes both lists with one counter, so the lengths must agree first.
    ASSERT_EQ(best.extraction.steps.size(), portable.extraction.steps.size());
    for (std::size_t i = 0; i < best.extraction.steps.size(); ++i) {
        const ExtractionStep &b = best.extraction.steps[i], &p = portable.extraction.steps[i];
        const auto numbers = [](const ExtractionStep& s) {
            return std::array{s.stepText, s.doubledRoot, s.trialDivisor, s.product, s.remainder};
        };
        ASSERT_EQ(numbers(b), numbers(p)) << "pair " << b.position;
    }
    EXPECT_EQ(ExactWorksheet(best), ExactWorksheet(portable));
}

// The pieces, joined, are the worksheet built whole, trials and every early end included.
TEST_P(ExactDigitsTable, WrittenAsItIsMadeGivesTheSameBytes) {
    const Row& row = GetParam();
    for (const bool trials : {false, true}) {
        WorksheetOptions options;
        if (trials)
            options.stepNotes = [](const ExtractionStep& step) {
                // Two lines for each step, one built from the step's product, so a note made from
                // the wrong step or written out of order changes the bytes.
                return std::vector<std::string>{"n " + std::string(step.product), "m"};
            };
        std::string joined;
        // The receiver returns true to ask for more; the function's own true says the worksheet
        // was written to its end.
        EXPECT_TRUE(WriteExactWorksheet(row.radicand, row.places, options, [&](std::string_view piece) {
            joined += piece;
            return true;
        }));
        ASSERT_EQ(joined, ExactWorksheet(row.radicand, row.places, options)) << (trials ? "with notes" : "plain");
    }
}

INSTANTIATE_TEST_SUITE_P(Radicands, ExactDigitsTable, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return info.param.name; });

class ExactDigitsTest : public EngineFixture {
protected:
    static base::Lines Lines(const std::string& radicand, int places) {
        return base::SplitLines(ExactWorksheet(radicand, places));
    }
};

// Fixed digits that do not lean on GMP, unlike the table above.
TEST_F(ExactDigitsTest, KnownRoots) {
    EXPECT_EQ(CalculateExact("12345678901234567890123", 0).extraction.rootText, "111111110611");
    EXPECT_EQ(CalculateExact("12345678901234567890123", 0).finalRemainder, "24691096802");
    EXPECT_EQ(CalculateExact("2", 50).extraction.rootText, "1,41421356237309504880168872420969807856967187537694");
}

// The places are brought into range instead of refused: too many become MaxRootPlaces and -3
// becomes 0, which leaves the root of 2 as 1.
TEST_F(ExactDigitsTest, RootPlacesBeyondTheLargestAreTheLargest) {
    EXPECT_EQ(CalculateExact("2", MaxRootPlaces + 1).extraction.rootText,
              CalculateExact("2", MaxRootPlaces).extraction.rootText);
    EXPECT_EQ(CalculateExact("2", -3).extraction.rootText, "1");
}

TEST_F(ExactDigitsTest, ApproximateRootStatesTheIdentity) {
    const base::Lines lines = Lines("2", 2);
    // Two steps give 2 + 4 + 6 x 2 + 10 = 28 lines; the indexes below reach the last one.
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[0], " 02,00.00 | 1,41");
    // The whole-number remainder 119 belongs to a root of two places, so it stands at four
    // decimals: 1,9881 + 0,0119 = 2,0000.
    EXPECT_EQ(lines[21], cp("2,0000 = 1,41² + 0,0119"));
    EXPECT_EQ(lines[25], "Therefore, the approximate square root of 2 is 1,41.");
    EXPECT_EQ(lines[27], cp(":. V¯2 = 1,41"));
}

TEST_F(ExactDigitsTest, PerfectSquareGetsNoTailOfZeroPairs) {
    const base::Lines lines = Lines("39601", 2);
    EXPECT_EQ(lines[0], " 03.96.01 | 199");
    // The root's three digits take one first pair and two steps of six lines each; pairs of zeros
    // for the two places asked for would add more.
    EXPECT_EQ(lines.size(), 2u + 4 + 6 * 2 + 10);
    EXPECT_EQ(lines[lines.size() - 7], cp("39.601 = 199² + 0"));
    EXPECT_EQ(lines[lines.size() - 3], "Therefore, the square root of 39.601 is 199.");
}

TEST_F(ExactDigitsTest, StepsAreThePlainWorksheetsWhereThePairsAgree) {
    // 2 at two places has the pair text of the plain worksheet under ",2N.10".
    const base::Lines exact = Lines("2", 2);
    const base::Lines plain = base::SplitLines(RaizQuadrada(2));
    ASSERT_EQ(exact.size(), plain.size());
    // The 18 lines are 2 + 4 + 6 x 2, up to the end of the steps; the ten after them, with the
    // proof and the sentence, are not compared.
    for (std::size_t i = 0; i < 18; ++i) EXPECT_EQ(exact[i], plain[i]) << "line " << i + 1;
}

TEST_F(ExactDigitsTest, NumbersFollowTheFormatAtAnyLength) {
    UseFormat(".2N,31");  // "." decimal, "," grouping three then twos, ",73" without its 0
    const base::Lines lines = Lines("12,34,56,78,90,12,345.06", 1);
    // Cut after the bar, so the pairs are checked and the root is left out: one blank, nine pairs
    // in 26 characters and three for the bar make 30.
    EXPECT_EQ(lines[0].substr(0, 30), " 01,23,45,67,89,01,23,45.06 | ");
    // Zero places are asked for, yet the four typed decimals make two pairs and the root gets two
    // decimals.
    const ExactCalculation c = CalculateExact("0.0004", 0);
    EXPECT_EQ(ExactProofLine(c, FormatInForce()), cp(".0004 = .02² + 0"));
    // The single decimal 5 is filled up to the pair 50; then .7² is .49 and .01 remains.
    EXPECT_EQ(ExactProofLine(CalculateExact("0.5", 1), FormatInForce()), cp(".50 = .7² + .01"));
}

TEST_F(ExactDigitsTest, NegativeRadicandGivesTheSentence) {
    EXPECT_EQ(ExactWorksheet("-2", 3), "The radicand can not be negative.");
    // A minus before zero does not make the radicand negative, so it is worked.
    EXPECT_EQ(ExactWorksheet("-0", 0).substr(0, 8), " 00 | 0\r");
}

TEST_F(ExactDigitsTest, ProgressCanEndALongWorksheet) {
    int calls = 0;
    const auto stopped = ExactWorksheet("2", MaxRootPlaces, {}, [&](int done, int total) {
        ++calls;
        EXPECT_LE(done, total);
        // The progress is told no at its hundredth call, and the count below shows that it is not
        // asked again.
        return done < 100;
    });
    EXPECT_FALSE(stopped.has_value());
    EXPECT_EQ(calls, 100);
    // A progress that agrees throughout must not change a byte of the worksheet.
    const auto whole = ExactWorksheet("2", 20, {}, [](int, int) { return true; });
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(*whole, ExactWorksheet("2", 20));
}

// A worksheet of about 13 MB goes out in pieces of whole lines, each far smaller than the whole.
TEST_F(ExactDigitsTest, ALongWorksheetGoesOutInPiecesOfWholeLines) {
    // 1,700 digits make 850 pairs and stay below the limit for a worksheet held in memory, so the
    // last line can compare with the one built whole.
    const std::string radicand = "3" + std::string(1699, '7');
    std::size_t pieces = 0, largest = 0;
    std::string joined;
    EXPECT_TRUE(WriteExactWorksheet(radicand, 0, {}, [&](std::string_view piece) {
        ++pieces;
        largest = std::max(largest, piece.size());
        EXPECT_TRUE(piece.ends_with("\r\n"));
        joined += piece;
        return true;
    }));
    EXPECT_GT(pieces, 4u);
    // Bounds the largest piece, not just the number of pieces: one huge piece among small ones
    // would fail here.
    EXPECT_LT(largest, joined.size() / 4);
    EXPECT_EQ(joined, ExactWorksheet(radicand, 0));
}

TEST_F(ExactDigitsTest, WritingEndsWhenThePieceIsNotTaken) {
    int pieces = 0;
    // The same radicand gives more than four pieces when they are taken, so a count of one shows
    // that the refusal ended the writing.
    EXPECT_FALSE(WriteExactWorksheet("3" + std::string(1699, '7'), 0, {}, [&](std::string_view) {
        ++pieces;
        return false;
    }));
    EXPECT_EQ(pieces, 1);
}

// Built whole, a radicand beyond the limit gets the sentence with the limit; written as it is
// made, its worksheet.
TEST_F(ExactDigitsTest, AWorksheetHeldInMemoryHasALimitSaidInTheLanguage) {
    const std::string longest(MaxHeldRadicandDigits, '9');
    EXPECT_TRUE(ExactWorksheet(longest, 0).starts_with(" 99.99"));
    // The extra digit makes the count odd, so the first pair becomes 09 where the longest held
    // radicand starts with 99.
    const std::string beyond = longest + "9";
    EXPECT_EQ(ExactWorksheet(beyond, 2),
              "The radicand has 2,001 digits; exact digits work radicands of up to 2,000 digits here.");
    // With a progress the limit still gives the sentence, not the empty result that stands for a
    // stopped worksheet.
    EXPECT_EQ(ExactWorksheet(beyond, 2, {}, [](int, int) { return true; }), ExactWorksheet(beyond, 2));
    // The sign is looked at before the length.
    EXPECT_EQ(ExactWorksheet("-" + beyond, 2), "The radicand can not be negative.");
    WorksheetOptions box;
    // The Box layout is held to the limit even when written in pieces, and its one text is the
    // same sentence.
    box.layout = WorksheetLayout::Box;
    std::string written;
    WriteExactWorksheet(beyond, 2, box, [&](std::string_view piece) {
        written += piece;
        return true;
    });
    EXPECT_EQ(written, ExactWorksheet(beyond, 2));
    // The receivers append, so the sentence must go before the worksheet is gathered in the same
    // string.
    written.clear();
    WriteExactWorksheet(beyond, 0, {}, [&](std::string_view piece) {
        written += piece;
        return true;
    });
    EXPECT_TRUE(written.starts_with(" 09.99")) << written.substr(0, 20);
    for (const auto& [language, sentence] :
         {std::pair{"ES",
                    "El radicando tiene 2.001 cifras; las cifras exactas admiten aquí radicandos de hasta 2.000 "
                    "cifras."},
          std::pair{"PT",
                    "O radicando tem 2.001 algarismos; os algarismos exatos aceitam aqui radicandos de até "
                    "2.000 algarismos."}}) {
        i18n::PTraduzir(language);
        // The count is written with a dot in Spanish and Portuguese and with a comma in English,
        // although the number format is the same in all three.
        EXPECT_EQ(ExactWorksheet(beyond, 2), cp(sentence)) << language;
    }
}

struct TypedRow {
    std::string name, typed, integer, fraction;
    bool negative;
};

class ReadExactNumberTable : public EngineFixture, public ::testing::WithParamInterface<TypedRow> {};

// The reading yields plain digits without symbols, whatever the length, so these fields can feed
// the pair text directly.
TEST_P(ReadExactNumberTable, KeepsEveryTypedDigit) {
    const TypedRow& row = GetParam();
    const ExactNumber n = ReadExactNumber(row.typed, FormatInForce());
    EXPECT_EQ(n.integer, row.integer);
    EXPECT_EQ(n.fraction, row.fraction);
    EXPECT_EQ(n.negative, row.negative);
}

// The rightmost decimal symbol counts and the earlier ones are dropped: "1,2,3" is 12 and 3. Zeros
// that add nothing go at both ends, so ",90" leaves "9". The integer is "0" when no digit stands
// there, while the fraction may be empty, and a zero loses its minus.
INSTANTIATE_TEST_SUITE_P(Typed, ReadExactNumberTable,
                         ::testing::Values(TypedRow{"forty_digits", "1234567890123456789012345678901234567890",
                                                    "1234567890123456789012345678901234567890", "", false},
                                           TypedRow{"grouped", "12.345.678,90", "12345678", "9", false},
                                           TypedRow{"rightmost_decimal_symbol", "1,2,3", "12", "3", false},
                                           TypedRow{"leading_zeros_and_blanks", " 007,50 ", "7", "5", false},
                                           TypedRow{"minus_in_front", "-2,5", "2", "5", true},
                                           TypedRow{"minus_zero", "-0,00", "0", "", false},
                                           TypedRow{"no_digits", "abc", "0", "", false},
                                           TypedRow{"only_decimals", ",25", "0", "25", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zelmora::engine::test

/*
 * Checks the written square root worksheet and the extraction it shows, from single digits to the
 * column of the bars. Small radicands are compared with stored worksheets and quoted lines, while
 * large and random ones are checked with arithmetic on digit texts that does not call the engine.
 * The number format and the language are shared state that the engine reads when called, so a test
 * sets them with UseFormat or PTraduzir before it asks for a worksheet. ExtractSquareRoot works on
 * pair text such as 02,00.00 and yields the first digit plus one step for each further pair.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/ConfigLines.h"
#include "engine/Extraction.h"
#include "engine/RaizQuadrada.h"
#include "i18n/Catalogue.h"
#include "base/Cp1252.h"
#include "base/TextLines.h"
#include "support/Bytes.h"

namespace zelmora::engine::test {
namespace {

using base::Lines;

using support::cp;

// The expected text is taken as bytes, because the comparison covers the CR LF endings and the
// single-byte Windows-1252 characters too.
std::string golden(const std::string& name) { return support::BytesOf(std::string(ZELMORA_ENGINE_DATA) + "/" + name); }

// On a mismatch, names the first differing line and column instead of dumping both texts.
::testing::AssertionResult SameText(const std::string& actual, const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    const Lines a = base::SplitLines(actual), e = base::SplitLines(expected);
    for (std::size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
        const std::string al = i < a.size() ? a[i] : "<none>", el = i < e.size() ? e[i] : "<none>";
        if (al == el) continue;
        // The four-iterator form stops at the end of the shorter line: "ab" against "abc" gives
        // column 3. One byte is one character in Windows-1252, so the byte offset is also the
        // column a reader counts.
        const auto column = std::mismatch(al.begin(), al.end(), el.begin(), el.end()).first - al.begin();
        return ::testing::AssertionFailure() << "line " << i + 1 << ", column " << column + 1 << ":\n  actual:   "
                                             << base::Utf8FromCp1252(al) << "\n  expected: "
                                             << base::Utf8FromCp1252(el);
    }
    // Reached when the texts differ although their split lines agree, so the difference lies in
    // what the split removed.
    return ::testing::AssertionFailure() << "line breaks differ";
}

class RaizQuadradaTest : public EngineFixture {
protected:
    static Lines Worksheet(double radicand) { return base::SplitLines(RaizQuadrada(radicand)); }
};

TEST_F(RaizQuadradaTest, WorkedExamplesByteForByte) {
    EXPECT_TRUE(SameText(RaizQuadrada(39601), golden("worksheet_39601_EN.txt")));
    EXPECT_TRUE(SameText(RaizQuadrada(2), golden("worksheet_2_EN.txt")));
}

TEST_F(RaizQuadradaTest, EveryLineEndsWithCrLf) {
    const std::string text = RaizQuadrada(39601);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // Five pairs give 6 opening lines, 4 steps of 6 lines and 10 closing lines, 40 in all. Equal
    // counts of both characters go with the paired endings.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 40);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 40);
}

TEST_F(RaizQuadradaTest, StepsOf39601) {
    // The first pair, 03, gives digit 1 and remainder 2. Bringing down 96 makes 296, and 29 × 9 =
    // 261 leaves 35; bringing down 01 makes 3501, which 389 × 9 uses up exactly. The two decimal
    // pairs then add zeros to the root.
    const Extraction x = ExtractSquareRoot("03.96.01,00.00", ",");
    EXPECT_EQ(x.firstDigit, 1);
    EXPECT_EQ(x.firstRemainder, 2);
    EXPECT_EQ(x.rootText, "199,00");
    struct Expected { const char* stepText; const char* r; int digit; const char* divisor; const char* product; const char* rest; bool decimal; };
    const std::vector<Expected> expected = {{"296", "1", 9, "29", "261", "35", false},
                                            {"3501", "19", 9, "389", "3501", "0", false},
                                            {"000", "199", 0, "3980", "0", "0", true},
                                            {"000", "1990", 0, "39800", "0", "0", true}};
    ASSERT_EQ(x.steps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Steps are numbered from position 2, since position 1 is the first digit, found without a
        // trial divisor.
        SCOPED_TRACE(i + 2);
        const ExtractionStep& s = x.steps[i];
        EXPECT_EQ(s.stepText, expected[i].stepText);
        EXPECT_EQ(s.rootDigitsBefore, expected[i].r);
        EXPECT_EQ(s.digit, expected[i].digit);
        EXPECT_EQ(s.trialDivisor, expected[i].divisor);
        EXPECT_EQ(s.product, expected[i].product);
        EXPECT_EQ(s.remainder, expected[i].rest);
        EXPECT_EQ(s.decimal, expected[i].decimal);
    }
}

// One radicand with its expected pairs, root digits and wording. The digits hold one character per
// pair, leading zeros included, so 0,25 with its three pairs gives 050.
struct WorkedValue {
    const char* name;
    double radicand;
    const char* pairText;
    const char* digits;
    const char* root;
    bool exact;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const WorkedValue& v) { return os << v.name; }

class WorkedValuesTest : public RaizQuadradaTest, public ::testing::WithParamInterface<WorkedValue> {};

TEST_P(WorkedValuesTest, PairsDigitsRootAndExactness) {
    const WorkedValue& v = GetParam();
    const Extraction x = ExtractSquareRoot(PFormatNumRadicando(v.radicand), ",");
    std::string digits(1, static_cast<char>('0' + x.firstDigit));
    for (const auto& step : x.steps) digits += static_cast<char>('0' + step.digit);
    EXPECT_EQ(PFormatNumRadicando(v.radicand), v.pairText);
    EXPECT_EQ(digits, v.digits);

    const Lines sheet = Worksheet(v.radicand);
    // The head line has the form " 02,00.00 | 1,41", so the root is what follows the bar and its
    // space.
    EXPECT_EQ(sheet.front().substr(sheet.front().find("| ") + 2), v.root);
    // The concluding sentence is the third line from the end, whatever the number of steps before
    // it.
    const std::string& closing = sheet[sheet.size() - 3];
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test.
    EXPECT_EQ(closing.rfind(v.exact ? "Therefore, the square root of " : "Therefore, the approximate square root of ", 0),
              0u)
        << closing;
}

// An odd number of integer digits is filled up with a leading zero, as in 03.96.01, and 0,5 is
// filled up to the pair 50. 99 comes out as 9,94 because the digits are cut off, not rounded:
// 9,95² is 99,0025.
INSTANTIATE_TEST_SUITE_P(Table, WorkedValuesTest,
                         ::testing::Values(WorkedValue{"R39601", 39601, "03.96.01,00.00", "19900", "199,00", true},
                                           WorkedValue{"R2", 2, "02,00.00", "141", "1,41", false},
                                           WorkedValue{"R025", 0.25, "00,25.00", "050", "0,50", true},
                                           WorkedValue{"R0", 0, "00,00.00", "000", "0,00", true},
                                           WorkedValue{"R99", 99, "99,00.00", "994", "9,94", false},
                                           WorkedValue{"R100", 100, "01.00,00.00", "1000", "10,00", true},
                                           WorkedValue{"R05", 0.5, "00,50.00", "070", "0,70", false},
                                           WorkedValue{"R1", 1, "01,00.00", "100", "1,00", true}));

TEST_F(RaizQuadradaTest, SmallestWorksheetHasTwoPairs) {
    UseFormat(",1N.10");
    const Lines sheet = Worksheet(5);
    // One decimal place means two pairs and a single step: 6 + 6 + 10 lines.
    ASSERT_EQ(sheet.size(), 22u);
    EXPECT_EQ(sheet[0], " 05,00 | 2,2");
    EXPECT_EQ(sheet[3], cp("- 4....| 2² = 4"));
    EXPECT_EQ(sheet[7], "...100.| To get the digit of the position 2 (Decimal)");
    EXPECT_EQ(sheet[19], "Therefore, the approximate square root of 5,0 is 2,2.");
}

// Exact in the closing sentence does not mean that the remainder is zero: 1,4² is 1,96, which is
// 2,0 at one place. In the test above, 2,2² = 4,84 gives 4,8 and not 5,0, and the wording is
// approximate.
TEST_F(RaizQuadradaTest, OneDecimalPlaceCountsTheRootOfTwoExact) {
    UseFormat(",1N.10");
    EXPECT_EQ(Worksheet(2)[19], "Therefore, the square root of 2,0 is 1,4.");
}

// The radicand gets four decimal pairs, so four decimals are worked out and the head fills the
// other three places with zeros.
TEST_F(RaizQuadradaTest, SevenPlacesExtractFourDecimals) {
    UseFormat(",7N.10");
    EXPECT_EQ(Worksheet(2)[0], " 02,00.00.00.00 | 1,4142000");
}

// 98 leaves 17 after 9² = 81, so the next step starts from a remainder of two digits. Its digit is
// a close call: 188 × 8 = 1504 fits into 1700, but 189 × 9 = 1701 does not.
TEST_F(RaizQuadradaTest, TwoDigitFirstRemainderAndShortSubtraction) {
    const Lines sheet = Worksheet(98);
    EXPECT_EQ(sheet[5], " 17.......| ");
    // The 1700 ends under the second pair and closes up over the decimal symbol, which moves its
    // start one column to the right of the 17 above.
    EXPECT_EQ(sheet[7].substr(0, 6), "..1700");
    EXPECT_NE(std::find(sheet.begin(), sheet.end(), cp(".-1504....| 188 × 8 = 1504")), sheet.end());
}

TEST_F(RaizQuadradaTest, StepAfterZeroRemainder) {
    const Lines sheet = Worksheet(39601);
    // Step k starts at index 6 × (k - 1), so position 4 starts at 18. Within a step, offset 1
    // holds the step value, 2 the doubling, 3 the subtraction and 4 the rule.
    EXPECT_EQ(sheet[19], ".........000....| To get the digit of the position 4 (Decimal)");
    // The product has fewer digits than the step value 000 and is aligned on the last digit; the
    // rule below spans just the minus sign and the 0.
    EXPECT_EQ(sheet[21], cp("..........-0....| 3980 × 0 = 0"));
    EXPECT_EQ(sheet[22], cp("..........——....| "));
}

TEST_F(RaizQuadradaTest, HiddenEmptyDecimalsInHeadAndSummaryOnly) {
    // With S in place of N, decimals that are all zero are left out of the root and the summary,
    // but both decimal pairs are still worked, hence the full 28 lines.
    UseFormat(",2S.10");
    const Lines sheet = Worksheet(4);
    EXPECT_EQ(sheet[0], " 04,00.00 | 2");
    EXPECT_EQ(sheet[1], cp("——————————|——"));
    EXPECT_EQ(sheet[sheet.size() - 7], cp("2² = 2 × 2 = 4"));
    EXPECT_EQ(sheet.back(), cp(":. V¯4 = 2"));
    EXPECT_EQ(sheet.size(), 28u);
}

// The decimal symbol and the symbol between pairs both come from the format, so swapping them
// changes the separators and leaves the digits alone.
TEST_F(RaizQuadradaTest, PointDecimalWithCommaGrouping) {
    UseFormat(".2N,10");
    EXPECT_EQ(Worksheet(2)[0], " 02.00,00 | 1.41");
    EXPECT_EQ(Worksheet(39601)[0], " 03,96,01.00,00 | 199.00");
}

TEST_F(RaizQuadradaTest, RadicandBelowOne) {
    const Lines sheet = Worksheet(0.25);
    EXPECT_EQ(sheet[8], cp("..........| 0 × 2 = 0"));
    EXPECT_EQ(sheet[9], cp("...-25....| 5 × 5 = 25"));
    // The root digits so far keep their leading zero here, while the doubled value is written
    // without one.
    EXPECT_EQ(sheet[14], cp("..........| 05 × 2 = 10"));
}

TEST_F(RaizQuadradaTest, NegativeRadicandGivesTheSentenceOnly) {
    EXPECT_EQ(RaizQuadrada(-4), "The radicand can not be negative.");
    // Negative zero counts as zero and gets an ordinary worksheet, not the refusal.
    EXPECT_EQ(RaizQuadrada(-0.0).substr(0, 10), " 00,00.00 ");
    i18n::PTraduzir("PT");
    EXPECT_EQ(RaizQuadrada(-4), cp("O radicando não pode ser negativo."));
}

// Putting the English phrases back into another language's worksheet must give the English
// worksheet: only the catalogue texts change with the language.
TEST_F(RaizQuadradaTest, LanguagesChangeOnlyThePhrases) {
    const std::string english = RaizQuadrada(39601);
    // A copy, not a reference, so that the English phrases stay available after PTraduzir has put
    // another catalogue in force.
    const i18n::Catalogue en = i18n::CatalogueInForce();
    for (const char* code : {"ES", "PT"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(i18n::PTraduzir(code));
        const i18n::Catalogue& t = i18n::CatalogueInForce();
        std::string sheet = RaizQuadrada(39601);
        const std::pair<std::string, std::string> phrases[] = {
            {t.Txt_DigitOfPosition, en.Txt_DigitOfPosition}, {t.Txt_Integer, en.Txt_Integer},
            {t.Txt_Decimal, en.Txt_Decimal},                 {t.Txt_Proof, en.Txt_Proof},
            {t.Txt_Result, en.Txt_Result},                   {t.Txt_ThereforeRoot, en.Txt_ThereforeRoot},
            {t.Txt_Is, en.Txt_Is}};
        for (const auto& [translated, original] : phrases) {
            // The search resumes behind the inserted text. If it resumed at the same place, a
            // phrase that is equal to its English form or contained in it would be found again
            // without end.
            for (auto at = sheet.find(translated); at != std::string::npos;
                 at = sheet.find(translated, at + original.size())) {
                sheet.replace(at, translated.size(), original);
            }
        }
        EXPECT_TRUE(SameText(sheet, english));
    }
    i18n::PTraduzir("ES");
    EXPECT_EQ(Worksheet(39601)[2], cp(" 03.............| Obtener el número de posición 1 (Entero)"));
    EXPECT_EQ(Worksheet(2)[25], cp("Por lo tanto, la aproximación de la raíz cuadrada de 2,00 es 1,41."));
}

// --- Large radicands, checked by properties that do not use the engine's own arithmetic ----

using Natural = std::string;  // decimal digits, most significant first

// Drops leading zeros, so 0035 becomes 35. Empty text and text made of zeros both give a single 0,
// the one form of zero the helpers below compare with.
Natural normalised(std::string_view n) {
    const auto first = n.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : Natural(n.substr(first));
}

// Long multiplication: products are gathered by column first and carries are settled afterwards.
// For 29 × 9 the columns are 0, 18, 81, which settle to 2, 6, 1.
Natural multiply(std::string_view a, std::string_view b) {
    std::vector<int> sum(a.size() + b.size(), 0);
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;) sum[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    // Carries run from the last column to the first. Column 0 needs no carry of its own, as a
    // product has at most as many digits as its two factors together.
    for (std::size_t k = sum.size(); k-- > 1;) {
        sum[k - 1] += sum[k] / 10;
        sum[k] %= 10;
    }
    Natural out;
    for (int d : sum) out += static_cast<char>('0' + d);
    return normalised(out);
}

// Trailing nines turn to 0 until a smaller digit takes the one: 199 gives 200. If there is no such
// digit, a leading 1 is added and 999 gives 1000.
Natural addOne(Natural n) {
    for (auto it = n.rbegin(); it != n.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return n;
        }
        *it = '0';
    }
    return "1" + n;
}

// Compares by length first and then as text, which is right for numbers without leading zeros
// alone; callers normalise beforehand.
bool less(std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

Natural sumOf(std::string_view a, std::string_view b) {
    Natural out;
    int carry = 0;
    // The loop goes on past both numbers while a carry is left: 95 + 7 writes 2, then 0, then the
    // last 1.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int v = (i < a.size() ? a[a.size() - 1 - i] - '0' : 0) + (i < b.size() ? b[b.size() - 1 - i] - '0' : 0) +
                      carry;
        out.insert(out.begin(), static_cast<char>('0' + v % 10));
        carry = v / 10;
    }
    return normalised(out);
}

// Removing the separators scales both sides alike. 03.96.01,00.00 becomes 396010000 and 199,00
// becomes 19900, whose square is exactly that number.
std::string digitsOnly(const std::string& text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

struct LargeCase {
    const char* name;
    const char* code;
    double radicand;
};

std::ostream& operator<<(std::ostream& os, const LargeCase& c) { return os << c.name; }

class LargeRadicandTest : public RaizQuadradaTest, public ::testing::WithParamInterface<LargeCase> {};

TEST_P(LargeRadicandTest, RootDigitsStepsAndColumnsAreRight) {
    UseFormat(GetParam().code);
    // Reads the format in force, so it has to follow UseFormat. The decimal symbol comes with the
    // pairs and must be the one used in their text.
    const RadicandPairs pairs = RadicandPairsInForce(GetParam().radicand);
    const std::string& pairText = pairs.text;
    const Extraction x = ExtractSquareRoot(pairText, pairs.decimalSymbol);

    // The root digits are the leading digits of the true root: R² <= N < (R + 1)².
    const Natural n = normalised(digitsOnly(pairText));
    const Natural r = normalised(digitsOnly(x.rootText));
    EXPECT_FALSE(less(n, multiply(r, r)));
    EXPECT_TRUE(less(n, multiply(addOne(r), addOne(r))));

    // Every subtraction is consistent: step value = product + remainder, product = divisor x digit.
    for (const ExtractionStep& s : x.steps) {
        SCOPED_TRACE(s.position);
        // The step value may start with zeros when the last remainder was 0, so it is normalised
        // before it is compared with the sum.
        EXPECT_EQ(normalised(s.stepText), sumOf(s.product, s.remainder));
        EXPECT_EQ(s.product, multiply(s.trialDivisor, std::to_string(s.digit)));
        EXPECT_EQ(s.doubledRoot, multiply(normalised(s.rootDigitsBefore), "2"));
    }

    // Every "|" of the calculation part stands in column W + 1.
    const Lines sheet = Worksheet(GetParam().radicand);
    // The pair text stands between two spaces, which puts the bar at this index counted from 0.
    const std::size_t width = pairText.size() + 2;
    const std::size_t stepLines = 6 + 6 * x.steps.size();
    ASSERT_EQ(sheet.size(), stepLines + 10);
    for (std::size_t i = 0; i < stepLines; ++i) {
        // Stops the test on a short line before the bar's column is read.
        ASSERT_GT(sheet[i].size(), width) << "line " << i + 1;
        EXPECT_EQ(sheet[i][width], '|') << "line " << i + 1;
        // The head line and the rule under it are not padded with dots, so the check starts at the
        // third line; lines that begin with a minus sign are left out as well.
        if (i >= 2 && sheet[i][0] != '-') {
            EXPECT_EQ(sheet[i][width - 1], '.') << "line " << i + 1;
        }
    }
}

// The values pass the range of 64-bit integers early and go up to the largest double with its 309
// integer digits. 1e-7 covers the other end, where the root starts with zeros.
INSTANTIATE_TEST_SUITE_P(Radicands, LargeRadicandTest,
                         ::testing::Values(LargeCase{"TwelveDigitsSevenPlaces", ",7N.10", 123456789012.5},
                                           LargeCase{"TenToTheTwenty", ",2N.10", 1e20},
                                           LargeCase{"Beyond64Bits", ",2N.10", 98765432109876543210.0},
                                           LargeCase{"OnePointFiveE300", ",2N.10", 1.5e300},
                                           LargeCase{"LargestDouble", ",7N.10", DBL_MAX},
                                           LargeCase{"Tiny", ",7N.10", 1e-7}));

// Beyond 17 pairs the digits no longer fit machine integers; the worksheets stay as they were.
struct GoldenCase {
    const char* name;
    // Applied before the worksheet is made; the stored file is right for this format only.
    const char* code;
    double radicand;
    const char* file;
};

std::ostream& operator<<(std::ostream& os, const GoldenCase& c) { return os << c.name; }

class BigGoldenTest : public RaizQuadradaTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(BigGoldenTest, WorksheetByteForByte) {
    UseFormat(GetParam().code);
    EXPECT_TRUE(SameText(RaizQuadrada(GetParam().radicand), golden(GetParam().file)));
}

// 1e40 has 41 digits and so 21 integer pairs, beyond the 17 even before the decimals are added.
INSTANTIATE_TEST_SUITE_P(Radicands, BigGoldenTest,
                         ::testing::Values(GoldenCase{"TenToTheForty", ",2N.10", 1e40, "worksheet_1e40_EN.txt"},
                                           GoldenCase{"ThirtyDigitsFivePlaces", ",5N.10",
                                                      123456789012345678901234567890.5,
                                                      "worksheet_30_digits_5_places_EN.txt"}));

// Random pair texts of every length, checked step by step against the rules of the method
// on independent digit-text arithmetic: the step value is the last remainder followed by the
// pair, 2r and 20r + d are what they say, the product and the remainder make up the step value,
// and no larger digit would still fit (the remainder stays below 20r + 2d + 1).
// The first zeroPairs pairs are 00, as in radicands below 1, where the root starts with zeros.
std::string randomPairText(std::mt19937& random, int pairs, int integerPairs, int zeroPairs) {
    std::uniform_int_distribution<int> pairDigits(0, 99);
    std::string text;
    for (int k = 1; k <= pairs; ++k) {
        // The decimal symbol goes before the first decimal pair. With 4 pairs, 2 of them integer,
        // the text has the form 12.34,56.78; when every pair is integer it has no decimal symbol.
        if (k > 1) text += k == integerPairs + 1 ? ',' : '.';
        const int pair = k <= zeroPairs ? 0 : pairDigits(random);
        text += static_cast<char>('0' + pair / 10);
        text += static_cast<char>('0' + pair % 10);
    }
    return text;
}

TEST_F(RaizQuadradaTest, RandomPairTextsFollowTheMethodStepByStep) {
    // A fixed seed repeats the run with the same standard library. The distributions may draw
    // other values in another one, so the pair text is traced below to make a failure
    // reproducible.
    std::mt19937 random(20261215);
    // Includes the lengths 17, 18 and 19, on both sides of the point where digits stop fitting
    // machine integers.
    for (int pairs : {2, 9, 17, 18, 19, 25, 40, 77, 160}) {
        for (int round = 0; round < 6; ++round) {
            const int integerPairs = std::uniform_int_distribution<int>(1, pairs)(random);
            // Rounds 0 and 3 start with zero pairs, from one pair out of 2 up to 41 out of 160.
            const std::string pairText = randomPairText(random, pairs, integerPairs, round % 3 == 0 ? pairs / 4 + 1 : 0);
            SCOPED_TRACE(pairText);
            const Extraction x = ExtractSquareRoot(pairText, ",");
            ASSERT_EQ(x.steps.size(), static_cast<std::size_t>(pairs - 1));
            Natural lastRemainder = std::to_string(x.firstRemainder);
            for (const ExtractionStep& s : x.steps) {
                SCOPED_TRACE(s.position);
                // A pair and its separator take three characters, so position 2 starts at index 3.
                const std::string pair = pairText.substr(static_cast<std::size_t>(3 * s.position - 3), 2);
                const Natural digit = std::to_string(s.digit);
                // Compared without normalising: after a remainder of 0 the step value keeps that 0
                // in front of the pair.
                EXPECT_EQ(s.stepText, lastRemainder + pair);
                EXPECT_EQ(s.decimal, s.position > integerPairs);
                EXPECT_EQ(s.doubledRoot, multiply(normalised(s.rootDigitsBefore), "2"));
                EXPECT_EQ(s.trialDivisor, sumOf(multiply(s.doubledRoot, "10"), digit));
                EXPECT_EQ(s.product, multiply(s.trialDivisor, digit));
                EXPECT_EQ(normalised(s.stepText), sumOf(s.product, s.remainder));
                EXPECT_EQ(s.remainder, normalised(s.remainder));
                // Digit 9 has no larger digit to rule out. For the others, the next digit would
                // need 20r + 2d + 1 more: with divisor 188, digit 8 and remainder 196 the limit is
                // 197, so 9 does not fit.
                if (s.digit < 9) {
                    EXPECT_TRUE(less(s.remainder, addOne(sumOf(s.trialDivisor, digit))));
                }
                lastRemainder = s.remainder;
            }
            const Natural n = normalised(digitsOnly(pairText));
            const Natural r = normalised(digitsOnly(x.rootText));
            EXPECT_FALSE(less(n, multiply(r, r)));
            EXPECT_TRUE(less(n, multiply(addOne(r), addOne(r))));
        }
    }
}

// NaN is worked as zero, negative infinity is refused like other negative numbers, and positive
// infinity gives the worksheet of the largest double.
TEST_F(RaizQuadradaTest, NonFiniteInputStillGivesAWorksheet) {
    EXPECT_EQ(Worksheet(std::numeric_limits<double>::quiet_NaN())[0], " 00,00.00 | 0,00");
    EXPECT_EQ(RaizQuadrada(-std::numeric_limits<double>::infinity()), "The radicand can not be negative.");
    EXPECT_EQ(Worksheet(std::numeric_limits<double>::infinity()), Worksheet(DBL_MAX));
}

}  // namespace
}  // namespace zelmora::engine::test

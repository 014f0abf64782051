/*
 * Drives the conversion between doubles and text under a six-character format code: decimal
 * symbol, decimal places, hiding of empty decimals, grouping symbol, grouping pattern and dropping
 * of the leading zero. The tables put a code in force with UseFormat and then call the
 * conversions, which take the format from shared state and not as an argument, so the code has to
 * be set first. DecodeNumberFormat is checked by itself on the code's text. LoadConfigLines fills
 * the shared lines from a file, and the first of them is the format that PFormatNum then uses.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <string>

#include "support/EngineFixture.h"
#include "engine/ConfigLines.h"
#include "engine/NumberFormat.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::engine::test {
namespace {

struct FormatCase {
    const char* name;
    const char* code;
    double value;
    // A std::string and not a literal, because the expected text of the largest values is put
    // together at run time.
    std::string expected;
};

std::ostream& operator<<(std::ostream& os, const FormatCase& c) { return os << c.name; }

// EngineFixture is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class PFormatNumTest : public EngineFixture, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(PFormatNumTest, WritesTheValueInTheFormatInForce) {
    UseFormat(GetParam().code);
    EXPECT_EQ(PFormatNum(GetParam().value), GetParam().expected);
}

const std::string Digits300 = "1" + std::string(300, '0');

std::string groupedInThrees(const std::string& digits) {
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A dot goes before a digit when the digits left, itself included, are a multiple of
        // three: 1234567 gets one at i = 1 (6 left) and at i = 4 (3 left). The i > 0 test matters
        // for DBL_MAX, whose 309 digits would otherwise open with a dot.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
        grouped += digits[i];
    }
    return grouped;
}

// Values are written with 15 significant digits, so 1234567890123.456 ends in ,46 and zeros, and
// 0.9999999999999999 becomes 1. At the last decimal place a dropped 5 does not round up but a 6
// does: 0.125 gives 0,12 and 0.126 gives 0,13, while 9.996 carries to 10,00. Pattern 0 groups
// nothing, 1 groups threes, 2 groups pairs, and 3 takes one three and then pairs, counted from the
// decimal mark: 12.34.56.789. With S, 12 stays bare but 12.5 becomes 12,50.
INSTANTIATE_TEST_SUITE_P(
    Examples, PFormatNumTest,
    ::testing::Values(
        FormatCase{"SampleDefault", ",2N.10", 123456789.567345, "123.456.789,57"},
        FormatCase{"SampleNegative", ",2N.10", -123456789.567345, "-123.456.789,57"},
        FormatCase{"SamplePattern0", ",2N.00", 123456789.567345, "123456789,57"},
        FormatCase{"SamplePattern2", ",2N.20", 123456789.567345, "1.23.45.67.89,57"},
        FormatCase{"SamplePattern3", ",2N.30", 123456789.567345, "12.34.56.789,57"},
        FormatCase{"LeadingZeroKept", ",2N.10", 0.73, "0,73"},
        FormatCase{"LeadingZeroDropped", ",2N.11", 0.73, ",73"},
        FormatCase{"WholePadded", ",2N.10", 5, "5,00"},
        FormatCase{"WholeHidden", ",2S.10", 5, "5"},
        FormatCase{"Zero", ",2N.10", 0, "0,00"},
        FormatCase{"TinyCut", ",2N.10", 0.0004, "0,00"},
        FormatCase{"DroppedFiveDoesNotRound", ",2N.10", 0.005, "0,00"},
        FormatCase{"DroppedSixRounds", ",2N.10", 0.006, "0,01"},
        FormatCase{"CutAt125", ",2N.10", 0.125, "0,12"},
        FormatCase{"RoundAt126", ",2N.10", 0.126, "0,13"},
        FormatCase{"CarryIntoInteger", ",2N.10", 9.996, "10,00"},
        FormatCase{"CarryThenGrouping", ",2N.10", 999.996, "1.000,00"},
        FormatCase{"NegativeHalf", ",2N.10", -0.5, "-0,50"},
        FormatCase{"NegativeHalfNoZero", ",2N.11", -0.5, "-,50"},
        FormatCase{"HiddenWhole", ",2S.10", 12, "12"},
        FormatCase{"HiddenButFractional", ",2S.10", 12.5, "12,50"},
        FormatCase{"Threes123", ",2N.10", 123, "123,00"},
        FormatCase{"Threes1234", ",2N.10", 1234, "1.234,00"},
        FormatCase{"Threes1234567", ",2N.10", 1234567, "1.234.567,00"},
        FormatCase{"Twos123", ",2N.20", 123, "1.23,00"},
        FormatCase{"Mixed1234", ",2N.30", 1234, "1.234,00"},
        FormatCase{"Mixed12345", ",2N.30", 12345, "12.345,00"},
        FormatCase{"Mixed123456", ",2N.30", 123456, "1.23.456,00"},
        FormatCase{"Mixed1234567", ",2N.30", 1234567, "12.34.567,00"},
        FormatCase{"FifteenSignificantDigits", ",7N.00", 1234567890123.456, "1234567890123,4600000"},
        FormatCase{"NinesJoinIntoOne", ",2N.10", 0.9999999999999999, "1,00"},
        FormatCase{"IntegerDigitsFromSameWriting", ",1N.00", 10000005944017.96, "10000005944018,0"},
        FormatCase{"PointDecimalCommaGrouping", ".2N,10", 1234.5, "1,234.50"},
        FormatCase{"TenToTheTwenty", ",2N.10", 1e20, "100.000.000.000.000.000.000,00"},
        FormatCase{"TenToThe300", ",2N.00", 1e300, Digits300 + ",00"},
        FormatCase{"LargestDouble", ",2N.10", DBL_MAX,
                   groupedInThrees("179769313486232" + std::string(294, '0')) + ",00"},
        FormatCase{"ShortCodeUsesFallbacks", ",2N.1", 0.5, ",50"}));

struct ReadCase {
    const char* name;
    const char* code;
    std::string text;
    double expected;
};

std::ostream& operator<<(std::ostream& os, const ReadCase& c) { return os << c.name; }

class PCFormatNumTest : public EngineFixture, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(PCFormatNumTest, ReadsTheTextInTheFormatInForce) {
    UseFormat(GetParam().code);
    // Exact equality of doubles: the text must read as the very value that the table's literal
    // has.
    EXPECT_EQ(PCFormatNum(GetParam().text), GetParam().expected);
}

// Letters and grouping symbols are passed over, so x1y2 reads as 12. Of several decimal symbols
// the rightmost counts: 1,2,3 is 12.3. A minus works at the front, even doubled, and is ignored at
// the end. Text without digits gives 0, and 400 nines give DBL_MAX, with the sign kept, instead of
// infinity.
INSTANTIATE_TEST_SUITE_P(
    Examples, PCFormatNumTest,
    ::testing::Values(ReadCase{"Empty", ",2N.10", "", 0}, ReadCase{"MinusAlone", ",2N.10", "-", 0},
                      ReadCase{"CommaAlone", ",2N.10", ",", 0}, ReadCase{"MinusComma", ",2N.10", "-,", 0},
                      ReadCase{"LeadingComma", ",2N.10", ",5", 0.5}, ReadCase{"Grouped", ",2N.10", "1.234,5", 1234.5},
                      ReadCase{"RightmostDecimalCounts", ",2N.10", "1,2,3", 12.3},
                      ReadCase{"RightmostOfThree", ",2N.10", "12,3,4", 123.4},
                      ReadCase{"TrailingMinus", ",2N.10", "7-", 7}, ReadCase{"Letters", ",2N.10", "x1y2", 12},
                      ReadCase{"Millions", ",2N.10", "1.234.567,89", 1234567.89},
                      ReadCase{"DoubledMinus", ",2N.10", "--5", -5}, ReadCase{"TrailingComma", ",2N.10", "5,", 5},
                      ReadCase{"PointDecimal", ".2N,10", "1,234.5", 1234.5},
                      ReadCase{"BlankGrouping", ",2N 10", "1 234,5", 1234.5},
                      ReadCase{"HugeSaturates", ",2N.10", std::string(400, '9'), DBL_MAX},
                      ReadCase{"HugeNegativeSaturates", ",2N.10", "-" + std::string(400, '9'), -DBL_MAX},
                      ReadCase{"TinyIsZero", ",2N.10", "0," + std::string(400, '0') + "1", 0}));

struct RadicandCase {
    const char* name;
    const char* code;
    double value;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const RadicandCase& c) { return os << c.name; }

class PFormatNumRadicandoTest : public EngineFixture, public ::testing::WithParamInterface<RadicandCase> {};

TEST_P(PFormatNumRadicandoTest, WritesDigitPairs) {
    UseFormat(GetParam().code);
    const std::string pairs = PFormatNumRadicando(GetParam().value);
    EXPECT_EQ(pairs, GetParam().expected);
    // n pairs joined by single separators take 3n - 1 characters, hence the remainder 2:
    // 03.96.01,00.00 has five pairs and 14 characters.
    EXPECT_EQ(pairs.size() % 3, 2u);
    const RadicandPairs withSymbol = RadicandPairsInForce(GetParam().value);
    EXPECT_EQ(withSymbol.text, pairs);
    EXPECT_EQ(withSymbol.decimalSymbol, std::string(1, GetParam().code[0]));
}

// The integer part is padded on the left to whole pairs, 123 becoming 01.23. Decimals are rounded
// to the places in force and then filled with zeros to places / 2 + 1 pairs, in whole division:
// one place gives one pair, two or three give two, seven give four. So 1234.5678 at three places
// is cut to 568 and written 56.80. Hiding and the grouping pattern have no effect here.
INSTANTIATE_TEST_SUITE_P(
    Examples, PFormatNumRadicandoTest,
    ::testing::Values(RadicandCase{"Example39601", ",2N.10", 39601, "03.96.01,00.00"},
                      RadicandCase{"Two", ",2N.10", 2, "02,00.00"}, RadicandCase{"Quarter", ",2N.10", 0.25, "00,25.00"},
                      RadicandCase{"Half", ",2N.10", 0.5, "00,50.00"},
                      RadicandCase{"OddIntegerDigits", ",2N.10", 123, "01.23,00.00"},
                      RadicandCase{"ThreePlaces", ",3N.10", 1234.5678, "12.34,56.80"},
                      RadicandCase{"OnePlace", ",1N.10", 39601, "03.96.01,00"},
                      RadicandCase{"OnePlaceTwo", ",1N.10", 2, "02,00"},
                      RadicandCase{"FivePlaces", ",5N.10", 2, "02,00.00.00"},
                      RadicandCase{"SevenPlaces", ",7N.10", 2, "02,00.00.00.00"},
                      RadicandCase{"CarryIntoIntegerPairs", ",2N.10", 99.996, "01.00,00.00"},
                      RadicandCase{"PointAndComma", ".2N,10", 2, "02.00,00"},
                      RadicandCase{"HiddenDecimalsIgnored", ",2S.21", 4, "04,00.00"}));

struct DecodeCase {
    const char* name;
    const char* code;
    NumberFormat expected;
};

std::ostream& operator<<(std::ostream& os, const DecodeCase& c) { return os << c.name; }

class DecodeNumberFormatTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeNumberFormatTest, DecodesEveryPosition) {
    const NumberFormat f = DecodeNumberFormat(GetParam().code);
    const NumberFormat& e = GetParam().expected;
    // One check per field, so that a failure names the position decoded wrongly.
    EXPECT_EQ(f.DecimalSymbol, e.DecimalSymbol);
    EXPECT_EQ(f.DecimalPlaces, e.DecimalPlaces);
    EXPECT_EQ(f.HideEmptyDecimals, e.HideEmptyDecimals);
    EXPECT_EQ(f.GroupingSymbol, e.GroupingSymbol);
    EXPECT_EQ(f.GroupingPattern, e.GroupingPattern);
    EXPECT_EQ(f.HideLeadingZero, e.HideLeadingZero);
}

// A bad position falls back by itself: eight places give 2, pattern 9 gives 1, and an unknown last
// character drops the leading zero. When both symbols are equal the decimal one stays, and
// grouping becomes a point, or a comma if the decimal symbol is the point. A code of five
// characters is given up as a whole, so ,7S.0 loses its 7 and its S too. Characters after the
// sixth are ignored.
INSTANTIATE_TEST_SUITE_P(
    Codes, DecodeNumberFormatTest,
    ::testing::Values(DecodeCase{"Default", ",2N.10", {',', 2, false, '.', 1, 0}},
                      DecodeCase{"Settings", ".3S 31", {'.', 3, true, ' ', 3, 1}},
                      DecodeCase{"SameSymbolGivesPoint", ";2N;10", {';', 2, false, '.', 1, 0}},
                      DecodeCase{"BothPointsGiveCommaGrouping", ".2N.10", {'.', 2, false, ',', 1, 0}},
                      DecodeCase{"EightPlacesGiveTwo", ",8N.10", {',', 2, false, '.', 1, 0}},
                      DecodeCase{"LowerCaseHiding", ",2s.10", {',', 2, true, '.', 1, 0}},
                      DecodeCase{"BadPatternGivesOne", ",2N.90", {',', 2, false, '.', 1, 0}},
                      DecodeCase{"BadLeadingZeroDrops", ",2N.1x", {',', 2, false, '.', 1, 1}},
                      DecodeCase{"FiveCharactersFallBack", ",7S.0", {',', 2, false, '.', 1, 1}},
                      DecodeCase{"DigitDecimalFallsBack", "52N;10", {',', 2, false, ';', 1, 0}},
                      DecodeCase{"MinusGroupingFallsBack", ",2N-10", {',', 2, false, '.', 1, 0}},
                      DecodeCase{"LongerLineReadsSixOnly", ",4N.20garbage", {',', 4, false, '.', 2, 0}}));

TEST(RepetirCaractTest, RepeatsAtLeastOnce) {
    EXPECT_EQ(RepetirCaract(".", 0), ".");
    EXPECT_EQ(RepetirCaract(".", -3), ".");
    EXPECT_EQ(RepetirCaract(".", 1), ".");
    EXPECT_EQ(RepetirCaract("ab", 5), "ababababab");
}

class LoadConfigLinesTest : public EngineFixture {
protected:
    void Write(const std::string& bytes) { support::WriteBytes(path_, bytes); }

    // Must stay above path_, whose initializer uses it: members are initialized in the order of
    // declaration.
    support::ScratchFolder folder_;
    std::string path_ = folder_.PathOf("CONFIG.INI");
};

TEST_F(LoadConfigLinesTest, MissingFileGivesDefaultAndCreatesNothing) {
    // A line left from before, to show that loading replaces the shared lines and does not add to
    // them.
    ConfigLines() = {"x"};
    LoadConfigLines(path_);
    EXPECT_EQ(ConfigLines(), base::Lines{",2N.10"});
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(LoadConfigLinesTest, EmptyFileGivesDefaultAndStaysEmpty) {
    Write("");
    LoadConfigLines(path_);
    EXPECT_EQ(ConfigLines(), base::Lines{",2N.10"});
    EXPECT_EQ(std::filesystem::file_size(path_), 0u);
}

TEST_F(LoadConfigLinesTest, KeepsEveryLineAndUsesTheFirst) {
    Write(".3S 31\r\nkept line\r\n");
    LoadConfigLines(path_);
    EXPECT_EQ(ConfigLines(), (base::Lines{".3S 31", "kept line"}));
    // The first line asks for a point, three places and blanks that part one three and then pairs.
    // Its S leaves .500 standing, as the decimals are not all zero.
    EXPECT_EQ(PFormatNum(1234567.5), "12 34 567.500");
}

}  // namespace
}  // namespace zelmora::engine::test

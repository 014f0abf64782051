/*
 * Checks the text form in which a radicand held as a double is stored, and the reading of that
 * form back. Storing must give the same text under different number formats, and reading must give
 * the same value, so a document does not depend on the settings it is opened with. Text outside
 * the stored form, such as a radicand edited by hand, is read with the format in force instead.
 */
#include "document/RadicandText.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/DocumentTest.h"

namespace zelmora::document {
namespace {

using test::DocumentTest;

struct StoredRow {
    const char* name;
    double value;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const StoredRow& row) { return out << row.name; }

class StoredForm : public DocumentTest, public ::testing::WithParamInterface<StoredRow> {};

// The same form under any number format in force, read back to the same value under any.
TEST_P(StoredForm, IsFixedAndReadsBackUnderEveryFormat) {
    // The three formats differ in decimal symbol, grouping and number of places, and none of that
    // may reach the stored text.
    for (const char* format : {",2N.10", ".3N,10", ";7S 00"}) {
        engine::ConfigLines() = {format};
        EXPECT_EQ(StoredRadicandText(GetParam().value), GetParam().text) << format;
        // The round trip is compared as text, not as doubles: 0.1 + 0.2 is stored as 0,3, which
        // reads back as a slightly different double but is stored as 0,3 again.
        EXPECT_EQ(StoredRadicandText(ReadStoredRadicand(GetParam().text)), GetParam().text) << format;
    }
}

// Values are rounded to 15 significant digits, which hides representation errors and can carry:
// 9.999999999999996 has 16 digits and becomes 10. Trailing zeros, exponents and the sign of a
// negative zero do not appear.
INSTANTIATE_TEST_SUITE_P(
    Rows, StoredForm,
    ::testing::Values(StoredRow{"Fraction", 2.5, "2,5"}, StoredRow{"Whole", 39601, "39601"},
                      StoredRow{"BelowOne", 0.25, "0,25"}, StoredRow{"Negative", -4, "-4"},
                      StoredRow{"Zero", 0, "0"}, StoredRow{"NegativeZero", -0.0, "0"},
                      StoredRow{"RepresentationErrorHidden", 0.1 + 0.2, "0,3"},
                      StoredRow{"FifteenSignificantDigits", 123456789.123456789, "123456789,123457"},
                      StoredRow{"LargeWithoutExponent", 1e20, "100000000000000000000"},
                      StoredRow{"SmallWithoutExponent", 1.5e-7, "0,00000015"},
                      StoredRow{"RoundingCarries", 9.999999999999996, "10"}));

struct ReadRow {
    const char* name;
    std::string text;
    double value;
};

std::ostream& operator<<(std::ostream& out, const ReadRow& row) { return out << row.name; }

class Reading : public DocumentTest, public ::testing::WithParamInterface<ReadRow> {};

TEST_P(Reading, DoesNotDependOnTheFormatInForce) {
    for (const char* format : {",2N.10", ".2N,10"}) {
        engine::ConfigLines() = {format};
        EXPECT_DOUBLE_EQ(ReadStoredRadicand(GetParam().text), GetParam().value) << format;
    }
}

// Values beyond the range of a double become the largest finite one, with their sign, and not
// infinity; values too small become 0. Some exponents sit at the limits of a 64-bit integer or far
// beyond them, so adjusting the exponent for leading zeros, as in 0,01e-9223372036854775808, must
// not overflow and turn a tiny number into a huge one.
INSTANTIATE_TEST_SUITE_P(
    Rows, Reading,
    ::testing::Values(ReadRow{"CommaMark", "2,5", 2.5}, ReadRow{"PointMark", "2.5", 2.5},
                      ReadRow{"Exponent", "1e300", 1e300}, ReadRow{"ExponentWithMark", "1,5E-3", 0.0015},
                      ReadRow{"Negative", "-4", -4}, ReadRow{"Empty", "", 0}, ReadRow{"Blanks", " 39601 ", 39601},
                      ReadRow{"MarkWithoutFraction", "5,", 5}, ReadRow{"TooLarge", "1e400", std::numeric_limits<double>::max()},
                      ReadRow{"TooSmall", "1e-400", 0},
                      ReadRow{"ExponentBeyondLongLow", "0,01e-9223372036854775808", 0},
                      ReadRow{"ExponentBeyondLongHigh", "64e308195027473848059468731349294299404",
                              std::numeric_limits<double>::max()},
                      ReadRow{"NegativeExponentBeyondLongHigh", "-64e99999999999999999999999",
                              -std::numeric_limits<double>::max()},
                      ReadRow{"ManyLeadingZerosHugeExponent", "0,000000000000000000001e9223372036854775807",
                              std::numeric_limits<double>::max()}));

TEST_F(DocumentTest, HandEditedRadicandIsReadWithTheFormatInForce) {
    // A grouping point together with a comma is not the stored form, so the format in force
    // decides and gives 1234.5. In the next text the stray letter is skipped and the 7 remains.
    EXPECT_DOUBLE_EQ(ReadStoredRadicand("1.234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(ReadStoredRadicand("x7"), 7);
}

}  // namespace
}  // namespace zelmora::document

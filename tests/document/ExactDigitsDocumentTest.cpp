// The document with exact digits on: radicands stored with every digit in the existing line
// format, today's bytes up to 15 significant digits, the same worksheets after reopening.
#include <gtest/gtest.h>

#include "document/CalculationDocument.h"
#include "document/ExactRadicandText.h"
#include "document/RadicandText.h"
#include "engine/ConfigLines.h"
#include "engine/ExactWorksheet.h"
#include "support/Bytes.h"
#include "support/DocumentTest.h"

namespace zelmora::document {
namespace {

using support::BytesOrMissing;
using test::CalculateAt;
using test::DocumentTest;
using test::ScriptedUi;

// Forty significant digits are far more than a double can hold, so a step that passed through a
// double would visibly change them.
const std::string FortyDigits = "1234567890123456789012345678901234567890";

struct StoredRow {
    std::string name, typed;
};

void PrintTo(const StoredRow& row, std::ostream* os) { *os << row.name; }

class UpToFifteenDigits : public DocumentTest, public ::testing::WithParamInterface<StoredRow> {};

// Both sides start from the same typed text under the format in force. The left keeps it as
// decimal digits and the right goes through a double, and the two stored texts must match so that
// documents with ordinary radicands keep the same bytes.
TEST_P(UpToFifteenDigits, StoreTodaysBytes) {
    const engine::ExactNumber typed = engine::ReadExactNumber(GetParam().typed, engine::FormatInForce());
    EXPECT_EQ(StoredExactRadicandText(typed), StoredRadicandText(engine::PCFormatNum(GetParam().typed)));
}

// The typed texts use a point for grouping and a comma for decimals, so 39.601 is a whole number.
// The row fifteen_digits has nine digits before the comma and six after it, exactly the limit. The
// large number with zeros has only one significant digit, so its length alone does not take it
// past that limit.
INSTANTIATE_TEST_SUITE_P(Rows, UpToFifteenDigits,
                         ::testing::Values(StoredRow{"whole", "39.601"}, StoredRow{"fraction", "2,5"},
                                           StoredRow{"below_one", "0,000015"}, StoredRow{"negative", "-4"},
                                           StoredRow{"fifteen_digits", "123456789,123456"},
                                           StoredRow{"large_with_zeros", "100000000000000000000000"},
                                           StoredRow{"zero", "0,00"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DocumentTest, MoreThanFifteenDigitsAreStoredWithEveryDigit) {
    // Seventeen whole digits and four decimals make 21 significant digits. The grouping points are
    // dropped in the stored text, while the sign, the comma and the digits stay.
    const engine::ExactNumber typed = engine::ReadExactNumber("-12.345.678.901.234.567,0625", engine::FormatInForce());
    EXPECT_EQ(StoredExactRadicandText(typed), "-12345678901234567,0625");
    // A reader built for doubles reads the nearest double.
    EXPECT_DOUBLE_EQ(ReadStoredRadicand("-12345678901234567,0625"), -12345678901234567.0625);
}

TEST_F(DocumentTest, StoredTextsWithAnExponentReadAsTheirDouble) {
    // The exponent is worked out into plain digits: 1,5e3 becomes the whole part 1500 with an
    // empty fraction, not a fraction of zeros. The second text shows that a point is also taken as
    // the decimal mark and that blanks around the number are ignored.
    const engine::ExactNumber n = ReadStoredExactRadicand("1,5e3");
    EXPECT_EQ(n.integer, "1500");
    EXPECT_EQ(n.fraction, "");
    EXPECT_EQ(ReadStoredExactRadicand(" 2.25 ").fraction, "25");
}

TEST_F(DocumentTest, FortyDigitRadicandSavedAndReopened) {
    CalculationDocument doc;
    doc.SetExactDigits(5);
    ASSERT_TRUE(CalculateAt(doc, 1, FortyDigits + ",5"));
    const std::string expectedWorksheet = engine::ExactWorksheet(FortyDigits + ",5", 5);
    EXPECT_NE(doc.ResultText().find(expectedWorksheet), std::string::npos);

    const std::string path = PathOf("forty.zlr_sqr");
    ScriptedUi ui;
    ui.saveChoices = {path};
    ASSERT_TRUE(doc.SaveAs(ui));
    // The radicand is stored without the grouping points shown in the field, on a line of its own
    // ending in CR LF.
    EXPECT_EQ(BytesOrMissing(path), "1\r\n1\r\n" + FortyDigits + ",5\r\n");

    CalculationDocument opened;
    // The saved bytes hold nothing about exact digits, so the second document needs the option set
    // before Open for its worksheet to equal the first one.
    opened.SetExactDigits(5);
    ScriptedUi openUi;
    openUi.openChoices = {path};
    ASSERT_TRUE(opened.Open(openUi).Opened);
    EXPECT_EQ(opened.ResultText(), doc.ResultText());
    EXPECT_EQ(opened.InputText(), "1.234.567.890.123.456.789.012.345.678.901.234.567.890,5");
    // Opening regroups the radicand in the field but must leave the file's bytes as they were.
    EXPECT_EQ(BytesOrMissing(path), "1\r\n1\r\n" + FortyDigits + ",5\r\n");
}

TEST_F(DocumentTest, FieldKeepsTheTypedDigitsRegrouped) {
    CalculationDocument doc;
    doc.SetExactDigits(2);
    doc.SetInputText(FortyDigits);
    doc.InputLeft();
    EXPECT_EQ(doc.InputText(), "1.234.567.890.123.456.789.012.345.678.901.234.567.890");
    // With the option off, leaving the field again takes its text through a double: 15 significant
    // digits remain (123456789012346), the rest become zeros, and the format's two decimals
    // appear.
    doc.SetExactDigits(std::nullopt);
    doc.InputLeft();
    EXPECT_EQ(doc.InputText(), "1.234.567.890.123.460.000.000.000.000.000.000.000.000,00");
}

TEST_F(DocumentTest, CancelledWorksheetChangesNothing) {
    CalculationDocument doc;
    doc.SetExactDigits(engine::MaxRootPlaces);
    // Returning false from the progress callback stops the work, here as soon as done reaches 10.
    // The maximum number of places makes the worksheet long enough to get that far.
    doc.SetWorksheetProgress([](int done, int) { return done < 10; });
    const auto before = test::SnapshotOf(doc);
    doc.SetInputText("2");
    EXPECT_FALSE(doc.Calculate());
    auto after = test::SnapshotOf(doc);
    // The snapshot was taken before the 2 was typed, so the input is the one difference allowed;
    // it is levelled here and the rest must be equal.
    after.input = before.input;
    EXPECT_TRUE(after == before);
}

TEST_F(DocumentTest, OptionOffKeepsTheDoubleWorksheet) {
    CalculationDocument doc;
    ASSERT_TRUE(CalculateAt(doc, 1, "2"));
    EXPECT_EQ(doc.ResultText(), test::ExpectedBlock("1", 2) + "\r\n");
}

}  // namespace
}  // namespace zelmora::document

// Typed radicands against the number format: the marks that can be read as the format writes
// numbers, and the refusal of the others in each language, as the window, the tool and the page
// show it.
#include <gtest/gtest.h>

#include <string>

#include "engine/RadicandMarks.h"
#include "support/EngineFixture.h"

namespace zelmora::engine::test {
namespace {

using i18n::Language;

struct MarksCase {
    const char* name;
    const char* code;
    const char* typed;
    std::string refusal;  // English; empty when the radicand is read
};

std::ostream& operator<<(std::ostream& os, const MarksCase& c) { return os << c.name; }

// The cases turn on whether the marks fall where the format puts them. Under ,2N.10 a point needs
// exactly three digits up to the next mark or the end, so 1.000 is read and 1.0000 is refused.
// Pattern 3 accepts 12,34,567 and refuses 1,234,567. A leading minus and blanks around the number
// do no harm.
class RadicandMarksTable : public EngineFixture, public ::testing::WithParamInterface<MarksCase> {};

TEST_P(RadicandMarksTable, ReadsOrRefusesTheTypedMarks) {
    // The function under test takes no code, so the format has to be in force before the call.
    UseFormat(GetParam().code);
    EXPECT_EQ(RadicandMarksProblemInForce(GetParam().typed, Language::English), GetParam().refusal);
}

// Shared tail of the refusals under ,2N.10; each message opens with the radicand as typed.
const std::string CommaFormatRefusal = "'.' groups thousands in the number format ,2N.10; the decimal symbol is ','";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Typed, RadicandMarksTable, ::testing::Values(
    MarksCase{"PointAsDecimal", ",2N.10", "2.5", "2.5: " + CommaFormatRefusal},
    MarksCase{"TwoDecimalsAfterPoint", ",2N.10", "2.25", "2.25: " + CommaFormatRefusal},
    MarksCase{"FourDigitGroup", ",2N.10", "1.0000", "1.0000: " + CommaFormatRefusal},
    MarksCase{"PointFirst", ",2N.10", ".5", ".5: " + CommaFormatRefusal},
    MarksCase{"EnglishThousands", ",2N.10", "1,234.5", "1,234.5: " + CommaFormatRefusal},
    MarksCase{"Thousands", ",2N.10", "1.000", ""},
    MarksCase{"Millions", ",2N.10", "-12.345.678,25", ""},
    MarksCase{"DecimalComma", ",2N.10", "2,5", ""},
    MarksCase{"Blanks", ",2N.10", "  1.000,5 ", ""},
    MarksCase{"NoMarks", ",2N.10", "39601", ""},
    MarksCase{"EnglishCommaAsDecimal", ".2N,10", "2,5",
              "2,5: ',' groups thousands in the number format .2N,10; the decimal symbol is '.'"},
    MarksCase{"EnglishThousandsKept", ".2N,10", "1,000.5", ""},
    MarksCase{"LakhGrouping", ".2N,30", "12,34,567.5", ""},
    MarksCase{"ThousandsUnderLakh", ".2N,30", "1,234,567",
              "1,234,567: ',' groups thousands, then pairs of digits in the number format .2N,30; "
              "the decimal symbol is '.'"},
    MarksCase{"NoGrouping", ",2N.00", "1.000",
              "1.000: '.' groups no digits in the number format ,2N.00; the decimal symbol is ','"},
    MarksCase{"OtherDecimalUnderBlankGroups", ",2N 10", "2.5",
              "2.5: '.' is not a symbol of the number format ,2N 10; the decimal symbol is ','"},
    MarksCase{"BlankGroups", ",2N 10", "1 000,5", ""},
    MarksCase{"OtherDecimalUnderQuoteGroups", ".2N'10", "1000,5",
              "1000,5: ',' is not a symbol of the number format .2N'10; the decimal symbol is '.'"}));
// clang-format on

TEST(RadicandMarks, RefusalIsInTheUsersLanguage) {
    // The code is passed as an argument here, so no EngineFixture is needed. The messages use one
    // byte per accented letter, \xE9 for é and \xED for í. A hex escape takes in all the hex
    // digits that follow it, so a letter from a to f right after one would need a new literal.
    EXPECT_EQ(RadicandMarksProblem("2.5", ",2N.10", Language::Spanish),
              "2.5: '.' agrupa millares en el formato num\xE9rico ,2N.10; el s\xEDmbolo decimal es ','");
    EXPECT_EQ(RadicandMarksProblem("2.5", ",2N.10", Language::Portuguese),
              "2.5: '.' agrupa milhares no formato num\xE9rico ,2N.10; o s\xEDmbolo decimal \xE9 ','");
    // This code groups with a blank, so the point is neither of its symbols and the reason given
    // changes.
    EXPECT_EQ(RadicandMarksProblem("2.5", ",2N 10", Language::Portuguese),
              "2.5: '.' n\xE3o \xE9 um s\xEDmbolo do formato num\xE9rico ,2N 10; o s\xEDmbolo decimal \xE9 ','");
    // Pattern 2 is named as pairs of digits, not as thousands.
    EXPECT_EQ(RadicandMarksProblem("1,5", ".2N,20", Language::Spanish),
              "1,5: ',' agrupa pares de cifras en el formato num\xE9rico .2N,20; el s\xEDmbolo decimal es '.'");
}

// Without a CONFIG.INI the default format is in force, and the refusal names it.
TEST(RadicandMarks, NoCodeIsTheDefaultFormat) {
    EXPECT_EQ(RadicandMarksProblem("2.5", "", Language::English), "2.5: " + CommaFormatRefusal);
}

}  // namespace
}  // namespace zelmora::engine::test

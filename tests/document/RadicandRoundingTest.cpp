// The note that the radicand typed was rounded to the number format's places or lost the digits
// a double cannot hold, and its silence when nothing was lost.
#include <gtest/gtest.h>

#include <optional>

#include "document/RadicandRounding.h"
#include "i18n/Catalogue.h"
#include "support/Bytes.h"
#include "support/EngineFixture.h"

namespace zelmora::document {
namespace {

using support::cp;

// One case of the first table. The format and the language are put in force before the note is
// asked for, because the call takes neither as an argument.
struct RoundingRow {
    const char* name;
    const char* format;
    const char* language;
    const char* typed;
    const char* note;  // UTF-8; empty when the radicand is worked as typed
};

// WithParamInterface adds GetParam to a fixture that already has GoogleTest's Test as its base;
// TestWithParam would bring in a second one.
class RadicandRoundingTest : public engine::test::EngineFixture, public ::testing::WithParamInterface<RoundingRow> {};

TEST_P(RadicandRoundingTest, SaysWhenDecimalsAreLost) {
    const RoundingRow row = GetParam();
    UseFormat(row.format);
    i18n::PTraduzir(row.language);
    // The row's UTF-8 text goes through cp to reach the byte encoding of the note; a row with an
    // empty note asks for silence.
    EXPECT_EQ(RadicandRoundingNote(row.typed), cp(row.note));
}

// The format's first character is the decimal symbol and the digit after it the places: 0,0625
// under ",2N.10" becomes 0,06, and 3.14159 under ".2N,10" becomes 3.14. Past 15 significant digits
// the other note is given: 34.870.412.123.023,18 fits two places but has 14 + 2 = 16 digits, so it
// is worked with ,20 at the end. Where both losses meet, as in 37 digits with three decimals, the
// digits note stands alone. Trailing zeros count for neither note.
INSTANTIATE_TEST_SUITE_P(
    Rows, RadicandRoundingTest,
    ::testing::ValuesIn(std::vector<RoundingRow>{
        {"FourDecimalsInTwoPlaces", ",2N.10", "EN", "0,0625",
         "The radicand was rounded to 0,06 (decimal places in the number format: 2). To keep more, raise them "
         "in Options > Settings."},
        {"FourDecimalsInFourPlaces", ",4N.10", "EN", "0,0625", ""},
        {"TrailingZerosLoseNothing", ",2N.10", "EN", "2,5000", ""},
        {"WholeNumber", ",2N.10", "EN", "39601", ""},
        {"GroupedWithDecimals", ",1N.10", "EN", "1.234,56",
         "The radicand was rounded to 1.234,6 (decimal places in the number format: 1). To keep more, raise "
         "them in Options > Settings."},
        {"PointAsDecimalSymbol", ".2N,10", "EN", "3.14159",
         "The radicand was rounded to 3.14 (decimal places in the number format: 2). To keep more, raise them "
         "in Options > Settings."},
        {"NotANumber", ",2N.10", "EN", "abc", ""},
        {"Negative", ",2N.10", "EN", "-0,0625", ""},
        {"Spanish", ",2N.10", "ES", "0,0625",
         "El radicando se redondeó a 0,06 (decimales del formato numérico: 2). Para guardar más, auméntalos en "
         "Opciones > Configuración."},
        {"Portuguese", ",2N.10", "PT", "0,0625",
         "O radicando foi arredondado para 0,06 (casas decimais do formato numérico: 2). Para guardar mais, "
         "aumente-as em Opções > Configurações."},
        {"SixteenDigits", ",2N.10", "EN", "9999999800000001",
         "The radicand has more than 15 significant digits and was worked as 9.999.999.800.000.000,00. To keep "
         "every digit, switch on Calculation > Exact digits."},
        {"SixteenDigitsWithinThePlaces", ",2N.10", "EN", "34.870.412.123.023,18",
         "The radicand has more than 15 significant digits and was worked as 34.870.412.123.023,20. To keep "
         "every digit, switch on Calculation > Exact digits."},
        {"FortyDigitsAndMoreDecimals", ",2N.10", "EN", "1234567890123456789012345678901234567,891",
         "The radicand has more than 15 significant digits and was worked as "
         "1.234.567.890.123.460.000.000.000.000.000.000.000,00. To keep every digit, switch on Calculation > "
         "Exact digits."},
        {"FifteenDigitsKeepEveryOne", ",2N.10", "EN", "999999999999999", ""},
        {"ZerosAreNoSignificantDigits", ",2N.10", "EN", "10000000000000000000000", ""},
        {"SixteenDigitsSpanish", ",2N.10", "ES", "9999999800000001",
         "El radicando tiene más de 15 cifras significativas y se calculó como 9.999.999.800.000.000,00. Para "
         "guardar todas las cifras, activa Cálculo > Cifras exactas."},
        {"SixteenDigitsPortuguese", ",2N.10", "PT", "9999999800000001",
         "O radicando tem mais de 15 algarismos significativos e foi calculado como 9.999.999.800.000.000,00. "
         "Para guardar todos os algarismos, ative Calculo > Algarismos exatos."},
    }),
    [](const ::testing::TestParamInfo<RoundingRow>& info) { return std::string(info.param.name); });

// Exact digits and the school grids work every digit typed: nothing was rounded, nothing is said.
struct ChoicesRow {
    const char* name;
    // Empty means exact digits are off; a number switches them on with that many root places.
    std::optional<int> exactRootPlaces;
    engine::WorksheetLayout layout;
    // Whether a radicand that a double or the format's places would cut must bring a note under
    // these options.
    bool noted;
};

class RadicandRoundingChoicesTest : public engine::test::EngineFixture,
                                    public ::testing::WithParamInterface<ChoicesRow> {};

// Runs the same radicands through one combination of options, so a row differs from the next by
// the options alone.
TEST_P(RadicandRoundingChoicesTest, NotesOnlyWhatTheOptionsRound) {
    const ChoicesRow row = GetParam();
    UseFormat(",2N.10");
    i18n::PTraduzir("EN");
    // The first two lose their third decimal at two places; the last two have 16 significant
    // digits, one more than the limit, and the very last would fit the places.
    for (const char* typed : {"2,345", "5836,369", "9999999800000001", "34870412123023,18"}) {
        EXPECT_EQ(!RadicandRoundingNote(typed, row.exactRootPlaces, row.layout).empty(), row.noted) << typed;
        // The tool's note gives other advice but must speak and keep silent in the same cases as
        // the window's note.
        EXPECT_EQ(!RadicandRoundingToolNote(typed, row.exactRootPlaces, row.layout).empty(), row.noted) << typed;
    }
    // Two decimals and three digits lose nothing, so this stays silent even in the row that
    // expects notes for the radicands above.
    EXPECT_EQ(RadicandRoundingNote("2,34", row.exactRootPlaces, row.layout), "");
}

// Both conditions are needed for a note: the Zelmora layout and no exact digits. Box and Division
// are silent with exactRootPlaces empty, and Zelmora falls silent once it has a value.
INSTANTIATE_TEST_SUITE_P(Rows, RadicandRoundingChoicesTest,
                         ::testing::ValuesIn(std::vector<ChoicesRow>{
                             {"Zelmora", std::nullopt, engine::WorksheetLayout::Zelmora, true},
                             {"ZelmoraExactDigits", 2, engine::WorksheetLayout::Zelmora, false},
                             {"Box", std::nullopt, engine::WorksheetLayout::Box, false},
                             {"Division", std::nullopt, engine::WorksheetLayout::Division, false},
                             {"BoxExactDigits", 4, engine::WorksheetLayout::Box, false},
                         }),
                         [](const ::testing::TestParamInfo<ChoicesRow>& info) { return std::string(info.param.name); });

// A TEST_F on the parameterized fixture runs once and has no row, so GetParam must not be called
// here; the options are passed by hand.
TEST_F(RadicandRoundingChoicesTest, TheToolSaysHowToKeepEveryDigit) {
    UseFormat(",2N.10");
    i18n::PTraduzir("EN");
    // The loss is worded as in the window's note, but the advice names the command line option in
    // place of the menu path.
    EXPECT_EQ(RadicandRoundingToolNote("9999999800000001", std::nullopt, engine::WorksheetLayout::Zelmora),
              "The radicand has more than 15 significant digits and was worked as 9.999.999.800.000.000,00. To "
              "keep every digit, give --root-places N.");
}

TEST_F(RadicandRoundingChoicesTest, ThePageNamesItsOwnControls) {
    UseFormat(",2N.10");
    i18n::PTraduzir("PT");
    EXPECT_EQ(RadicandRoundingPageNote("9999999800000001", std::nullopt, engine::WorksheetLayout::Zelmora),
              cp("O radicando tem mais de 15 algarismos significativos e foi calculado como 9.999.999.800.000.000,00. "
                 "Para guardar todos os algarismos, marque Algarismos exatos."));
    // The language is read when the note is made, so switching it here changes the next call
    // without setting the format again.
    i18n::PTraduzir("ES");
    EXPECT_EQ(RadicandRoundingPageNote("0,0625", std::nullopt, engine::WorksheetLayout::Zelmora),
              cp("El radicando se redondeó a 0,06 (decimales del formato numérico: 2). Para guardar más, auméntalos "
                 "en Formato numérico."));
    // The same 0,0625 that brought a note just above is silent once the layout is a school grid.
    EXPECT_EQ(RadicandRoundingPageNote("0,0625", std::nullopt, engine::WorksheetLayout::Division), "");
    EXPECT_EQ(RadicandRoundingPageNote("9999999800000001", 2, engine::WorksheetLayout::Zelmora), "");
}

}  // namespace
}  // namespace zelmora::document

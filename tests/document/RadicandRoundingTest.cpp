// The note that the radicand typed was rounded to the number format's places, and its silence
// when nothing was lost.
#include <gtest/gtest.h>

#include "document/RadicandRounding.h"
#include "i18n/Catalogue.h"
#include "support/Bytes.h"
#include "support/EngineFixture.h"

namespace zelmora::document {
namespace {

using support::cp;

// One radicand typed under a given number format and language, with the note expected for it. The
// typed text uses the decimal symbol of its own format.
struct RoundingRow {
    const char* name;
    const char* format;
    const char* language;
    const char* typed;
    const char* note;  // UTF-8; empty when the radicand is worked as typed
};

class RadicandRoundingTest : public engine::test::EngineFixture, public ::testing::WithParamInterface<RoundingRow> {};

TEST_P(RadicandRoundingTest, SaysWhenDecimalsAreLost) {
    const RoundingRow row = GetParam();
    // The note takes its decimal places, its symbols and its language from what is in force, so
    // both settings come before the call.
    UseFormat(row.format);
    i18n::PTraduzir(row.language);
    // The expected notes are written in UTF-8 and converted here, so that the accented Spanish and
    // Portuguese texts compare with the encoding the note uses.
    EXPECT_EQ(RadicandRoundingNote(row.typed), cp(row.note));
}

// A note appears when rounding loses digits other than zero: 0,0625 becomes 0,06 in two places but
// fits in four, and 2,5000 loses only zeros. The rounded value is shown in the format in force,
// grouping included, so 1.234,56 in one place reads 1.234,6. Text that is not a number and
// negative radicands get no note, even though -0,0625 would lose decimals too.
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
    }),
    [](const ::testing::TestParamInfo<RoundingRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::document

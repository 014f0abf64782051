/*
 * Exercises the rules of the settings dialog without opening a window. The number format is a line
 * of six characters: decimal symbol, decimal places, hide flag, grouping symbol, grouping pattern
 * and leading zero. SettingsFieldsFromConfig turns the file's first line into fields,
 * DecideSettingsSave turns fields into a new line or a refusal, and WriteNumberFormatLine puts a
 * line into the file. The remaining tests cover the dialog's texts and what happens while its
 * symbols are edited.
 */
#include "settings/SettingsDialogRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "settings/SettingsDialogTexts.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::settings {
namespace {

using base::Lines;
using i18n::Language;
using support::BytesOf;
using support::ScratchFolderTest;
using support::WriteBytes;

// The texts are compared as Cp1252 bytes, so \xFA stands for a single accented letter.
TEST(SettingsDialogTexts, AreTheDialogsOwnInEachLanguage) {
    const SettingsDialogTexts en = SettingsDialogTextsOf(Language::English);
    const SettingsDialogTexts es = SettingsDialogTextsOf(Language::Spanish);
    const SettingsDialogTexts pt = SettingsDialogTextsOf(Language::Portuguese);
    EXPECT_EQ(en.Label6_CasasD, "N\xBA. of decimal places:");
    EXPECT_EQ(en.Msg_EmptyField, "This field can not be empty.");
    EXPECT_EQ(es.TabSheet6_Numerica, "Formateo de n\xFAmeros");
    EXPECT_EQ(es.CheckBox6_OcultarD, "Ocultar decimales cuando est\xE1n vac\xEDos.");
    EXPECT_EQ(es.Button6_NSalvar, "Salir, no guardar");
    EXPECT_EQ(pt.Label6_Zero, "Exibir zero \xE0 esquerda:");
    // The double blank before "agrupamento" belongs to the text and has to match.
    EXPECT_EQ(pt.Msg_EqualSymbols,
              "O s\xEDmbolo decimal n\xE3o deve ser igual ao s\xEDmbolo  agrupamento de d\xEDgitos.");
    EXPECT_EQ(pt.Msg_EmptyField, "Este campo n\xE3o pode ser igual a vazio.");
}

// Each row serves two tests: what the dialog shows after reading the config, and what it writes
// back if nothing is touched.
struct OpeningRow {
    const char* name;
    // nullopt stands for a missing file and an empty list for a file without lines; both lead to
    // the initial fields.
    std::optional<base::Lines> config;
    SettingsDialogFields fields;
    const char* saved;  // what Save and Exit writes without further changes
};

// The arguments follow the order of the characters in the line: fields(".", 3, true, " ", 3, 1)
// corresponds to ".3S 31".
SettingsDialogFields fields(const char* d, int places, bool hide, const char* g, int pattern, int zero) {
    return SettingsDialogFields{d, places, hide, g, pattern, zero};
}

// A first line of fewer than six characters is ignored as a whole and later lines are not
// consulted. In a full line each unacceptable character falls back by itself: ",9N.10" loses just
// the 9 and keeps 2 places. A grouping symbol equal to the decimal one becomes a point, so
// ",2S,10" opens with a comma and a point. For ".2N.10" that still leaves two points, and the
// clash is settled when saving, which gives ",2N.10".
const OpeningRow OpeningRows[] = {
    {"NoFile", std::nullopt, SettingsDialogFields{}, ",2N.10"},
    {"EmptyFile", base::Lines{}, SettingsDialogFields{}, ",2N.10"},
    {"EmptyFirstLine", base::Lines{"", ".3S 31"}, SettingsDialogFields{}, ",2N.10"},
    {"ShortFirstLine", base::Lines{".3S 3"}, SettingsDialogFields{}, ",2N.10"},
    {"Default", base::Lines{",2N.10"}, SettingsDialogFields{}, ",2N.10"},
    {"EveryFieldChanged", base::Lines{".3S 31"}, fields(".", 3, true, " ", 3, 1), ".3S 31"},
    {"AnyDecimalCharacterIsTaken", base::Lines{"x2N.10"}, fields("x", 2, false, ".", 1, 0), "x2N.10"},
    {"DigitAsDecimalBecomesComma", base::Lines{"52N.10"}, fields(",", 2, false, ".", 1, 0), ",2N.10"},
    {"MinusAsDecimalBecomesComma", base::Lines{"-7s-21"}, fields(",", 7, true, "-", 2, 1), ",7S-21"},
    {"NinePlacesKeepTwo", base::Lines{",9N.10"}, SettingsDialogFields{}, ",2N.10"},
    {"ZeroPlacesKeepTwo", base::Lines{",0N.10"}, SettingsDialogFields{}, ",2N.10"},
    {"GroupingEqualToDecimal", base::Lines{",2S,10"}, fields(",", 2, true, ".", 1, 0), ",2S.10"},
    {"BothPoints", base::Lines{".2N.10"}, fields(".", 2, false, ".", 1, 0), ",2N.10"},
    {"LowerCaseN", Lines{",2n.30"}, fields(",", 2, false, ".", 3, 0), ",2N.30"},
    {"LowerCaseS", Lines{",2s.00"}, fields(",", 2, true, ".", 0, 0), ",2S.00"},
    {"UnknownHideFlag", Lines{",2X.10"}, SettingsDialogFields{}, ",2N.10"},
    {"PatternOutOfRange", Lines{",2N.40"}, SettingsDialogFields{}, ",2N.10"},
    {"LeadingZeroOutOfRange", Lines{",2N.19"}, SettingsDialogFields{}, ",2N.10"},
    {"CharactersAfterTheSixthIgnored", Lines{",4N.21;;;", "second"}, fields(",", 4, false, ".", 2, 1), ",4N.21"},
    {"SevenPlacesAndOtherSymbols", Lines{";7S'00"}, fields(";", 7, true, "'", 0, 0), ";7S'00"},
};

class SettingsDialogOpening : public ::testing::TestWithParam<OpeningRow> {};

TEST_P(SettingsDialogOpening, TakesTheAcceptedCharactersOnly) {
    // The fields are compared one by one so that a failure names the one that differs.
    const SettingsDialogFields got = SettingsFieldsFromConfig(GetParam().config);
    const SettingsDialogFields& want = GetParam().fields;
    EXPECT_EQ(got.decimalSymbol, want.decimalSymbol);
    EXPECT_EQ(got.decimalPlaces, want.decimalPlaces);
    EXPECT_EQ(got.hideEmptyDecimals, want.hideEmptyDecimals);
    EXPECT_EQ(got.groupingSymbol, want.groupingSymbol);
    EXPECT_EQ(got.groupingPattern, want.groupingPattern);
    EXPECT_EQ(got.leadingZero, want.leadingZero);
}

TEST_P(SettingsDialogOpening, SaveWithoutChangesWritesSixFields) {
    // The language does not affect the saved line; the texts supply the message of a refusal,
    // which none of these rows expects.
    const SettingsSave save =
        DecideSettingsSave(SettingsFieldsFromConfig(GetParam().config), SettingsDialogTextsOf(Language::English));
    // Must come before std::get, which throws if the variant holds the refusal.
    ASSERT_TRUE(std::holds_alternative<std::string>(save));
    EXPECT_EQ(std::get<std::string>(save), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(ConfigFiles, SettingsDialogOpening, ::testing::ValuesIn(OpeningRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows hold fields as a user might leave them, including states that reading a config does not
// produce, such as an empty symbol or no selected item.
struct SaveRow {
    const char* name;
    SettingsDialogFields fields;
    std::optional<std::string> line;  // nullopt: refused with the empty-field message
};

class SettingsDialogSaving : public ::testing::TestWithParam<SaveRow> {};

TEST_P(SettingsDialogSaving, BuildsALineOrRefuses) {
    const SettingsDialogTexts texts = SettingsDialogTextsOf(Language::Spanish);
    const SettingsSave save = DecideSettingsSave(GetParam().fields, texts);
    if (GetParam().line) {
        ASSERT_TRUE(std::holds_alternative<std::string>(save));
        EXPECT_EQ(std::get<std::string>(save), *GetParam().line);
    } else {
        ASSERT_TRUE(std::holds_alternative<SettingsSaveRefused>(save));
        // Compared with the member of the same texts object, so the check does not depend on the
        // wording of the language.
        EXPECT_EQ(std::get<SettingsSaveRefused>(save).message, texts.Msg_EmptyField);
    }
}

// Equal symbols are both reset, to comma and point, while the other fields stay: ";", 5, ";", 0, 1
// gives ",5N.01". Numbers out of range take their initial value, so 12 places become 2, pattern -1
// becomes 1 and leading zero -1 becomes 0. Two empty symbols are also equal, yet they are refused
// as empty. A symbol of two characters yields one in the line, as the fields behind it are found
// by position.
INSTANTIATE_TEST_SUITE_P(
    Fields, SettingsDialogSaving,
    ::testing::Values(SaveRow{"Initial", SettingsDialogFields{}, ",2N.10"},
                      SaveRow{"BlankGrouping", fields(".", 3, true, " ", 3, 1), ".3S 31"},
                      SaveRow{"EqualSymbols", fields(";", 5, false, ";", 0, 1), ",5N.01"},
                      SaveRow{"EmptyDecimal", fields("", 2, false, ".", 1, 0), std::nullopt},
                      SaveRow{"EmptyGrouping", fields(",", 2, false, "", 1, 0), std::nullopt},
                      SaveRow{"BothEmpty", fields("", 2, false, "", 1, 0), std::nullopt},
                      SaveRow{"PlacesOutOfRange", fields(",", 12, false, ".", 1, 0), ",2N.10"},
                      SaveRow{"NoPatternSelected", fields(",", 3, false, ".", -1, 1), ",3N.11"},
                      SaveRow{"NoLeadingZeroSelected", fields(",", 3, false, ".", 2, -1), ",3N.20"},
                      SaveRow{"LongSymbolKeepsTheFieldsInPlace", fields(",,", 3, false, "..", 2, 1), ",3N.21"}),
    [](const auto& info) { return std::string(info.param.name); });

// A digit or minus could be confused with the number itself, so each is replaced: by a comma as
// decimal symbol, by a point as grouping symbol. "77" is left alone because the rule looks at
// single characters, and an empty symbol stays empty, to be refused on saving.
TEST(SettingsDialogSymbols, ExitCorrectsOnlyMinusAndSingleDigits) {
    EXPECT_EQ(CorrectedDecimalSymbol("5"), ",");
    EXPECT_EQ(CorrectedDecimalSymbol("-"), ",");
    EXPECT_EQ(CorrectedDecimalSymbol("x"), "x");
    EXPECT_EQ(CorrectedDecimalSymbol("."), ".");
    EXPECT_EQ(CorrectedDecimalSymbol(""), "");
    EXPECT_EQ(CorrectedGroupingSymbol("7"), ".");
    EXPECT_EQ(CorrectedGroupingSymbol("-"), ".");
    EXPECT_EQ(CorrectedGroupingSymbol(" "), " ");
    EXPECT_EQ(CorrectedGroupingSymbol("77"), "77");
}

// The sample numbers in the lists are rebuilt with the current symbol. An empty decimal symbol is
// simply left out, so "0x73" becomes "073".
TEST(SettingsDialogSymbols, ItemsFollowTheSymbols) {
    EXPECT_EQ(LeadingZeroItems("x"), (std::vector<std::string>{"0x73", "x73"}));
    EXPECT_EQ(LeadingZeroItems(""), (std::vector<std::string>{"073", "73"}));
    EXPECT_EQ(GroupingPatternItems("."),
              (std::vector<std::string>{"123456789", "123.456.789", "12.34.56.78", "12.34.56.789"}));
    EXPECT_EQ(GroupingPatternItems(" "),
              (std::vector<std::string>{"123456789", "123 456 789", "12 34 56 78", "12 34 56 789"}));
}

// Two empty symbols are equal as well, so both messages appear, the one about equality first.
// DecideSettingsSave differs here: for the same input it reports the empty field.
TEST(SettingsDialogSymbols, ChangeChecksShowEqualBeforeEmpty) {
    const SettingsDialogTexts pt = SettingsDialogTextsOf(Language::Portuguese);
    EXPECT_EQ(SymbolChangeMessages("", "", pt), (std::vector<std::string>{pt.Msg_EqualSymbols, pt.Msg_EmptyField}));
    EXPECT_EQ(SymbolChangeMessages(".", ".", pt), (std::vector<std::string>{pt.Msg_EqualSymbols}));
    EXPECT_EQ(SymbolChangeMessages("", ".", pt), (std::vector<std::string>{pt.Msg_EmptyField}));
    EXPECT_TRUE(SymbolChangeMessages(",", ".", pt).empty());
}

using SettingsDialogWriting = ScratchFolderTest;

// The other lines survive, including the blank one. The last line had no line end before and gets
// one, because the file is written back with CRLF after each line.
TEST_F(SettingsDialogWriting, ReplacesOnlyTheFirstLine) {
    WriteBytes(PathOf("CONFIG.INI"), ",2N.10\r\nkept line\r\n\r\nlast");
    WriteNumberFormatLine(PathOf("CONFIG.INI"), ".3S 31");
    EXPECT_EQ(BytesOf(PathOf("CONFIG.INI")), ".3S 31\r\nkept line\r\n\r\nlast\r\n");
}

// Both cases end with a file of one line, so the caller need not create the file first.
TEST_F(SettingsDialogWriting, CreatesAMissingOrEmptyFile) {
    WriteNumberFormatLine(PathOf("CONFIG.INI"), ",2N.10");
    EXPECT_EQ(BytesOf(PathOf("CONFIG.INI")), ",2N.10\r\n");
    WriteBytes(PathOf("EMPTY.INI"), "");
    WriteNumberFormatLine(PathOf("EMPTY.INI"), ",5S.21");
    EXPECT_EQ(BytesOf(PathOf("EMPTY.INI")), ",5S.21\r\n");
}

// A missing file is created but a missing folder is not, so the caller has to be ready for
// base::FileError.
TEST_F(SettingsDialogWriting, FailureThrows) {
    EXPECT_THROW(WriteNumberFormatLine(PathOf("no-folder/CONFIG.INI"), ",2N.10"), base::FileError);
}

}  // namespace
}  // namespace zelmora::settings

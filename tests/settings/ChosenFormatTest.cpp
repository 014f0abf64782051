// The browser's number-format chooser puts its code in force at once, so it refuses what the
// settings dialog would refuse or silently repair, with the dialog's messages.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "settings/SettingsDialogRules.h"
#include "settings/SettingsDialogTexts.h"

namespace zelmora::settings {
namespace {

using i18n::Language;

// One row serves all three languages: the code is expected to be the same in each, and the message
// is named by its member, not by its text.
struct ChoiceRow {
    const char* name;
    SettingsDialogFields fields;
    std::string code;  // empty: refused with the message
    // Null means that the fields are accepted and code is the expected result.
    std::string SettingsDialogTexts::*message = nullptr;
};

std::ostream& operator<<(std::ostream& os, const ChoiceRow& row) { return os << row.name; }

// Holds the remaining fields at false, 1 and 0, so the rows differ only in the decimal symbol, the
// places and the grouping symbol. The values are matched by position and depend on the order of
// the members in SettingsDialogFields.
SettingsDialogFields chosen(const char* decimal, int places, const char* grouping) {
    return SettingsDialogFields{decimal, places, false, grouping, 1, 0};
}

class ChosenFormat : public ::testing::TestWithParam<ChoiceRow> {};

TEST_P(ChosenFormat, GivesTheCodeOrTheDialogsMessage) {
    for (const Language language : {Language::English, Language::Spanish, Language::Portuguese}) {
        const SettingsDialogTexts texts = SettingsDialogTextsOf(language);
        const SettingsSave decided = DecideChosenFormat(GetParam().fields, texts);
        // Both branches assert which alternative is held before calling std::get, which throws on
        // the wrong one. A failed ASSERT also ends the row, so the languages after it are not
        // tried.
        if (GetParam().message == nullptr) {
            ASSERT_TRUE(std::holds_alternative<std::string>(decided));
            EXPECT_EQ(std::get<std::string>(decided), GetParam().code);
        } else {
            ASSERT_TRUE(std::holds_alternative<SettingsSaveRefused>(decided));
            // Picks the row's message out of the texts of the language being tried.
            EXPECT_EQ(std::get<SettingsSaveRefused>(decided).message, texts.*GetParam().message);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fields, ChosenFormat, ::testing::Values(
    ChoiceRow{"Default", chosen(",", 2, "."), ",2N.10"},
    ChoiceRow{"English", chosen(".", 3, ","), ".3N,10"},
    ChoiceRow{"BlankGroups", chosen(",", 7, " "), ",7N 10"},
    ChoiceRow{"EqualSymbols", chosen(".", 2, "."), "", &SettingsDialogTexts::Msg_EqualSymbols},
    ChoiceRow{"EmptySymbol", chosen(",", 2, ""), "", &SettingsDialogTexts::Msg_EmptyField},
    ChoiceRow{"NinePlaces", chosen(",", 9, "."), "", &SettingsDialogTexts::Msg_DecimalPlacesRange},
    ChoiceRow{"NoPlaces", chosen(",", 0, "."), "", &SettingsDialogTexts::Msg_DecimalPlacesRange},
    ChoiceRow{"DigitAsDecimal", chosen("9", 2, "."), "", &SettingsDialogTexts::Msg_NotAFormatCode}));
// clang-format on

TEST(TypedFormatCode, OnlyACodeTheDialogCanWriteIsTaken) {
    const SettingsDialogTexts texts = SettingsDialogTextsOf(Language::Portuguese);
    for (const char* code : {",2N.10", ".2N,30", ",7S 31", ".1nZ00"})
        EXPECT_EQ(TypedFormatCodeProblem(code, texts), "") << code;
    // Apart from the first code and the empty one, each of these spoils ",2N.10" in a single
    // place: 9 and 0 lie outside the 1 to 7 decimal places, ",2N.1" is one character short, and
    // the hyphen is refused as either symbol.
    for (const char* code :
         {"9Z9Z9Z", ",9N.10", ",0N.10", ",2X.10", ",2N.40", ",2N.12", ",2N.1", "", ",2N-10", "-2N.10"})
        EXPECT_EQ(TypedFormatCodeProblem(code, texts), texts.Msg_NotAFormatCode) << code;
    // Well formed except that both symbols are the point, so it gets the more exact message
    // instead of the general one.
    EXPECT_EQ(TypedFormatCodeProblem(".2N.10", texts), texts.Msg_EqualSymbols);
}

// The messages are cp1252, so accented letters are written as single bytes.
TEST(TypedFormatCode, NewMessagesInEachLanguage) {
    EXPECT_EQ(SettingsDialogTextsOf(Language::English).Msg_DecimalPlacesRange,
              "The number of decimal places goes from 1 to 7.");
    EXPECT_EQ(SettingsDialogTextsOf(Language::Spanish).Msg_DecimalPlacesRange,
              "El n\xFAmero de decimales va de 1 a 7.");
    EXPECT_EQ(SettingsDialogTextsOf(Language::Portuguese).Msg_DecimalPlacesRange,
              "O n\xFAmero de casas decimais vai de 1 a 7.");
    // The literal is split after \xF3 because the d that follows is a hexadecimal digit and would
    // be read as part of the escape. A result of 0 from rfind with position 0 means that the
    // message begins with this text; what follows is not checked.
    EXPECT_EQ(SettingsDialogTextsOf(Language::Spanish)
                  .Msg_NotAFormatCode.rfind("Un c\xF3"
                                            "digo de formato num\xE9rico tiene seis caracteres, como ,2N.10: ",
                                            0),
              0u);
    EXPECT_EQ(SettingsDialogTextsOf(Language::Portuguese)
                  .Msg_NotAFormatCode.rfind("Um c\xF3"
                                            "digo de formato num\xE9rico tem seis caracteres, como ,2N.10: ",
                                            0),
              0u);
}

}  // namespace
}  // namespace zelmora::settings

// What a first start proposes: whether a format was saved, each country's way of writing
// numbers and its school layout, and the texts that show them in the three languages.
#include "settings/FirstStartProposal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/Cp1252.h"
#include "i18n/CountryTable.h"

namespace zelmora::settings {
namespace {

using engine::WorksheetLayout;
using i18n::Language;

// What counts is whether there is a line, not what it says: no value and an empty list both mean
// that nothing was saved, while a single blank line already counts as a saved format.
TEST(NumberFormatSaved, OnlyAFileWithALineHoldsOne) {
    EXPECT_TRUE(NoNumberFormatSaved(std::nullopt));
    EXPECT_TRUE(NoNumberFormatSaved(base::Lines{}));
    EXPECT_FALSE(NoNumberFormatSaved(base::Lines{",2N.10"}));
    EXPECT_FALSE(NoNumberFormatSaved(base::Lines{""}));
}

// Format and layout are independent, and an empty optional means no proposal. Switzerland, for
// one, has a format but no layout.
struct CountryRow {
    const char* name;
    const char* country;
    std::optional<std::string> format;
    std::optional<WorksheetLayout> layout;
    const char* englishText;  // the format checkbox, "" when there is none
};

class CountryConventions : public ::testing::TestWithParam<CountryRow> {};

// The optionals are compared whole, so a proposal where none is expected fails just as a wrong one
// does.
TEST_P(CountryConventions, ProposeTheCountrysNumbersAndSchoolLayout) {
    EXPECT_EQ(NumberFormatOfCountry(GetParam().country), GetParam().format);
    EXPECT_EQ(SchoolLayoutOfCountry(GetParam().country), GetParam().layout);
    // Reading an empty optional is undefined, so the text is compared only for rows with a format.
    if (GetParam().format) {
        EXPECT_EQ(ProposedFormatText(*GetParam().format, Language::English), GetParam().englishText);
    }
}

// The codes are the program's own, with RN for the United Kingdom and EU for the United States, so
// ISO codes cannot simply be put in their place. The fifth character of the format sets the
// grouping: 1 gives 1,234,567.89 and 3 gives India's 12,34,567.89.
INSTANTIATE_TEST_SUITE_P(
    Countries, CountryConventions,
    ::testing::Values(
        CountryRow{"UnitedKingdom", "RN", ".2N,10", WorksheetLayout::Division, "Write numbers as 1,234,567.89"},
        CountryRow{"IndiaInLakhs", "IN", ".2N,30", WorksheetLayout::Division, "Write numbers as 12,34,567.89"},
        CountryRow{"UnitedStates", "EU", ".2N,10", WorksheetLayout::Division, "Write numbers as 1,234,567.89"},
        CountryRow{"Spain", "ES", ",2N.10", WorksheetLayout::Box, "Write numbers as 1.234.567,89"},
        CountryRow{"Brazil", "BR", ",2N.10", WorksheetLayout::Box, "Write numbers as 1.234.567,89"},
        CountryRow{"Portugal", "PT", ",2N 10", WorksheetLayout::Box, "Write numbers as 1 234 567,89"},
        CountryRow{"France", "FR", ",2N 10", WorksheetLayout::Box, "Write numbers as 1 234 567,89"},
        CountryRow{"Italy", "IT", ",2N.10", WorksheetLayout::Box, "Write numbers as 1.234.567,89"},
        CountryRow{"MexicoWithAPoint", "MX", ".2N,10", WorksheetLayout::Box, "Write numbers as 1,234,567.89"},
        CountryRow{"Switzerland", "SU", ".2N'10", std::nullopt, "Write numbers as 1'234'567.89"},
        CountryRow{"GermanyKeepsTheProgramsLayout", "AL", ",2N.10", std::nullopt, "Write numbers as 1.234.567,89"},
        CountryRow{"ArabicDigitsNoProposal", "EG", std::nullopt, std::nullopt, ""},
        CountryRow{"OtherCountries", "OU", std::nullopt, std::nullopt, ""},
        CountryRow{"NotACode", "GBR", std::nullopt, std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Latin America and the other box countries of the issue all work in the box.
TEST(SchoolLayouts, LatinAmericaWorksInTheBox) {
    // EXPECT lets the loop go on after a failure, so one run names each country that is wrong.
    // Brazil is covered by the table above.
    for (const char* country : {"AR", "BO", "CL", "CO", "CI", "CB", "EQ", "SA", "GU", "HO", "MX", "NQ", "PN", "PA",
                                "PE", "PR", "RD", "UR", "VE"})
        EXPECT_EQ(SchoolLayoutOfCountry(country), WorksheetLayout::Box) << country;
}

// Every proposed code is one the settings dialog would write: two places, empty decimals
// shown, two different symbols, a known pattern, the leading zero kept.
TEST(NumberFormats, EveryProposalIsAWellFormedCode) {
    // Counts the countries that have a format, because those without one are skipped and prove
    // nothing.
    int proposed = 0;
    for (const i18n::CountryRow& row : i18n::CountryTable()) {
        const auto code = NumberFormatOfCountry(row.code);
        if (!code) continue;
        ++proposed;
        // Must hold before the characters are read by position. In ".2N,30" the decimal symbol is
        // at 0, the places and the N at 1 and 2, the grouping symbol at 3, the pattern at 4 and
        // the leading-zero digit at 5.
        ASSERT_EQ(code->size(), 6u) << row.code;
        EXPECT_NE((*code)[0], (*code)[3]) << row.code;
        EXPECT_EQ(code->substr(1, 2), "2N") << row.code;
        EXPECT_TRUE((*code)[4] == '1' || (*code)[4] == '3') << row.code;
        EXPECT_EQ((*code)[5], '0') << row.code;
    }
    // If every lookup came back empty, the loop would pass without checking a single code.
    EXPECT_GT(proposed, 100);
}

// The language changes only the words, while the sample number follows the code: Spanish text with
// ".2N,30" still shows 12,34,567.89. The texts are cp1252, so the expected ones are converted from
// UTF-8 or written with byte escapes.
TEST(ProposalTexts, AreInTheDialogsLanguage) {
    EXPECT_EQ(ProposedFormatText(".2N,30", Language::Spanish),
              base::Cp1252FromUtf8("Escribir números así: 12,34,567.89"));
    EXPECT_EQ(ProposedFormatText(",2N.10", Language::Portuguese), "Escrever n\xFAmeros assim: 1.234.567,89");
    EXPECT_EQ(ProposedLayoutText(WorksheetLayout::Division, Language::English), "Its schools' layout: Division");
    // The layout's name is translated too: Box is Caja in Spanish and Chave in Portuguese.
    EXPECT_EQ(ProposedLayoutText(WorksheetLayout::Box, Language::Spanish),
              base::Cp1252FromUtf8("Disposición de sus escuelas: Caja"));
    EXPECT_EQ(ProposedLayoutText(WorksheetLayout::Box, Language::Portuguese),
              base::Cp1252FromUtf8("Disposição das suas escolas: Chave"));
}

// Samples one text per language, so a change to the other texts would not be noticed here.
TEST(FirstVisit, HasItsTextsInTheThreeLanguages) {
    EXPECT_EQ(FirstVisitTextsOf(Language::English).confirm, "Use what is ticked");
    EXPECT_EQ(FirstVisitTextsOf(Language::Spanish).heading, base::Cp1252FromUtf8("Como en tu país:"));
    EXPECT_EQ(FirstVisitTextsOf(Language::Portuguese).confirm, base::Cp1252FromUtf8("Usar o que está marcado"));
}

// The country comes from the region part of the tag: "en-IN" leads to IN and from there to India's
// format and layout.
TEST(FirstVisit, ProposesFromTheBrowsersLanguageTag) {
    const FirstVisitProposal india = ProposalForLocale("en-IN");
    EXPECT_EQ(india.country, "IN");
    EXPECT_EQ(india.formatCode, ".2N,30");
    EXPECT_EQ(india.layout, WorksheetLayout::Division);
    // A tag without a region proposes nothing, because no country is guessed from the language
    // alone.
    const FirstVisitProposal english = ProposalForLocale("en");
    EXPECT_EQ(english.country, "");
    EXPECT_EQ(english.formatCode, std::nullopt);
    EXPECT_EQ(english.layout, std::nullopt);
}

}  // namespace
}  // namespace zelmora::settings

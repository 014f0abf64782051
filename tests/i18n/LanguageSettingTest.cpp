/*
 * Checks how the two lines of LC.INI are read, by two rules and for the main window, and how they
 * are written. Rule A asks only for a known language in the first line and falls back to EN; rule
 * B gives a setting only if the country in the second line is known as well. Each reading row runs
 * through three tests, which prepare the file through lcIni(). The writing tests check exact
 * bytes, a read-back and what remains after a failed write.
 */
#include "i18n/LanguageSetting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::i18n {
namespace {

using support::BytesOf;
using support::ScratchFolderTest;
using support::WriteBytes;

struct ReadingRow {
    const char* name;
    std::optional<std::string> file;  // nullopt: no LC.INI at all
    const char* ruleA;
    std::optional<LanguageAndCountry> ruleB;
    // Expected tag: a hyphen and the second line in lower case, name and equals sign included, so
    // "country=BR" gives "-country=br". The plain line OU also gets the language. A missing second
    // line gives "-ou-en", an empty one just "-".
    const char* tag;
};

const ReadingRow ReadingRows[] = {
    {"NoFile", std::nullopt, "EN", std::nullopt, "-ou-en"},
    {"EmptyFile", std::string(), "EN", std::nullopt, "-ou-en"},
    {"PortugueseBrazil", std::string("PT\r\nBR\r\n"), "PT", LanguageAndCountry{"PT", "BR"}, "-br"},
    {"UnknownCountry", std::string("ES\r\nXX\r\n"), "ES", std::nullopt, "-xx"},
    {"OtherCountriesEnglish", std::string("EN\r\nOU\r\n"), "EN", LanguageAndCountry{"EN", "OU"}, "-ou-en"},
    {"OtherCountriesSpanish", std::string("ES\r\nOU\r\n"), "ES", LanguageAndCountry{"ES", "OU"}, "-ou-es"},
    {"LowerCaseLanguage", std::string("pt\r\nBR\r\n"), "EN", std::nullopt, "-br"},
    {"UnknownLanguage", std::string("FR\r\nBR\r\n"), "EN", std::nullopt, "-br"},
    {"LowerCaseCountry", std::string("PT\r\nbr\r\n"), "PT", std::nullopt, "-br"},
    {"BlankAfterLanguage", std::string("PT \r\nBR\r\n"), "EN", std::nullopt, "-br"},
    {"LanguageOnly", std::string("PT\r\n"), "PT", std::nullopt, "-ou-en"},
    {"EmptyCountryLine", std::string("PT\r\n\r\n"), "PT", std::nullopt, "-"},
    {"NameValueLines", std::string("language=PT\r\ncountry=BR\r\n"), "PT", LanguageAndCountry{"PT", "BR"},
     "-country=br"},
    {"OnlyTextAfterTheFirstEqualsCounts", std::string("a=b=PT\r\nBR\r\n"), "EN", std::nullopt, "-br"},
    {"EqualsWithNothingBefore", std::string("=ES\r\n=AL"), "ES", LanguageAndCountry{"ES", "AL"}, "-=al"},
    {"OtherCountriesAsValue", std::string("EN\r\nc=OU\r\n"), "EN", LanguageAndCountry{"EN", "OU"}, "-c=ou"},
    {"LineFeedsOnly", std::string("ES\nCH"), "ES", LanguageAndCountry{"ES", "CH"}, "-ch"},
    {"CountryCodeThatLooksLikeALanguage", std::string("PT\r\nEN\r\nextra\r\n"), "PT",
     LanguageAndCountry{"PT", "EN"}, "-en"},
};

// ScratchFolderTest is already a gtest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class LcIniReading : public ScratchFolderTest, public ::testing::WithParamInterface<ReadingRow> {
protected:
    std::string lcIni() {
        // Without a file in the row nothing is written, and the returned path names a file that
        // does not exist.
        if (GetParam().file) WriteBytes(PathOf("LC.INI"), *GetParam().file);
        return PathOf("LC.INI");
    }
};

TEST_P(LcIniReading, RuleAReadsTheLanguageOnly) { EXPECT_EQ(ReadLanguageByRuleA(lcIni()), GetParam().ruleA); }

TEST_P(LcIniReading, RuleBNeedsLanguageAndKnownCountry) {
    const auto setting = SettingByRuleB(base::ReadLinesFile(lcIni()));
    // Both sides must agree before either optional is dereferenced below.
    ASSERT_EQ(setting.has_value(), GetParam().ruleB.has_value());
    if (setting) {
        EXPECT_EQ(setting->language, GetParam().ruleB->language);
        EXPECT_EQ(setting->country, GetParam().ruleB->country);
    }
}

TEST_P(LcIniReading, MainWindowGetsLanguagePendingFlagAndTag) {
    const MainWindowLanguage main = ReadMainWindowLanguage(lcIni());
    // The main window follows rule B: ES with the country XX is ES by rule A, but EN here, with
    // the setup pending.
    EXPECT_EQ(main.language, GetParam().ruleB ? GetParam().ruleB->language : "EN");
    EXPECT_EQ(main.LanguageSetupPending, !GetParam().ruleB.has_value());
    EXPECT_EQ(main.AdLocaleTag, GetParam().tag);
}

INSTANTIATE_TEST_SUITE_P(Files, LcIniReading, ::testing::ValuesIn(ReadingRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LcIniValue, IsTheTextAfterTheFirstEqualsSign) {
    EXPECT_EQ(SettingValue("PT"), "PT");
    EXPECT_EQ(SettingValue("lang=PT"), "PT");
    EXPECT_EQ(SettingValue("a=b=c"), "b=c");
    EXPECT_EQ(SettingValue("PT="), "");
}

TEST(LcIniTag, LowersOnlyAsciiLetters) {
    EXPECT_EQ(AdLocaleTagOf(base::Lines{"PT", "\xC9X"}), "-\xC9x");
    // OU in capitals appends the first line in lower case. The "ou" in the next check is not that
    // code, so no language follows.
    EXPECT_EQ(AdLocaleTagOf(base::Lines{"Pt", "OU"}), "-ou-pt");
    EXPECT_EQ(AdLocaleTagOf(base::Lines{"PT", "ou"}), "-ou");
}

using LcIniWriting = ScratchFolderTest;

TEST_F(LcIniWriting, WritesTwoCodesWithCrLfAndReadsBack) {
    // The old file is longer than the eight new bytes, so a write that did not replace it whole
    // would leave a tail behind.
    WriteBytes(PathOf("LC.INI"), "EN\r\nOU\r\nsomething left from before\r\n");
    WriteLanguageSetting({"PT", "BR"}, PathOf("LC.INI"));
    EXPECT_EQ(BytesOf(PathOf("LC.INI")), "PT\r\nBR\r\n");
    const MainWindowLanguage main = ReadMainWindowLanguage(PathOf("LC.INI"));
    EXPECT_EQ(main.language, "PT");
    EXPECT_FALSE(main.LanguageSetupPending);
    EXPECT_EQ(main.AdLocaleTag, "-br");
}

TEST_F(LcIniWriting, FailureThrowsAndLeavesWhatWasThere) {
    EXPECT_THROW(WriteLanguageSetting({"PT", "BR"}, PathOf("missing-folder/LC.INI")), base::FileError);
    EXPECT_FALSE(std::filesystem::exists(PathOf("missing-folder")));

    // A folder now stands where the file should go. The file inside it shows whether the failed
    // write removed or replaced that folder.
    std::filesystem::create_directory(PathOf("LC.INI"));
    WriteBytes(PathOf("LC.INI/kept"), "x");
    EXPECT_THROW(WriteLanguageSetting({"PT", "BR"}, PathOf("LC.INI")), base::FileError);
    EXPECT_EQ(BytesOf(PathOf("LC.INI/kept")), "x");
}

}  // namespace
}  // namespace zelmora::i18n

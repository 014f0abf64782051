// The desktop's locale as a language and a country of the table: POSIX names and browser tags,
// the order of the variables, and the territories the table knows by other codes.
#include "i18n/DesktopLocale.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "i18n/CountryTable.h"

namespace zelmora::i18n {
namespace {

// Locale names pass through three steps here: the environment variables yield a name, the name
// yields an optional language and country, and the territory in it is translated into the table's
// own country code. The rows test the parsing, a map stands in for the environment, and a sweep
// over two-letter territories checks the translation backwards.
struct LocaleRow {
    const char* name;
    const char* locale;
    std::optional<Language> language;
    std::optional<std::string> country;
};

class LocaleNames : public ::testing::TestWithParam<LocaleRow> {};

// Language and country are decided independently: fr_FR gives a country without a language, and
// plain "es" the reverse.
TEST_P(LocaleNames, NameTheLanguageAndTheTablesCountry) {
    const LocaleChoice choice = ChoiceOfLocaleName(GetParam().locale);
    EXPECT_EQ(choice.language, GetParam().language);
    EXPECT_EQ(choice.country, GetParam().country);
}

// Expected countries are table codes, so GB becomes RN and US becomes EU. A two-letter territory
// the table lacks, such as LU, gives "OU", whereas no territory, or the numeric region 419, gives
// no country at all. The script in zh-Hant-TW is skipped.
INSTANTIATE_TEST_SUITE_P(Locales, LocaleNames,
                         ::testing::Values(LocaleRow{"BritishPosix", "en_GB.UTF-8", Language::English, "RN"},
                                           LocaleRow{"IndianWithoutCodeset", "en_IN", Language::English, "IN"},
                                           LocaleRow{"Spain", "es_ES.UTF-8", Language::Spanish, "ES"},
                                           LocaleRow{"BrazilWithModifier", "pt_BR.ISO-8859-1@euro",
                                                     Language::Portuguese, "BR"},
                                           LocaleRow{"UnitedStatesTag", "en-US", Language::English, "EU"},
                                           LocaleRow{"LowerCaseTerritory", "pt-br", Language::Portuguese, "BR"},
                                           LocaleRow{"LanguageOnly", "es", Language::Spanish, std::nullopt},
                                           LocaleRow{"LatinAmericaRegion", "es-419", Language::Spanish, std::nullopt},
                                           LocaleRow{"ScriptBeforeTerritory", "zh-Hant-TW", std::nullopt, "TW"},
                                           LocaleRow{"FrenchInFrance", "fr_FR.UTF-8", std::nullopt, "FR"},
                                           LocaleRow{"TerritoryNotListed", "de_LU.UTF-8", std::nullopt, "OU"},
                                           LocaleRow{"CLocale", "C.UTF-8", std::nullopt, std::nullopt},
                                           LocaleRow{"Posix", "POSIX", std::nullopt, std::nullopt},
                                           LocaleRow{"Empty", "", std::nullopt, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// The map is captured by value because the returned function outlives the parameter. An absent
// variable gives nullopt, which stays distinct from one set to an empty string.
base::Environment environmentOf(std::map<std::string, std::string> variables) {
    return [variables](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

TEST(MessagesLocale, TakesLcAllThenLcMessagesThenLang) {
    EXPECT_EQ(MessagesLocaleName(environmentOf({{"LANG", "en_GB.UTF-8"}})), "en_GB.UTF-8");
    EXPECT_EQ(MessagesLocaleName(environmentOf({{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "pt_BR.UTF-8"}})),
              "pt_BR.UTF-8");
    EXPECT_EQ(MessagesLocaleName(
                  environmentOf({{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "pt_BR.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}})),
              "es_ES.UTF-8");
    // An empty LC_ALL counts as unset, so the search goes on to LANG.
    EXPECT_EQ(MessagesLocaleName(environmentOf({{"LANG", "en_IN"}, {"LC_ALL", ""}})), "en_IN");
    EXPECT_EQ(MessagesLocaleName(environmentOf({})), "");
    EXPECT_EQ(DesktopLocaleChoice(environmentOf({{"LC_MESSAGES", "es_ES.UTF-8"}})).country, "ES");
}

// Every code but "OU" stands for a territory of its own, so no two codes claim one.
TEST(Territories, EveryCountryOfTheTableHasOneAndComesBackFromIt) {
    std::map<std::string, std::string> territoryOfCode;
    for (const CountryRow& row : CountryTable()) {
        // "OU" is the catch-all for unlisted territories, so many pairs lead to it and the
        // one-to-one check cannot apply.
        if (row.code == "OU") continue;
        // All 676 letter pairs are tried for each row, which inverts the lookup without a second
        // list to maintain.
        for (char a = 'A'; a <= 'Z'; ++a)
            for (char b = 'A'; b <= 'Z'; ++b)
                if (const std::string iso{a, b}; CountryCodeOfTerritory(iso) == row.code) {
                    // This has to run before the assignment below, which would hide an earlier
                    // territory for the same code.
                    EXPECT_EQ(territoryOfCode.count(row.code), 0u) << row.code << " twice";
                    territoryOfCode[row.code] = iso;
                }
        // Fails for a code that no letter pair reaches.
        EXPECT_EQ(territoryOfCode.count(row.code), 1u) << row.code;
    }
    // One less than the table because "OU" was skipped. The check stands before the lookups below,
    // since operator[] inserts an entry for a missing key and would change the size.
    EXPECT_EQ(territoryOfCode.size(), CountryCount - 1);
    // Some table codes look like the ISO code of a different country: GB here is the territory GW,
    // and CH is CN, while ISO's GB and CH are listed as RN and SU.
    EXPECT_EQ(territoryOfCode["RN"], "GB");
    EXPECT_EQ(territoryOfCode["GB"], "GW");
    EXPECT_EQ(territoryOfCode["SU"], "CH");
    EXPECT_EQ(territoryOfCode["CH"], "CN");
}

}  // namespace
}  // namespace zelmora::i18n

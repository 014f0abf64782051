/*
 * Fixes the contents and order of the country table and the lookups built on it. Rows are numbered
 * from one and ordered by two-letter code, with a Portuguese, a Spanish and an English name in
 * cp1252. RowOfCountryCode leads from a code to a row, CountryNameIn from a row to a name, and
 * CountryCodeOfName from a name back to the code. Expected names with accents are written in UTF-8
 * and converted with Cp1252FromUtf8 before comparing.
 */
#include "i18n/CountryTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/Cp1252.h"

namespace zelmora::i18n {
namespace {

constexpr Language AllLanguages[] = {Language::Portuguese, Language::Spanish, Language::English};

TEST(CountryTableShape, HasTheCodesInAscendingOrder) {
    const auto& table = CountryTable();
    // Stops the test on a wrong size, since front and back of an empty table would be undefined.
    ASSERT_EQ(table.size(), 117u);
    EXPECT_EQ(table.front().code, "AA");
    EXPECT_EQ(table.back().code, "ZB");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string& code = table[i].code;
        ASSERT_EQ(code.size(), 2u);
        EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << code;
        if (i > 0) {
            // Strictly less, so a duplicate code fails as well as a misplaced one.
            EXPECT_LT(table[i - 1].code, code);
        }
    }
    std::vector<std::string> codes;
    for (const CountryRow& row : table) codes.push_back(row.code);
    EXPECT_EQ(CountryCodeList(), codes);
}

TEST(CountryTableShape, NamesAreUniqueInEveryColumnEvenWithoutCaseAndAccents) {
    for (const Language language : AllLanguages) {
        SCOPED_TRACE(std::string(CodeOf(language)));
        std::set<std::string> keys;
        for (const std::string& name : CountryNames(language)) {
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(name.find('?'), std::string::npos) << name;
            // The key drops case and accents, so two names that differ only there collide, and
            // insert reports false for the second.
            EXPECT_TRUE(keys.insert(AlphabeticalKey(name)).second) << name;
        }
    }
}

TEST(CountryTableShape, OtherCountriesSortLastInEveryLanguage) {
    // Row numbers start at one and indexes at zero, hence the minus one: OU is row 80, index 79.
    const CountryRow& other = CountryTable()[*RowOfCountryCode("OU") - 1];
    for (const Language language : AllLanguages) {
        SCOPED_TRACE(std::string(CodeOf(language)));
        const std::vector<std::string> sorted = CountryNamesAlphabetical(language);
        ASSERT_EQ(sorted.size(), 117u);
        EXPECT_EQ(sorted.back(), CountryNameIn(other, language));
        EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
            return AlphabeticalKey(a) < AlphabeticalKey(b);
        }));
    }
    // The ZZ prefix pushes this entry to the end. The Portuguese name has no blank after ZZ,
    // unlike the other two, and must be matched as it is.
    EXPECT_EQ(CountryNamesAlphabetical(Language::Portuguese).back(), base::Cp1252FromUtf8("ZZ(Outros Países)"));
    EXPECT_EQ(CountryNamesAlphabetical(Language::Spanish).back(), base::Cp1252FromUtf8("ZZ (Otros Países)"));
    EXPECT_EQ(CountryNamesAlphabetical(Language::English).back(), "ZZ (Other Countries)");
}

TEST(CountryTableShape, AccentedNamesSortAmongTheirLetter) {
    const std::vector<std::string> pt = CountryNamesAlphabetical(Language::Portuguese);
    // Gives the position in the sorted list; a name that is absent yields the list size.
    const auto at = [&](const char* utf8) {
        return std::find(pt.begin(), pt.end(), base::Cp1252FromUtf8(utf8)) - pt.begin();
    };
    // By plain bytes Á (C1) would come after Z (5A), and África after Alemanha; under the key it
    // sorts as "africa", before "alemanha".
    EXPECT_LT(at("África do Sul"), at("Alemanha"));
    EXPECT_LT(at("Índia"), at("Indonésia"));
    EXPECT_EQ(AlphabeticalKey(base::Cp1252FromUtf8("São Tomé e Príncipe")), "sao tome e principe");
}

// The blank is part of the stored name, and an English lookup without it finds nothing, as with
// "Mexico ".
TEST(CountryTableShape, EightEnglishNamesEndWithABlank) {
    std::vector<std::string> withBlank;
    for (const CountryRow& row : CountryTable())
        if (row.english.back() == ' ') withBlank.push_back(row.english);
    EXPECT_EQ(withBlank, (std::vector<std::string>{"Barbados ", "Colombia ", "Ecuador ", "Honduras ", "Jamaica ",
                                                   "Mexico ", "Uruguay ", "Venezuela "}));
}

struct TellingRow {
    const char* code;
    // Counted from one, as RowOfCountryCode returns it.
    std::size_t row;
    const char* portuguese;
    const char* spanish;
    const char* english;
};

// Rows whose three names are fixed; the names are written in UTF-8 here.
const TellingRow TellingRows[] = {
    {"AL", 3, "Alemanha", "Alemania", "Germany"},
    {"AS", 6, "África do Sul", "Sur África", "South Africa"},
    {"BR", 16, "Brasil", "Brasil", "Brazil"},
    {"CP", 25, "Cingapura", "Singapur", "Singapore"},
    {"CS", 27, "Coreia do Sul", "Corea del Sur", "Korea, South"},
    {"CZ", 29, "Cazaquistão", "Kazajstán", "Kazakhstan"},
    {"EN", 34, "Eslovénia", "Eslovenia", "Slovenia"},
    {"ES", 36, "Espanha", "España", "Spain"},
    {"EU", 37, "Estados Unidos", "Estados Unidos", "United States"},
    {"HL", 50, "Holanda", "Países Bajos", "Netherlands"},
    {"IM", 55, "Maurício", "Mauricio", "Mauritius"},
    {"MX", 74, "México", "Mexico", "Mexico "},
    {"NZ", 79, "Nova Zelândia", "Nueva Zelandia", "New Zealand"},
    {"OU", 80, "ZZ(Outros Países)", "ZZ (Otros Países)", "ZZ (Other Countries)"},
    {"PG", 83, "Papua-Nova Guiné", "Papua-Nueva Guinea", "Papau New Guinea"},
    {"PT", 88, "Portugal", "Portugal", "Portugal"},
    {"QU", 89, "Quênia", "Kenia", "Kenya"},
    {"RC", 90, "República Checa", "República Checa", "Czech Republic"},
    {"RN", 93, "Reino Unido", "Reino Unido", "United Kingdom"},
    {"SC", 97, "Suécia", "Suecia", "Sweden"},
    {"ST", 102, "São Tomé e Príncipe", "Santo Tomé y Príncipe", "Sao Tome & Principe"},
    {"SU", 103, "Suíça", "Suiza", "Switzerland"},
    {"TQ", 106, "Turquia", "Turquía", "Turkey"},
    {"TT", 107, "Trinidad & Tobago", "Trinidad y Tobago", "Trinidad & Tobago"},
    {"TU", 108, "Tunísia", "Túnez", "Tunisia"},
};

class CountryTellingRow : public ::testing::TestWithParam<TellingRow> {};

TEST_P(CountryTellingRow, StandsInItsRowWithItsThreeNames) {
    const TellingRow& expected = GetParam();
    // Must pass before the row is read, because expected.row - 1 is used as an index just below.
    ASSERT_EQ(RowOfCountryCode(expected.code), expected.row);
    const CountryRow& row = CountryTable()[expected.row - 1];
    EXPECT_EQ(row.portuguese, base::Cp1252FromUtf8(expected.portuguese));
    EXPECT_EQ(row.spanish, base::Cp1252FromUtf8(expected.spanish));
    EXPECT_EQ(row.english, base::Cp1252FromUtf8(expected.english));
    // Goes from the name back to the code in each language, which works because no two rows share
    // a name in one column.
    for (const Language language : AllLanguages)
        EXPECT_EQ(CountryCodeOfName(CountryNameIn(row, language), language), expected.code);
}

INSTANTIATE_TEST_SUITE_P(Rows, CountryTellingRow, ::testing::ValuesIn(TellingRows),
                         [](const auto& info) { return std::string(info.param.code); });

// EN, ES and PT are also language codes, but here they stand for Slovenia, Spain and Portugal. US
// and DE are unknown, because those countries are listed under EU and AL.
TEST(CountryCodes, KnownOnlyWhenExactlyInTheTable) {
    for (const char* code : {"OU", "BR", "AA", "ZB", "EN", "ES", "PT"}) EXPECT_TRUE(IsKnownCountryCode(code)) << code;
    for (const char* code : {"br", "Br", "", "B", "BRA", " BR", "XX", "US", "DE"})
        EXPECT_FALSE(IsKnownCountryCode(code)) << code;
    EXPECT_FALSE(RowOfCountryCode("br").has_value());
}

// Some codes mislead: GB is Guinea-Bissau, while the United Kingdom is RN.
TEST(CountryCodes, WellKnownCodesNameTheirCountries) {
    const auto english = [](const char* code) { return CountryTable()[*RowOfCountryCode(code) - 1].english; };
    EXPECT_EQ(english("OU"), "ZZ (Other Countries)");
    EXPECT_EQ(english("GB"), "Guinea-Bissau");
    EXPECT_EQ(english("RN"), "United Kingdom");
    EXPECT_EQ(english("EU"), "United States");
    EXPECT_EQ(english("AL"), "Germany");
}

// The language picks the column that is searched. Mexico has a trailing blank in English, none in
// Spanish and an accent in Portuguese, so one spelling does not fit all three.
TEST(CountryCodes, NameLookupIsExactAndPerLanguage) {
    EXPECT_FALSE(CountryCodeOfName("Mexico", Language::English).has_value());
    EXPECT_EQ(CountryCodeOfName("Mexico ", Language::English), "MX");
    EXPECT_EQ(CountryCodeOfName("Mexico", Language::Spanish), "MX");
    EXPECT_EQ(CountryCodeOfName(base::Cp1252FromUtf8("México"), Language::Portuguese), "MX");
    EXPECT_FALSE(CountryCodeOfName("Brazil", Language::Portuguese).has_value());
    EXPECT_FALSE(CountryCodeOfName("brasil", Language::Portuguese).has_value());
    EXPECT_FALSE(CountryCodeOfName("", Language::English).has_value());
    // Finds nothing for want of the blank after ZZ; the English name is "ZZ (Other Countries)".
    EXPECT_FALSE(CountryCodeOfName("ZZ(Other Countries)", Language::English).has_value());
}

}  // namespace
}  // namespace zelmora::i18n

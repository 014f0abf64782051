/*
 * Turns a locale name into a language and a country table code, each left empty when the name
 * gives nothing usable for it. DesktopLocaleChoice takes the name from the environment through
 * MessagesLocaleName and hands it to ChoiceOfLocaleName, which cuts it into language, optional
 * script and territory. The territory then goes through countryOfTerritory to a search of
 * Territories, read from its second column back to its first.
 */
#include "i18n/DesktopLocale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace zelmora::i18n {
namespace {

// The country table's codes with the ISO 3166 territory each stands for; "OU" stands for none.
constexpr std::array<std::pair<std::string_view, std::string_view>, 116> Territories = {{
    {"AA", "SA"}, {"AG", "DZ"}, {"AL", "DE"}, {"AN", "AO"}, {"AR", "AR"}, {"AS", "ZA"}, {"AT", "AU"}, {"AU", "AT"},
    {"BA", "BS"}, {"BB", "BB"}, {"BG", "BE"}, {"BH", "BA"}, {"BL", "BY"}, {"BM", "BM"}, {"BO", "BO"}, {"BR", "BR"},
    {"BU", "BG"}, {"CA", "CA"}, {"CB", "CU"}, {"CH", "CN"}, {"CI", "CR"}, {"CL", "CL"}, {"CM", "CM"}, {"CO", "CO"},
    {"CP", "SG"}, {"CR", "HR"}, {"CS", "KR"}, {"CV", "CV"}, {"CZ", "KZ"}, {"DN", "DK"}, {"EA", "AE"}, {"EG", "EG"},
    {"EL", "SK"}, {"EN", "SI"}, {"EQ", "EC"}, {"ES", "ES"}, {"EU", "US"}, {"FI", "FI"}, {"FJ", "FJ"}, {"FL", "PH"},
    {"FR", "FR"}, {"GB", "GW"}, {"GE", "GN"}, {"GI", "GY"}, {"GM", "GM"}, {"GN", "GH"}, {"GR", "GR"}, {"GU", "GT"},
    {"HK", "HK"}, {"HL", "NL"}, {"HN", "HU"}, {"HO", "HN"}, {"ID", "ID"}, {"IL", "IE"}, {"IM", "MU"}, {"IN", "IN"},
    {"IR", "IR"}, {"IS", "IL"}, {"IT", "IT"}, {"JD", "JO"}, {"JM", "JM"}, {"JP", "JP"}, {"KW", "KW"}, {"LB", "LB"},
    {"LI", "LT"}, {"LS", "LS"}, {"LT", "LV"}, {"MA", "MT"}, {"MC", "MA"}, {"ML", "MW"}, {"MO", "MZ"}, {"MS", "MY"},
    {"MU", "MO"}, {"MX", "MX"}, {"NG", "NO"}, {"NI", "NG"}, {"NM", "NA"}, {"NQ", "NI"}, {"NZ", "NZ"}, {"PA", "PY"},
    {"PE", "PE"}, {"PG", "PG"}, {"PN", "PA"}, {"PO", "PL"}, {"PR", "PR"}, {"PS", "PK"}, {"PT", "PT"}, {"QU", "KE"},
    {"RC", "CZ"}, {"RD", "DO"}, {"RM", "RO"}, {"RN", "GB"}, {"RS", "RU"}, {"RU", "RW"}, {"SA", "SV"}, {"SC", "SE"},
    {"SD", "SD"}, {"SI", "SY"}, {"SL", "LK"}, {"SN", "SN"}, {"ST", "ST"}, {"SU", "CH"}, {"SV", "RS"}, {"TA", "TH"},
    {"TQ", "TR"}, {"TT", "TT"}, {"TU", "TN"}, {"TW", "TW"}, {"UC", "UA"}, {"UG", "UG"}, {"UR", "UY"}, {"UZ", "UZ"},
    {"VE", "VE"}, {"VT", "VN"}, {"ZA", "ZM"}, {"ZB", "ZW"},
}};

// The cast to unsigned char matters: std::toupper is undefined for the negative values a plain
// char can hold.
std::string upper(std::string_view text) {
    std::string up(text);
    for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return up;
}

// The empty test is needed because std::all_of is true for an empty range.
bool isLetters(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// A territory is two letters; a region of digits ("419", Latin America) names no country.
std::optional<std::string> countryOfTerritory(std::string_view territory) {
    // No country and an unknown country differ: "419" gives nullopt, while two letters missing
    // from the table give "OU".
    if (territory.size() != 2 || !isLetters(territory)) return std::nullopt;
    return CountryCodeOfTerritory(upper(territory));
}

}  // namespace

std::string CountryCodeOfTerritory(std::string_view territory) {
    // The comparison is case sensitive, so "GB" finds "RN" but "gb" ends at "OU";
    // countryOfTerritory raises the case first.
    for (const auto& [code, iso] : Territories)
        if (iso == territory) return std::string(code);
    return "OU";
}

LocaleChoice ChoiceOfLocaleName(std::string_view name) {
    // Drops the encoding and the modifier: "pt_BR@euro" becomes "pt_BR". With neither present,
    // npos keeps the whole name.
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t separator = name.find_first_of("_-");
    const std::string_view language = name.substr(0, separator);
    LocaleChoice choice;
    // "C.UTF-8" is caught here too, as its suffix is already gone.
    if (!isLetters(language) || upper(language) == "C" || upper(language) == "POSIX") return choice;
    choice.language = LanguageFromCode(upper(language));
    // A bare language such as "es" leaves the country unset.
    if (separator == std::string_view::npos) return choice;
    std::string_view rest = name.substr(separator + 1);
    std::string_view part = rest.substr(0, rest.find_first_of("_-"));
    // A script before the territory, as in "zh-Hant-TW" or "sr_Latn_RS".
    if (part.size() == 4 && part.size() < rest.size()) {
        // Skips four characters and their separator; the size test above proves that separator
        // exists. "Latn_RS" leaves "RS", which maps to "SV".
        rest = rest.substr(5);
        part = rest.substr(0, rest.find_first_of("_-"));
    }
    choice.country = countryOfTerritory(part);
    return choice;
}

std::string MessagesLocaleName(const base::Environment& environment) {
    // A variable set to an empty string counts as unset, so the search moves on.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const auto value = environment(name); value && !value->empty()) return *value;
    return {};
}

LocaleChoice DesktopLocaleChoice(const base::Environment& environment) {
    return ChoiceOfLocaleName(MessagesLocaleName(environment));
}

}  // namespace zelmora::i18n

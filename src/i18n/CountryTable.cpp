/*
 * Holds the fixed list of countries and answers questions about it by code, by name and by row.
 * The list is written in UTF-8 and converted to cp1252 once, at the first use of CountryTable; the
 * other lookups work on that converted copy. Codes, rows and names are found by walking the table
 * from the start, which is enough for 117 rows. For display, the names of one language are copied
 * and sorted by a key without case and accents, while the table itself keeps its order.
 */
#include "i18n/CountryTable.h"

#include <algorithm>
#include <array>

#include "base/Cp1252.h"

namespace zelmora::i18n {
namespace {

// The views point at string literals, which live as long as the program, so an entry owns no
// memory and the whole array can be constexpr.
struct CountryEntry {
    std::string_view code, portuguese, spanish, english;
};

// Code, Portuguese, Spanish, English. The blanks at the ends of some English names and the
// spelling "Papau" are how the names have always been stored; a stored setting refers to codes,
// but the dialog matches the chosen name exactly, so the names stay as they are.
constexpr std::array<CountryEntry, CountryCount> Countries = {{
    {"AA", "Arábia Saudita", "Arabia Saudita", "Saudi Arabia"},
    {"AG", "Argélia", "Argelia", "Algeria"},
    {"AL", "Alemanha", "Alemania", "Germany"},
    {"AN", "Angola", "Angola", "Angola"},
    {"AR", "Argentina", "Argentina", "Argentina"},
    {"AS", "África do Sul", "Sur África", "South Africa"},
    {"AT", "Austrália", "Australia", "Australia"},
    {"AU", "Áustria", "Austria", "Austria"},
    {"BA", "Bahamas", "Bahamas", "Bahamas"},
    {"BB", "Barbados", "Barbados", "Barbados "},
    {"BG", "Bélgica", "Bélgica", "Belgium"},
    {"BH", "Bósnia e Herzegovina", "Bosnia y Herzegovina", "Bosnia-Herzegovina"},
    {"BL", "Bielorrússia", "Bielorrusia", "Belarus"},
    {"BM", "Bermudas", "Bermudas", "Bermuda"},
    {"BO", "Bolívia", "Bolivia", "Bolivia"},
    {"BR", "Brasil", "Brasil", "Brazil"},
    {"BU", "Bulgária", "Bulgaria", "Bulgaria"},
    {"CA", "Canadá", "Canadá", "Canada"},
    {"CB", "Cuba", "Cuba", "Cuba"},
    {"CH", "China", "China", "China"},
    {"CI", "Costa Rica", "Costa Rica", "Costa Rica"},
    {"CL", "Chile", "Chile", "Chile"},
    {"CM", "Camarões", "Camerún", "Cameroon"},
    {"CO", "Colômbia", "Colombia", "Colombia "},
    {"CP", "Cingapura", "Singapur", "Singapore"},
    {"CR", "Croácia", "Croacia", "Croatia"},
    {"CS", "Coreia do Sul", "Corea del Sur", "Korea, South"},
    {"CV", "Cabo Verde", "Cabo Verde", "Cape Verde"},
    {"CZ", "Cazaquistão", "Kazajstán", "Kazakhstan"},
    {"DN", "Dinamarca", "Dinamarca", "Denmark"},
    {"EA", "Emirados Árabes Unidos", "Emiratos Árabes Unidos", "United Arab Emirates"},
    {"EG", "Egito", "Egipto", "Egypt"},
    {"EL", "Eslováquia", "Eslovaquia", "Slovakia"},
    {"EN", "Eslovénia", "Eslovenia", "Slovenia"},
    {"EQ", "Equador", "Ecuador", "Ecuador "},
    {"ES", "Espanha", "España", "Spain"},
    {"EU", "Estados Unidos", "Estados Unidos", "United States"},
    {"FI", "Finlândia", "Finlandia", "Finland"},
    {"FJ", "Fiji", "Fiyi", "Fiji"},
    {"FL", "Filipinas", "Filipinas", "Philippines"},
    {"FR", "França", "Francia", "France"},
    {"GB", "Guiné-Bissau", "Guinea-Bisáu", "Guinea-Bissau"},
    {"GE", "Guiné", "Guinea", "Guinea"},
    {"GI", "Guiana", "Guyana", "Guyana"},
    {"GM", "Gâmbia", "Gambia", "Gambia"},
    {"GN", "Gana", "Ghana", "Ghana"},
    {"GR", "Grécia", "Grecia", "Greece"},
    {"GU", "Guatemala", "Guatemala", "Guatemala"},
    {"HK", "Hong Kong", "Hong Kong", "Hong Kong"},
    {"HL", "Holanda", "Países Bajos", "Netherlands"},
    {"HN", "Hungria", "Hungría", "Hungary"},
    {"HO", "Honduras", "Honduras", "Honduras "},
    {"ID", "Indonésia", "Indonesia", "Indonesia"},
    {"IL", "Irlanda", "Irlanda", "Ireland"},
    {"IM", "Maurício", "Mauricio", "Mauritius"},
    {"IN", "Índia", "India", "India"},
    {"IR", "Irã", "Irán", "Iran"},
    {"IS", "Israel", "Israel", "Israel"},
    {"IT", "Itália", "Italia", "Italy"},
    {"JD", "Jordânia", "Jordania", "Jordan"},
    {"JM", "Jamaica", "Jamaica", "Jamaica "},
    {"JP", "Japão", "Japón", "Japan"},
    {"KW", "Kuwait", "Kuwait", "Kuwait"},
    {"LB", "Líbano", "Líbano", "Lebanon"},
    {"LI", "Lituânia", "Lituania", "Lithuania"},
    {"LS", "Lesoto", "Lesoto", "Lesotho"},
    {"LT", "Letônia", "Letonia", "Latvia"},
    {"MA", "Malta", "Malta", "Malta"},
    {"MC", "Marrocos", "Marruecos", "Morocco"},
    {"ML", "Malawi", "Malaui", "Malawi"},
    {"MO", "Moçambique", "Mozambique", "Mozambique"},
    {"MS", "Malásia", "Malasia", "Malaysia"},
    {"MU", "Macau", "Macao", "Macao"},
    {"MX", "México", "Mexico", "Mexico "},
    {"NG", "Noruega", "Noruega", "Norway"},
    {"NI", "Nigéria", "Nigeria", "Nigeria"},
    {"NM", "Namíbia", "Namibia", "Namibia"},
    {"NQ", "Nicarágua", "Nicaragua", "Nicaragua"},
    {"NZ", "Nova Zelândia", "Nueva Zelandia", "New Zealand"},
    {"OU", "ZZ(Outros Países)", "ZZ (Otros Países)", "ZZ (Other Countries)"},
    {"PA", "Paraguai", "Paraguay", "Paraguay"},
    {"PE", "Peru", "Perú", "Peru"},
    {"PG", "Papua-Nova Guiné", "Papua-Nueva Guinea", "Papau New Guinea"},
    {"PN", "Panamá", "Panamá", "Panama"},
    {"PO", "Polônia", "Polonia", "Poland"},
    {"PR", "Porto Rico", "Puerto Rico", "Puerto Rico"},
    {"PS", "Paquistão", "Pakistán", "Pakistan"},
    {"PT", "Portugal", "Portugal", "Portugal"},
    {"QU", "Quênia", "Kenia", "Kenya"},
    {"RC", "República Checa", "República Checa", "Czech Republic"},
    {"RD", "República Dominicana", "República Dominicana", "Dominican Republic"},
    {"RM", "Romênia", "Rumania", "Romania"},
    {"RN", "Reino Unido", "Reino Unido", "United Kingdom"},
    {"RS", "Rússia", "Rusia", "Russia"},
    {"RU", "Ruanda", "Ruanda", "Rwanda"},
    {"SA", "El Salvador", "El Salvador", "El Salvador"},
    {"SC", "Suécia", "Suecia", "Sweden"},
    {"SD", "Sudão", "Sudán", "Sudan"},
    {"SI", "Síria", "Siria", "Syria"},
    {"SL", "Sri Lanka", "Sri Lanka", "Sri Lanka"},
    {"SN", "Senegal", "Senegal", "Senegal"},
    {"ST", "São Tomé e Príncipe", "Santo Tomé y Príncipe", "Sao Tome & Principe"},
    {"SU", "Suíça", "Suiza", "Switzerland"},
    {"SV", "Sérvia", "Serbia", "Serbia"},
    {"TA", "Tailândia", "Tailandia", "Thailand"},
    {"TQ", "Turquia", "Turquía", "Turkey"},
    {"TT", "Trinidad & Tobago", "Trinidad y Tobago", "Trinidad & Tobago"},
    {"TU", "Tunísia", "Túnez", "Tunisia"},
    {"TW", "Taiwan", "Taiwán", "Taiwan"},
    {"UC", "Ucrânia", "Ucrania", "Ukraine"},
    {"UG", "Uganda", "Uganda", "Uganda"},
    {"UR", "Uruguai", "Uruguay", "Uruguay "},
    {"UZ", "Uzbequistão", "Uzbekistán", "Uzbekistan"},
    {"VE", "Venezuela", "Venezuela", "Venezuela "},
    {"VT", "Vietnã", "Vietnam", "Vietnam"},
    {"ZA", "Zâmbia", "Zambia", "Zambia"},
    {"ZB", "Zimbábue", "Zimbabue", "Zimbabwe"},
}};

// Only the names need converting. The codes are plain ASCII, which has the same bytes in UTF-8 and
// cp1252. The order of the entries is kept, since row numbers depend on it.
std::vector<CountryRow> convertedTable() {
    std::vector<CountryRow> rows;
    rows.reserve(Countries.size());
    for (const CountryEntry& c : Countries)
        rows.push_back({std::string(c.code), base::Cp1252FromUtf8(c.portuguese), base::Cp1252FromUtf8(c.spanish),
                        base::Cp1252FromUtf8(c.english)});
    return rows;
}

// Base letters of the bytes 0xC0..0xFF; '\0' marks a byte that is not a letter with an accent.
constexpr char AccentedBase[] = "aaaaaaaceeeeiiiidnooooo\0ouuuuyts"
                                "aaaaaaaceeeeiiiidnooooo\0ouuuuyty";
// Two halves of 32 letters make 0x40 entries, and the literal adds a terminating zero, hence the +
// 1. A letter dropped or added by mistake would shift the ones behind it, and this stops the
// build. The "\0" inside ends before the "o" because "o" is not an octal digit.
static_assert(sizeof(AccentedBase) == 0x40 + 1);

// One byte always gives one byte, so a ligature such as "Æ" becomes a single "a". The parameter is
// unsigned because the comparison with 0xC0 and the index need values from 0 to 255.
char alphabeticalByte(unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') return static_cast<char>(byte - 'A' + 'a');
    if (byte >= 0xC0) {
        // For "Á", byte 0xC1, the index is 1 and the result "a". The highest byte, 0xFF, gives
        // index 0x3F, the last letter of the table.
        const char base = AccentedBase[byte - 0xC0];
        if (base != '\0') return base;
    }
    // Digits, blanks, punctuation, lower-case ASCII letters and the bytes 0x80 to 0xBF come out
    // unchanged, as do the two signs marked with '\0'.
    return static_cast<char>(byte);
}

}  // namespace

const std::vector<CountryRow>& CountryTable() {
    // The table is built once and never changed, so references to it and to its rows stay valid
    // while the program runs.
    static const std::vector<CountryRow> table = convertedTable();
    return table;
}

const std::vector<std::string>& CountryCodeList() {
    // The lambda is called on the spot, so the list is complete before the static becomes visible
    // and is built a single time. It goes through CountryTable and therefore has the same order.
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> list;
        for (const CountryRow& row : CountryTable()) list.push_back(row.code);
        return list;
    }();
    return codes;
}

// Country codes and language codes are separate sets that overlap: here "EN" is Slovenia and "ES"
// is Spain. A language code passed by mistake can therefore be accepted.
bool IsKnownCountryCode(std::string_view code) {
    const auto& codes = CountryCodeList();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::optional<std::size_t> RowOfCountryCode(std::string_view code) {
    const auto& table = CountryTable();
    // Rows count from 1, so the index is raised by one: "AA" is row 1 and "BR", at index 15, is
    // row 16. A caller must subtract 1 before indexing CountryTable. An unknown code gives
    // nothing, not row 0.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].code == code) return i + 1;
    return std::nullopt;
}

// The result refers into row and is valid as long as that row is. Rows of CountryTable last, but a
// temporary copy of a row would not.
const std::string& CountryNameIn(const CountryRow& row, Language language) {
    switch (language) {
        case Language::Portuguese: return row.portuguese;
        case Language::Spanish: return row.spanish;
        // English leaves the switch and is returned below, so the function also has a result for a
        // value outside the enumeration. There is no default label, which lets a compiler warn
        // when a new language is not handled.
        case Language::English: break;
    }
    return row.english;
}

// The name must be cp1252 and exactly as CountryNames gives it. In English "Barbados " finds "BB"
// but "Barbados" without its final blank finds nothing, so callers must not trim. The language
// counts too: "Brasil" is found in Portuguese and Spanish, not in English.
std::optional<std::string> CountryCodeOfName(std::string_view name, Language language) {
    for (const CountryRow& row : CountryTable())
        if (CountryNameIn(row, language) == name) return row.code;
    return std::nullopt;
}

// Element i belongs to element i of CountryTable, so a position in this list leads straight to a
// code. That no longer holds for the sorted list below.
std::vector<std::string> CountryNames(Language language) {
    std::vector<std::string> names;
    names.reserve(CountryCount);
    for (const CountryRow& row : CountryTable()) names.push_back(CountryNameIn(row, language));
    return names;
}

// The key serves for comparing and not for display. It has the length of the input, and "África do
// Sul" gives "africa do sul".
std::string AlphabeticalKey(std::string_view cp1252) {
    std::string key;
    key.reserve(cp1252.size());
    for (const char c : cp1252) key += alphabeticalByte(static_cast<unsigned char>(c));
    return key;
}

std::vector<std::string> CountryNamesAlphabetical(Language language) {
    std::vector<std::string> names = CountryNames(language);
    // Sorting raw bytes would put "África do Sul" behind "Zimbábue", because 0xC1 is greater than
    // any ASCII letter. By key it comes first among the Portuguese names. The names themselves
    // stay unchanged, so CountryCodeOfName still finds the code of a chosen one, and names with
    // equal keys would keep their table order.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return AlphabeticalKey(a) < AlphabeticalKey(b);
    });
    return names;
}

}  // namespace zelmora::i18n

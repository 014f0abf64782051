/*
 * Finds a two-letter country code in one constant table and turns its row into two optional
 * proposals: a number format code and a school grid. ProposalForLocale starts one step earlier,
 * taking the country out of a locale name before running both lookups. The text functions work
 * from a format code or a layout, not from a country, so a caller looks up first and then words
 * what it found. No state is kept between calls.
 */
#include "settings/FirstStartProposal.h"

#include <array>

#include "engine/NumberFormat.h"
#include "i18n/DesktopLocale.h"
#include "i18n/LayoutTexts.h"

namespace zelmora::settings {
namespace {

using engine::WorksheetLayout;

// The six characters are, in order, the decimal symbol, the decimal places, S or N for hiding
// empty decimals, the grouping symbol, the grouping pattern and the leading zero. So ".2N,10"
// means a point, two places, empty decimals shown, commas, pattern 1 and the zero kept.
constexpr std::string_view PointAndComma = ".2N,10";
constexpr std::string_view CommaAndPoint = ",2N.10";
constexpr std::string_view CommaAndSpace = ",2N 10";
// Pattern 3 keeps the last three digits together and groups the others in pairs, as in 12,34,567.
constexpr std::string_view IndianLakh = ".2N,30";
constexpr std::string_view SwissApostrophe = ".2N'10";

// A row without a layout still proposes its number format; the two columns are independent.
struct Convention {
    std::string_view country, format;
    std::optional<WorksheetLayout> layout;
};

constexpr auto Box = WorksheetLayout::Box;
constexpr auto Division = WorksheetLayout::Division;

// The countries whose numbers are written in Latin digits, by how their schools and offices
// write them; the school grids for Spain, Latin America, Portugal, Brazil, Italy and France
// (the box) and for India, the United Kingdom and the United States (the division).
// clang-format off
constexpr std::array<Convention, 105> Conventions = {{
    {"AG", CommaAndSpace, {}}, {"AL", CommaAndPoint, {}}, {"AN", CommaAndSpace, {}}, {"AR", CommaAndPoint, Box},
    {"AS", CommaAndSpace, {}}, {"AT", PointAndComma, {}}, {"AU", CommaAndSpace, {}}, {"BA", PointAndComma, {}},
    {"BB", PointAndComma, {}}, {"BG", CommaAndPoint, {}}, {"BH", CommaAndPoint, {}}, {"BL", CommaAndSpace, {}},
    {"BM", PointAndComma, {}}, {"BO", CommaAndPoint, Box}, {"BR", CommaAndPoint, Box}, {"BU", CommaAndSpace, {}},
    {"CA", PointAndComma, {}}, {"CB", PointAndComma, Box}, {"CH", PointAndComma, {}}, {"CI", CommaAndSpace, Box},
    {"CL", CommaAndPoint, Box}, {"CM", CommaAndSpace, {}}, {"CO", CommaAndPoint, Box}, {"CP", PointAndComma, {}},
    {"CR", CommaAndPoint, {}}, {"CS", PointAndComma, {}}, {"CV", CommaAndSpace, {}}, {"CZ", CommaAndSpace, {}},
    {"DN", CommaAndPoint, {}}, {"EL", CommaAndSpace, {}}, {"EN", CommaAndPoint, {}}, {"EQ", CommaAndPoint, Box},
    {"ES", CommaAndPoint, Box}, {"EU", PointAndComma, Division}, {"FI", CommaAndSpace, {}}, {"FJ", PointAndComma, {}},
    {"FL", PointAndComma, {}}, {"FR", CommaAndSpace, Box}, {"GB", CommaAndSpace, {}}, {"GE", CommaAndSpace, {}},
    {"GI", PointAndComma, {}}, {"GM", PointAndComma, {}}, {"GN", PointAndComma, {}}, {"GR", CommaAndPoint, {}},
    {"GU", PointAndComma, Box}, {"HK", PointAndComma, {}}, {"HL", CommaAndPoint, {}}, {"HN", CommaAndSpace, {}},
    {"HO", PointAndComma, Box}, {"ID", CommaAndPoint, {}}, {"IL", PointAndComma, {}}, {"IM", PointAndComma, {}},
    {"IN", IndianLakh, Division}, {"IS", PointAndComma, {}}, {"IT", CommaAndPoint, Box}, {"JM", PointAndComma, {}},
    {"JP", PointAndComma, {}}, {"LI", CommaAndSpace, {}}, {"LS", PointAndComma, {}}, {"LT", CommaAndSpace, {}},
    {"MA", PointAndComma, {}}, {"ML", PointAndComma, {}}, {"MO", CommaAndSpace, {}}, {"MS", PointAndComma, {}},
    {"MU", PointAndComma, {}}, {"MX", PointAndComma, Box}, {"NG", CommaAndSpace, {}}, {"NI", PointAndComma, {}},
    {"NM", PointAndComma, {}}, {"NQ", PointAndComma, Box}, {"NZ", PointAndComma, {}}, {"PA", CommaAndPoint, Box},
    {"PE", PointAndComma, Box}, {"PG", PointAndComma, {}}, {"PN", PointAndComma, Box}, {"PO", CommaAndSpace, {}},
    {"PR", PointAndComma, Box}, {"PS", PointAndComma, {}}, {"PT", CommaAndSpace, Box}, {"QU", PointAndComma, {}},
    {"RC", CommaAndSpace, {}}, {"RD", PointAndComma, Box}, {"RM", CommaAndPoint, {}}, {"RN", PointAndComma, Division},
    {"RS", CommaAndSpace, {}}, {"SA", PointAndComma, Box}, {"SC", CommaAndSpace, {}}, {"SL", PointAndComma, {}},
    {"SN", CommaAndSpace, {}}, {"ST", CommaAndSpace, {}}, {"SU", SwissApostrophe, {}}, {"SV", CommaAndPoint, {}},
    {"TA", PointAndComma, {}}, {"TQ", CommaAndPoint, {}}, {"TT", PointAndComma, {}}, {"TU", CommaAndSpace, {}},
    {"TW", PointAndComma, {}}, {"UC", CommaAndSpace, {}}, {"UG", PointAndComma, {}}, {"UR", CommaAndPoint, Box},
    {"UZ", CommaAndSpace, {}}, {"VE", CommaAndPoint, Box}, {"VT", CommaAndPoint, {}}, {"ZA", PointAndComma, {}},
    {"ZB", PointAndComma, {}},
}};
// clang-format on

const Convention* conventionOf(std::string_view countryCode) {
    // The comparison is exact, so "es" does not find "ES". The table's size must equal its number
    // of rows: a spare element would have an empty country and would match the empty code that
    // stands for an unknown country.
    for (const Convention& convention : Conventions)
        if (convention.country == countryCode) return &convention;
    return nullptr;
}

// Large enough to show the grouping pattern: lakhs need six integer digits.
constexpr double ExampleValue = 1234567.89;

std::string layoutCaption(WorksheetLayout layout, i18n::Language language) {
    // Without a default branch the compiler can warn when a new layout has no case; until it gets
    // one, it would take the program's own caption below.
    switch (layout) {
        case WorksheetLayout::Box: return i18n::CaptionLayoutBoxIn(language);
        case WorksheetLayout::Division: return i18n::CaptionLayoutDivisionIn(language);
        case WorksheetLayout::Zelmora: break;
    }
    return i18n::CaptionLayoutZelmoraIn(language);
}

}  // namespace

// Only the presence of a first line counts, not its content: a file holding one blank line already
// counts as saved.
bool NoNumberFormatSaved(const std::optional<base::Lines>& configLines) { return !configLines || configLines->empty(); }

std::optional<std::string> NumberFormatOfCountry(std::string_view countryCode) {
    if (const Convention* convention = conventionOf(countryCode)) return std::string(convention->format);
    return std::nullopt;
}

// An empty result has two causes the caller cannot tell apart: the country has no row, or its row
// has no school grid, as with "DN".
std::optional<engine::WorksheetLayout> SchoolLayoutOfCountry(std::string_view countryCode) {
    if (const Convention* convention = conventionOf(countryCode)) return convention->layout;
    return std::nullopt;
}

std::string ProposedFormatText(std::string_view formatCode, i18n::Language language) {
    const engine::NumberFormat f = engine::DecodeNumberFormat(formatCode);
    // FormatNum takes the grouping symbol before the decimal symbol, the reverse of their order in
    // the code. With ".2N,30" the example reads 12,34,567.89.
    const std::string example =
        engine::FormatNum(std::string(1, f.GroupingSymbol), std::string(1, f.DecimalSymbol), ExampleValue,
                          f.GroupingPattern, f.DecimalPlaces, f.HideLeadingZero, f.HideEmptyDecimals);
    return i18n::InLanguage(language)("Write numbers as ", "Escribir números así: ", "Escrever números assim: ") +
           example;
}

std::string ProposedLayoutText(engine::WorksheetLayout layout, i18n::Language language) {
    return i18n::InLanguage(language)(
               "Its schools' layout: ", "Disposición de sus escuelas: ", "Disposição das suas escolas: ") +
           layoutCaption(layout, language);
}

FirstVisitProposal ProposalForLocale(std::string_view localeName) {
    FirstVisitProposal proposal;
    // An empty country matches no row, so both proposals then stay empty and no separate test is
    // needed. For "IN" they are ".2N,30" and the division.
    proposal.country = i18n::ChoiceOfLocaleName(localeName).country.value_or("");
    proposal.formatCode = NumberFormatOfCountry(proposal.country);
    proposal.layout = SchoolLayoutOfCountry(proposal.country);
    return proposal;
}

FirstVisitTexts FirstVisitTextsOf(i18n::Language language) {
    const i18n::InLanguage t(language);
    // The braces fill the struct by position, so the heading must stay before the button's text.
    return {t("As in your country:", "Como en tu país:", "Como no seu país:"),
            t("Use what is ticked", "Usar lo marcado", "Usar o que está marcado")};
}

}  // namespace zelmora::settings

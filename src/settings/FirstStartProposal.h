// What a first start proposes for the chosen country: the way its people write numbers (as a
// NumberFormatCode) and the worksheet layout its schools teach. Nothing here applies anything:
// the language dialog and the browser's first visit show each proposal for the user to confirm.
// A proposal is made only while no number format has been saved.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/TextLines.h"
#include "engine/WorksheetLayout.h"
#include "i18n/Language.h"

namespace zelmora::settings {

// CONFIG.INI as read (nullopt: no file) holds no number format: no file, or no line.
bool NoNumberFormatSaved(const std::optional<base::Lines>& configLines);

// The country's way of writing numbers, two decimal places, empty decimals shown and the
// leading zero kept: ".2N,10" for the United Kingdom, ".2N,30" (lakh grouping) for India.
// None for a country whose numbers are written in another script or that is not known.
std::optional<std::string> NumberFormatOfCountry(std::string_view countryCode);

// The layout the country's schools teach, when it is one of the school grids; none when the
// program's own worksheet is the one to keep.
std::optional<engine::WorksheetLayout> SchoolLayoutOfCountry(std::string_view countryCode);

// The two checkbox texts in one language: "Write numbers as 12,34,567.89" (the example in that
// format) and "Its schools' layout: Division". cp1252.
std::string ProposedFormatText(std::string_view formatCode, i18n::Language language);
std::string ProposedLayoutText(engine::WorksheetLayout layout, i18n::Language language);

// The browser's first visit: the proposal for its language tag ("en-IN"), with what to show.
struct FirstVisitProposal {
    std::string country;  // the country table's code; empty when the tag names none
    std::optional<std::string> formatCode;
    std::optional<engine::WorksheetLayout> layout;
};
FirstVisitProposal ProposalForLocale(std::string_view localeName);

// The first visit's heading over the two boxes and its button. cp1252.
struct FirstVisitTexts {
    std::string heading, confirm;
};
FirstVisitTexts FirstVisitTextsOf(i18n::Language language);

}  // namespace zelmora::settings

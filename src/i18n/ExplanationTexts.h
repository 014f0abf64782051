// The four long texts of the brief explanation: the definition of the square root, an example,
// the numbered steps of the long-hand method and a worked sample laid out like a worksheet.
// Lines inside a text are separated by CR LF; no text ends with CR LF. All texts are cp1252.
#pragma once

#include <string>
#include <string_view>

#include "i18n/Language.h"

namespace zelmora::i18n {

std::string DefinitionTextOf(Language language);
std::string ExampleTextOf(Language language);

// 62 lines in every language.
std::string ExtractionStepsOf(Language language);

// The English sample (34 lines) speaking another language: its worksheet phrases take the place
// of "To get the digit of the position ", "(Integer)", "(Decimal)" and "Calculation evidential:".
std::string ExtractionSampleWith(std::string_view digitOfPosition, std::string_view integerKind,
                                 std::string_view decimalKind, std::string_view proof);

}  // namespace zelmora::i18n

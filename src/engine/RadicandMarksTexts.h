// The refusals of a radicand's marks in English, Spanish and Portuguese, as cp1252 bytes.
#pragma once

#include <string>
#include <string_view>

#include "i18n/Language.h"

namespace zelmora::engine {

struct MarksInFormat {
    std::string_view text, formatCode;
    char mark = '.', decimalSymbol = ',';
};

// "2.5: '.' groups thousands in the number format ,2N.10; the decimal symbol is ','"
std::string GroupingMarkRefusal(const MarksInFormat& marks, int groupingPattern, i18n::Language language);
// "2.5: '.' is not a symbol of the number format ,2N 10; the decimal symbol is ','"
std::string ForeignMarkRefusal(const MarksInFormat& marks, i18n::Language language);

}  // namespace zelmora::engine

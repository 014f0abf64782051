// The marks of a typed radicand against the number format in force: a grouping symbol that
// cannot group where it stands ("2.5" where "." groups thousands) or the decimal symbol of the
// other convention ("2.5" where "," is the decimal symbol and " " groups) would be read as
// another number, so the window, the tool and the page refuse it instead.
#pragma once

#include <string>
#include <string_view>

#include "engine/NumberFormat.h"
#include "i18n/Language.h"

namespace zelmora::engine {

// Whether every grouping symbol of the text stands where the format's pattern puts them, in the
// integer part alone; blanks around the text and a leading minus are allowed.
bool GroupingMarksFit(std::string_view text, const NumberFormat& format);

// Empty when the text's marks can be read in the format whose code is given; else why not, in
// the language, as cp1252 ("2.5: '.' groups thousands in the number format ,2N.10; the decimal
// symbol is ','"). The text is cp1252 too and is quoted as it is.
std::string RadicandMarksProblem(std::string_view text, std::string_view formatCode, i18n::Language language);

// The same in the number format in force.
std::string RadicandMarksProblemInForce(std::string_view text, i18n::Language language);

}  // namespace zelmora::engine

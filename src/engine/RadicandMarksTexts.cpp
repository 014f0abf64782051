/*
 * Builds the two refusal sentences for a radicand's marks by joining the typed text, the quoted
 * mark, a phrase in the requested language, the format code and a closing part that names the
 * decimal symbol. Both sentences share the quoting and the closing part and differ in what they
 * say about the mark.
 */
#include "engine/RadicandMarksTexts.h"

namespace zelmora::engine {
namespace {

std::string whatTheMarkGroups(int pattern, const i18n::InLanguage& t) {
    switch (pattern) {
        case 1: return t("groups thousands", "agrupa millares", "agrupa milhares");
        case 2: return t("groups pairs of digits", "agrupa pares de cifras", "agrupa pares de algarismos");
        case 3:
            return t("groups thousands, then pairs of digits", "agrupa millares y luego pares de cifras",
                     "agrupa milhares e depois pares de algarismos");
        // Reached for pattern 0, where GroupingMarksFit() turns down a grouping symbol anywhere
        // inside the number.
        default: return t("groups no digits", "no agrupa cifras", "não agrupa algarismos");
    }
}

std::string quoted(char mark) { return "'" + std::string(1, mark) + "'"; }

// The phrases carry their own blanks and punctuation at both ends, because the parts are joined
// without separators.
std::string decimalSymbolPart(const MarksInFormat& marks, const i18n::InLanguage& t) {
    return t("; the decimal symbol is ", "; el símbolo decimal es ", "; o símbolo decimal é ") +
           quoted(marks.decimalSymbol);
}

}  // namespace

std::string GroupingMarkRefusal(const MarksInFormat& marks, int groupingPattern, i18n::Language language) {
    const i18n::InLanguage t(language);
    return std::string(marks.text) + ": " + quoted(marks.mark) + " " + whatTheMarkGroups(groupingPattern, t) +
           t(" in the number format ", " en el formato numérico ", " no formato numérico ") +
           std::string(marks.formatCode) + decimalSymbolPart(marks, t);
}

// marks.mark has to hold the foreign symbol here; RadicandMarksProblem() overwrites the grouping
// symbol with it before the call.
std::string ForeignMarkRefusal(const MarksInFormat& marks, i18n::Language language) {
    const i18n::InLanguage t(language);
    return std::string(marks.text) + ": " + quoted(marks.mark) +
           t(" is not a symbol of the number format ", " no es un símbolo del formato numérico ",
             " não é um símbolo do formato numérico ") +
           std::string(marks.formatCode) + decimalSymbolPart(marks, t);
}

}  // namespace zelmora::engine

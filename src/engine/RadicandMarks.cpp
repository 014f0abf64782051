#include "engine/RadicandMarks.h"

#include <vector>

#include "engine/ConfigLines.h"
#include "engine/RadicandMarksTexts.h"

namespace zelmora::engine {
namespace {

// The digit counts of the integer part's groups, from the left, that the format's grouping rule
// allows: every group but the first exactly its size, the first one to that size.
bool groupsStandWhereTheFormatPutsThem(const std::vector<std::size_t>& groups, int pattern) {
    if (pattern == 0) return false;
    for (std::size_t fromRight = 0; fromRight < groups.size(); ++fromRight) {
        const std::size_t size = groups[groups.size() - 1 - fromRight];
        const std::size_t expected = pattern == 1 || (pattern == 3 && fromRight == 0) ? 3 : 2;
        const bool leftmost = fromRight + 1 == groups.size();
        if (leftmost ? size == 0 || size > expected : size != expected) return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t-");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The decimal symbol of the other way of writing numbers, when the format uses one of the two.
char otherConventionsDecimal(const NumberFormat& format) {
    if (format.DecimalSymbol == ',') return '.';
    if (format.DecimalSymbol == '.') return ',';
    return '\0';
}

}  // namespace

bool GroupingMarksFit(std::string_view text, const NumberFormat& format) {
    const std::string_view number = trimmed(text);
    if (number.find(format.GroupingSymbol) == std::string_view::npos) return true;
    const std::string_view integer = number.substr(0, number.find(format.DecimalSymbol));
    if (integer.size() < number.size() && number.find(format.GroupingSymbol, integer.size()) != std::string_view::npos)
        return false;
    std::vector<std::size_t> groups;
    std::size_t start = 0;
    for (std::size_t mark = integer.find(format.GroupingSymbol);; mark = integer.find(format.GroupingSymbol, start)) {
        groups.push_back((mark == std::string_view::npos ? integer.size() : mark) - start);
        if (mark == std::string_view::npos) break;
        start = mark + 1;
    }
    return groupsStandWhereTheFormatPutsThem(groups, format.GroupingPattern);
}

std::string RadicandMarksProblem(std::string_view text, std::string_view formatCode, i18n::Language language) {
    // A shorter code stands for every field's fallback: the default format.
    if (formatCode.size() < DefaultNumberFormatCode.size()) formatCode = DefaultNumberFormatCode;
    const NumberFormat format = DecodeNumberFormat(formatCode);
    MarksInFormat marks{text, formatCode.substr(0, DefaultNumberFormatCode.size()), format.GroupingSymbol,
                        format.DecimalSymbol};
    if (!GroupingMarksFit(text, format)) return GroupingMarkRefusal(marks, format.GroupingPattern, language);
    const char foreign = otherConventionsDecimal(format);
    if (foreign == '\0' || foreign == format.GroupingSymbol || text.find(foreign) == std::string_view::npos) return {};
    marks.mark = foreign;
    return ForeignMarkRefusal(marks, language);
}

std::string RadicandMarksProblemInForce(std::string_view text, i18n::Language language) {
    const base::Lines& lines = ConfigLines();
    return RadicandMarksProblem(text, lines.empty() ? std::string_view{} : std::string_view{lines.front()}, language);
}

}  // namespace zelmora::engine

#include "document/CalculationBlock.h"

#include "i18n/TextLines.h"

namespace zelmora::document {

std::string BlockHeaderPattern(std::string_view number) {
    std::string pattern = BlockHeaderOpening;
    pattern += number;
    pattern += ']';
    return pattern;
}

std::string CalculationBlockText(std::string_view number, std::string_view extractionTitle,
                                 std::string_view worksheet) {
    std::string head = BlockHeaderPattern(number);
    head += ' ';
    head += extractionTitle;
    head += "\r\n\r\n";
    head += worksheet;
    head += "\r\n";
    i18n::Lines lines = i18n::SplitLines(head);
    lines.emplace_back();
    lines.push_back(BlockSeparator);
    return i18n::JoinLines(lines);
}

}  // namespace zelmora::document

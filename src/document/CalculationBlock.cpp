#include "document/CalculationBlock.h"

#include <algorithm>

namespace zelmora::document {

std::string BlockHeaderPattern(std::string_view number) {
    std::string pattern = BlockHeaderOpening;
    pattern += number;
    pattern += ']';
    return pattern;
}

namespace {

// Every line break (CR LF, CR or LF) written as CR LF, as splitting into lines and joining
// them again would give.
void appendWithCrLf(std::string& out, std::string_view text) {
    // Copied a run of characters at a time: a worksheet is long lines and few breaks.
    for (std::size_t start = 0; start < text.size();) {
        // find_first_of would search the two breaks once per character; this is one pass.
        const std::size_t lineBreak =
            static_cast<std::size_t>(std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                                                  [](char c) { return c == '\r' || c == '\n'; }) -
                                     text.begin());
        out.append(text.substr(start, lineBreak - start));
        if (lineBreak == text.size()) break;
        out += "\r\n";
        start = lineBreak + (text.compare(lineBreak, 2, "\r\n") == 0 ? 2 : 1);
    }
}

}  // namespace

std::string CalculationBlockText(std::string_view number, std::string_view extractionTitle,
                                 std::string_view worksheet) {
    std::string block;
    block.reserve(BlockHeaderOpening.size() + number.size() + extractionTitle.size() + worksheet.size() +
                  BlockSeparator.size() + 16);
    appendWithCrLf(block, BlockHeaderPattern(number) + ' ' + std::string(extractionTitle));
    block += "\r\n\r\n";
    appendWithCrLf(block, worksheet);
    block += "\r\n\r\n";
    block += BlockSeparator;
    block += "\r\n";
    return block;
}

}  // namespace zelmora::document

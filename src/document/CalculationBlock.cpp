#include "document/CalculationBlock.h"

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
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += "\r\n";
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

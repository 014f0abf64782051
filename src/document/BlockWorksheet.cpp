/*
 * Cuts one calculation's block out of the document's result text and strips it to the bare
 * worksheet. No such block gives nullopt, while a block of two lines or fewer gives an empty list.
 */
#include "document/BlockWorksheet.h"

#include "document/CalculationBlock.h"

namespace zelmora::document {

std::optional<base::Lines> BlockWorksheet(const CalculationDocument& doc, std::string_view number) {
    const std::optional<TextRange> range = doc.FindBlockRange(number);
    if (!range) return std::nullopt;
    base::Lines lines =
        base::SplitLines(std::string_view(doc.ResultText()).substr(range->Start, range->End - range->Start));
    // Goes first, because empty lines above the separator are at the end only once it is gone.
    if (!lines.empty() && lines.back() == BlockSeparator) lines.pop_back();
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // The header and the empty line under it.
    lines.erase(lines.begin(), lines.begin() + static_cast<long>(std::min<std::size_t>(2, lines.size())));
    return lines;
}

}  // namespace zelmora::document

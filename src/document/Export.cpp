#include "document/Export.h"

#include "i18n/Cp1252.h"

namespace zelmora::document {

i18n::Lines ExportLinesOf(std::string_view resultText) {
    i18n::Lines lines = i18n::SplitLines(resultText);
    if (!resultText.empty() && (resultText.back() == '\n' || resultText.back() == '\r')) lines.emplace_back();
    return lines;
}

bool IsExportHeaderLine(std::string_view line) {
    static constexpr char Header[] = {'N', i18n::Ordinal, '['};
    return line.starts_with(std::string_view(Header, sizeof Header));
}

}  // namespace zelmora::document

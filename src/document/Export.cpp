#include "document/Export.h"

#include "i18n/Cp1252.h"

namespace zelmora::document {

i18n::Lines ExportLinesOf(std::string_view resultText) { return i18n::SplitLines(resultText); }

bool IsExportHeaderLine(std::string_view line) {
    static constexpr char Header[] = {'N', i18n::Ordinal, '['};
    return line.starts_with(std::string_view(Header, sizeof Header));
}

}  // namespace zelmora::document

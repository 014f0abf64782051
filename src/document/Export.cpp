#include "document/Export.h"

#include "base/Cp1252.h"

#include <algorithm>

namespace zelmora::document {

base::Lines ExportLinesOf(std::string_view resultText) {
    base::Lines lines;
    ForEachExportLine(resultText, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

// Line breaks are CR LF, CR or LF, as SplitLines reads them; a final line break does not add an
// empty line, as in the document files.
void ForEachExportLine(std::string_view resultText, const std::function<void(std::string_view)>& take) {
    std::size_t start = 0;
    while (start < resultText.size()) {
        const std::size_t end = std::min(resultText.find_first_of("\r\n", start), resultText.size());
        take(resultText.substr(start, end - start));
        if (end == resultText.size()) return;
        start = end + (resultText.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

void WriteExportLine(std::ostream& out, std::string_view line) {
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.write("\r\n", 2);
}

bool IsExportHeaderLine(std::string_view line) {
    static constexpr char Header[] = {'N', base::Ordinal, '['};
    return line.starts_with(std::string_view(Header, sizeof Header));
}

}  // namespace zelmora::document

// What the HTML and RTF exports share: the result text as the lines the result editor shows,
// and the rule that picks out the calculation headers, which both formats set in bold.
#pragma once

#include "base/TextLines.h"

#include <ostream>

#include <functional>
#include <string_view>

namespace zelmora::document {

// The lines of a result text, read as a document file is read: a final line break adds no
// empty line (so the "\r\n\r\n" after the last block gives one empty line), and an empty
// text has no line at all.
base::Lines ExportLinesOf(std::string_view resultText);

// The same lines one by one, without a copy of the text.
void ForEachExportLine(std::string_view resultText, const std::function<void(std::string_view)>& take);

// Writes every line followed by CR LF.
void WriteExportLine(std::ostream& out, std::string_view line);

// A calculation header starts with "Nº[".
bool IsExportHeaderLine(std::string_view line);

}  // namespace zelmora::document

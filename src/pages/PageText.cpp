/*
 * Converts by way of UTF-8 and passes the length on, so no terminator is needed.
 */
#include "pages/PageText.h"

#include "base/Cp1252.h"

namespace zelmora::pages {

QString PageString(std::string_view cp1252) {
    const std::string utf8 = base::Utf8FromCp1252(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace zelmora::pages

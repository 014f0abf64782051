#include "cli/PrintedText.h"

#include "i18n/Cp1252.h"

namespace zelmora::cli {
namespace {

std::string withLfLineEnds(const std::string& text) {
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) converted += text[i];
    return converted;
}

}  // namespace

LineEnds LineEndsOf(const Options& options) {
    if (options.lineEnds) return *options.lineEnds;
    return options.encoding == Encoding::Utf8 ? LineEnds::Lf : LineEnds::CrLf;
}

std::string PrintedText(const std::string& programText, const Options& options) {
    std::string text = LineEndsOf(options) == LineEnds::Lf ? withLfLineEnds(programText) : programText;
    return options.encoding == Encoding::Utf8 ? i18n::Utf8FromCp1252(text) : text;
}

}  // namespace zelmora::cli

#include "cli/PrintedText.h"

#include <algorithm>
#include <ostream>

#include "base/Cp1252.h"

namespace zelmora::cli {
namespace {

// CR LF becomes LF; a lone CR stays what it is.
std::string withLfLineEnds(std::string_view text) {
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) converted += text[i];
    return converted;
}

std::string printedPiece(std::string_view programText, const Options& options) {
    std::string text = LineEndsOf(options) == LineEnds::Lf ? withLfLineEnds(programText) : std::string(programText);
    return options.encoding == Encoding::Utf8 ? base::Utf8FromCp1252(text) : text;
}

}  // namespace

LineEnds LineEndsOf(const Options& options) {
    if (options.lineEnds) return *options.lineEnds;
    return options.encoding == Encoding::Utf8 ? LineEnds::Lf : LineEnds::CrLf;
}

std::string PrintedText(std::string_view programText, const Options& options) {
    return printedPiece(programText, options);
}

void WritePrintedText(std::ostream& out, std::string_view programText, const Options& options) {
    // Converted a piece at a time, so that a long result is never held twice. A cp1252 character
    // is one byte, and a piece never ends between the CR and the LF of a line break.
    constexpr std::size_t PieceSize = 1 << 16;
    for (std::size_t start = 0; start < programText.size() && out;) {
        std::size_t end = std::min(start + PieceSize, programText.size());
        if (end < programText.size() && programText[end - 1] == '\r') ++end;
        const std::string piece = printedPiece(programText.substr(start, end - start), options);
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        start = end;
    }
}

}  // namespace zelmora::cli

#include "cli/PrintedText.h"

#include <algorithm>
#include <ostream>
#include <sstream>

#include "base/Cp1252.h"

namespace zelmora::cli {

LineEnds LineEndsOf(const Options& options) {
    if (options.lineEnds) return *options.lineEnds;
    return options.encoding == Encoding::Utf8 ? LineEnds::Lf : LineEnds::CrLf;
}

PrintedTextWriter::PrintedTextWriter(std::ostream& out, const Options& options)
    : out_(out), lfLineEnds_(LineEndsOf(options) == LineEnds::Lf), utf8_(options.encoding == Encoding::Utf8) {}

// CR LF becomes LF when asked for; a lone CR stays what it is.
void PrintedTextWriter::convert(std::string_view programText) {
    buffer_.clear();
    const auto append = [this](std::string_view run) {
        if (utf8_)
            base::AppendUtf8FromCp1252(buffer_, run);
        else
            buffer_.append(run);
    };
    std::size_t start = 0;
    for (std::size_t cr = programText.find('\r'); lfLineEnds_ && cr != std::string_view::npos;
         cr = programText.find('\r', cr + 1)) {
        if (cr + 1 == programText.size() || programText[cr + 1] != '\n') continue;
        append(programText.substr(start, cr - start));
        start = cr + 1;
    }
    append(programText.substr(start));
}

void PrintedTextWriter::Write(std::string_view programText) {
    // A cp1252 character is one byte, and a piece never ends between the CR and the LF of a
    // line break, so each piece converts on its own.
    constexpr std::size_t PieceSize = 1 << 16;
    for (std::size_t start = 0; start < programText.size() && out_;) {
        std::size_t end = std::min(start + PieceSize, programText.size());
        if (end < programText.size() && programText[end - 1] == '\r') ++end;
        convert(programText.substr(start, end - start));
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        start = end;
    }
}

std::string PrintedText(std::string_view programText, const Options& options) {
    std::ostringstream out;
    PrintedTextWriter(out, options).Write(programText);
    return std::move(out).str();
}

void WritePrintedText(std::ostream& out, std::string_view programText, const Options& options) {
    PrintedTextWriter(out, options).Write(programText);
}

}  // namespace zelmora::cli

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

namespace {

// A cp1252 character is one byte, and a piece never ends between the CR and the LF of a line
// break, so each piece converts on its own.
constexpr std::size_t PieceSize = 1 << 18;

}  // namespace

PrintedTextWriter::PrintedTextWriter(std::ostream& out, const Options& options)
    : out_(out), lfLineEnds_(LineEndsOf(options) == LineEnds::Lf), utf8_(options.encoding == Encoding::Utf8) {}

// CR LF becomes LF when asked for; a lone CR stays what it is. Gives the bytes written. The
// buffer grows to the room the longest piece needs in UTF-8 and is written through a position.
std::size_t PrintedTextWriter::convert(std::string_view programText) {
    const std::size_t room = base::MaxUtf8PerCp1252 * programText.size();
    if (buffer_.size() < room) buffer_.resize(room);
    char* next = buffer_.data();
    if (utf8_) {
        const auto lineEnds = lfLineEnds_ ? LineEnds::Lf : LineEnds::CrLf;
        return static_cast<std::size_t>(base::WriteUtf8FromCp1252(next, programText, lineEnds) - next);
    }
    std::size_t start = 0;
    for (std::size_t cr = programText.find('\r'); cr != std::string_view::npos; cr = programText.find('\r', cr + 1)) {
        if (cr + 1 == programText.size() || programText[cr + 1] != '\n') continue;
        next = std::copy(programText.begin() + static_cast<std::ptrdiff_t>(start),
                         programText.begin() + static_cast<std::ptrdiff_t>(cr), next);
        start = cr + 1;
    }
    next = std::copy(programText.begin() + static_cast<std::ptrdiff_t>(start), programText.end(), next);
    return static_cast<std::size_t>(next - buffer_.data());
}

void PrintedTextWriter::Write(std::string_view programText) {
    if (!utf8_ && !lfLineEnds_) {  // the program's own bytes
        out_.write(programText.data(), static_cast<std::streamsize>(programText.size()));
        return;
    }
    for (std::size_t start = 0; start < programText.size() && out_;) {
        std::size_t end = std::min(start + PieceSize, programText.size());
        if (end < programText.size() && programText[end - 1] == '\r') ++end;
        const std::size_t size = convert(programText.substr(start, end - start));
        out_.write(buffer_.data(), static_cast<std::streamsize>(size));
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

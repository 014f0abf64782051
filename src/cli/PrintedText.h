// The bytes the tool prints: the program's cp1252 text with CR LF line ends, converted to the
// encoding asked for and, unless told otherwise, to the line ends usual for it (LF for UTF-8 on
// this system, the program's own CR LF for cp1252). Files the tool writes are not touched.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/Options.h"

namespace zelmora::cli {

LineEnds LineEndsOf(const Options& options);

std::string PrintedText(std::string_view programText, const Options& options);

// Converts each piece of program text in one pass into a buffer it keeps, and writes it out at
// once, so that output of any length is never held whole nor copied twice.
class PrintedTextWriter {
public:
    PrintedTextWriter(std::ostream& out, const Options& options);
    void Write(std::string_view programText);

private:
    std::size_t convert(std::string_view programText);

    std::ostream& out_;
    bool lfLineEnds_;
    bool utf8_;
    std::string buffer_;
};

// The same, written to `out` a piece at a time.
void WritePrintedText(std::ostream& out, std::string_view programText, const Options& options);

}  // namespace zelmora::cli

/*
 * Reads the document to open from a file or standard input, and refuses bytes whose first line is
 * not a count. CheckIsDocument works on bytes already read, so standard input is consumed only
 * once.
 */
#include "cli/OpenedDocument.h"

#include <unistd.h>

#include <string_view>

#include "base/FileError.h"
#include "cli/StandardStreams.h"
#include "document/CalculationDocument.h"

namespace zelmora::cli {
namespace {

bool isCount(std::string_view line) {
    const auto first = line.find_first_not_of(' ');
    const auto last = line.find_last_not_of(' ');
    if (first == std::string_view::npos) return false;
    // The first non-digit must lie beyond the last non-space: " 12 " passes, "1 2" and "12a" do
    // not.
    return line.find_first_not_of("0123456789", first) > last;
}

}  // namespace

document::DocumentBytes ReadOpenedDocument(const std::string& openPath) {
    if (openPath == StandardStreamPath)
        return document::ReadDocumentStream(STDIN_FILENO, ShownFileName(openPath, true));
    return document::ReadDocumentFile(openPath);
}

void CheckIsDocument(const document::DocumentBytes& read) {
    const std::string_view bytes = read.bytes;
    if (bytes.empty()) return;
    if (isCount(bytes.substr(0, bytes.find_first_of("\r\n")))) return;
    throw base::FileError("\"" + read.shown + "\" is not a " + std::string(document::DocumentDialogTitle) +
                          " document: its first line is not a count of calculations.");
}

}  // namespace zelmora::cli

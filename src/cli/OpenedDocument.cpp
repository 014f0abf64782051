/*
 * Refuses a file whose first line cannot be a count; the remaining lines are read but not judged.
 */
#include "cli/OpenedDocument.h"

#include "base/FileError.h"
#include "base/TextLines.h"
#include "document/CalculationDocument.h"

namespace zelmora::cli {
namespace {

// Digits with optional spaces around them: in " 12 " the first non-digit lies past the last digit,
// while in "1 2" the inner space comes before it and fails the test.
bool isCount(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    const auto last = line.find_last_not_of(' ');
    if (first == std::string::npos) return false;
    return line.find_first_not_of("0123456789", first) > last;
}

}  // namespace

void CheckIsDocumentFile(const std::string& path, const std::string& shown) {
    const auto lines = base::ReadLinesFile(path);
    if (!lines) {
        base::FileProblem unreadable;
        unreadable.path = shown;
        throw base::FileError(std::move(unreadable));
    }
    if (lines->empty() || isCount(lines->front())) return;  // an empty file has the document's own error
    throw base::FileError("\"" + shown + "\" is not a " + std::string(document::DocumentDialogTitle) +
                          " document: its first line is not a count of calculations.");
}

}  // namespace zelmora::cli

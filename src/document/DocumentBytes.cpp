/*
 * Turns a capped read into a DocumentBytes or an exception; file and stream share that one step,
 * and the check of a size known beforehand shares its refusal, so an oversized document is
 * reported alike in each case.
 */
#include "document/DocumentBytes.h"

#include "base/LimitedRead.h"
#include "document/CalculationDocument.h"

namespace zelmora::document {
namespace {

[[noreturn]] void refuseHuge(const std::string& shown) {
    base::FileProblem huge{.kind = base::FileProblem::Kind::HugeDocument,
                           .path = shown,
                           .documentTitle = std::string(DocumentDialogTitle)};
    huge.limitMegabytes = LargestDocumentMegabytes;
    throw DocumentFileError(std::move(huge));
}

DocumentBytes documentRead(base::LimitedRead read, const std::string& shown, const std::string& file) {
    // Tested before the bytes, so that passing the cap is not reported as a failed read.
    if (read.tooLarge) refuseHuge(shown);
    if (!read.bytes)
        throw base::FileError(base::FileProblem{.kind = base::FileProblem::Kind::CannotRead, .path = shown});
    return DocumentBytes{std::move(*read.bytes), shown, file};
}

}  // namespace

void CheckDocumentSize(std::uintmax_t size, const std::string& shown) {
    // Exactly 256 << 20 = 268435456 bytes still pass.
    if (size > LargestDocumentBytes) refuseHuge(shown);
}

DocumentBytes ReadDocumentFile(const std::string& path) {
    return documentRead(base::ReadFileBytesUpTo(path, LargestDocumentBytes), path, path);
}

DocumentBytes ReadDocumentStream(int fd, const std::string& shown) {
    // With no file name, a later Save turns into SaveAs.
    return documentRead(base::ReadStreamBytesUpTo(fd, LargestDocumentBytes), shown, std::string());
}

}  // namespace zelmora::document

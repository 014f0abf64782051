// A document file's bytes, read with the cap every document is held to, from a file, from
// standard input or from the browser's file picker. Nothing past the cap is ever held: a file
// is measured before it is read, a pipe stops being read at the cap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zelmora::document {

// No document the program writes comes near this.
inline constexpr std::size_t LargestDocumentMegabytes = 256;
inline constexpr std::size_t LargestDocumentBytes = LargestDocumentMegabytes << 20;

// What was read, how messages name it, and the file a later Save replaces: empty for what came
// through a stream, which has no file to save to.
struct DocumentBytes {
    std::string bytes;
    std::string shown;
    std::string file;
};

// Throws DocumentFileError (HugeDocument) naming `shown` when `size` bytes pass the cap; for a
// reader that learns the size before it holds the bytes.
void CheckDocumentSize(std::uintmax_t size, const std::string& shown);

// Throw base::FileError (CannotRead) or DocumentFileError (HugeDocument).
DocumentBytes ReadDocumentFile(const std::string& path);
DocumentBytes ReadDocumentStream(int fd, const std::string& shown);

}  // namespace zelmora::document

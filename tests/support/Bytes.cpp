/*
 * Moves test data between disk and memory as raw bytes, with BytesOf and BytesOrMissing both built
 * on ReadBytes and differing only in what they put in place of its empty result.
 */
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "base/Cp1252.h"
#include "base/TextLines.h"

namespace zelmora::support {

namespace fs = std::filesystem;

std::string cp(std::string_view utf8) { return base::Cp1252FromUtf8(utf8); }

std::optional<std::string> ReadBytes(const fs::path& path) { return base::ReadFileBytes(path.string()); }

std::string BytesOf(const fs::path& path) {
    std::optional<std::string> bytes = ReadBytes(path);
    if (!bytes) ADD_FAILURE() << "cannot read " << path.string();
    return bytes.value_or("");
}

std::string BytesOrMissing(const fs::path& path) { return ReadBytes(path).value_or(std::string(MissingFile)); }

void WriteBytes(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check below also catches a write that fails
    // only at that point.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The casts stop a byte such as 0xFF from being sign-extended over the higher bits. Bytes 34 12
// give 0x1234; at() throws when either byte lies past the end.
std::uint32_t word(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes.at(at)) | static_cast<unsigned char>(bytes.at(at + 1)) << 8;
}

std::uint32_t doubleWord(const std::string& bytes, std::size_t at) {
    return word(bytes, at) | word(bytes, at + 2) << 16;
}

}  // namespace zelmora::support

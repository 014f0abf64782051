// Bytes as the tests handle them: texts typed in UTF-8 source made the program's cp1252, files
// read whole and written raw (no line ends changed), and little-endian numbers inside them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zelmora::support {

// The cp1252 bytes of a text written in UTF-8.
std::string cp(std::string_view utf8);

// The whole file; nothing when it cannot be read.
std::optional<std::string> ReadBytes(const std::filesystem::path& path);

// The whole file of a test that expects it: when it cannot be read, the test fails with its
// name and the bytes are empty.
std::string BytesOf(const std::filesystem::path& path);

// What BytesOrMissing gives for a file that cannot be read: a text no test file holds.
inline constexpr std::string_view MissingFile = "<missing>";

// The whole file, or MissingFile: for tests where no file is one of the outcomes.
std::string BytesOrMissing(const std::filesystem::path& path);

// Writes exactly these bytes, making the folders on the way; throws when it cannot.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// Little-endian 16- and 32-bit numbers at a byte offset.
std::uint32_t word(const std::string& bytes, std::size_t at);
std::uint32_t doubleWord(const std::string& bytes, std::size_t at);

}  // namespace zelmora::support

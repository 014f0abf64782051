// Shared by the export tests: a fresh folder per test, files read back as bytes, a result
// text shaped like the one the main window shows, and little-endian readers for the pictures.
#pragma once

#include "base/Cp1252.h"
#include "base/TextLines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zelmora::document::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zelmora-export-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::string& path) {
    auto bytes = base::ReadFileBytes(path);
    if (!bytes) ADD_FAILURE() << "cannot read " << path;
    return bytes.value_or("");
}

inline std::uint32_t word(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes.at(at)) | static_cast<unsigned char>(bytes.at(at + 1)) << 8;
}

inline std::uint32_t doubleWord(const std::string& bytes, std::size_t at) {
    return word(bytes, at) | word(bytes, at + 2) << 16;
}

inline std::string header(int number) {
    return std::string("N") + base::Ordinal + "[" + std::to_string(number) + "] Extraction of square root";
}

// A brief explanation followed by three calculation blocks, as the result editor holds it.
inline std::string threeBlockResult() {
    std::string text = "Square root\r\n\r\nDefinition:\r\n   The square root of N[1] is...\r\n\r\n";
    for (int n = 1; n <= 3; ++n) {
        text += header(n) + "\r\n\r\n";
        text += "   V" + std::string(1, base::Macron) + "1.44 = 1.2\r\n";
        text += "   1" + std::string(1, base::Squared) + " = 1  " + base::EmDash + " exact\r\n";
        text += "\r\n" + std::string(41, '=') + "\r\n";
    }
    return text + "\r\n";  // the empty last line after the last block
}

}  // namespace zelmora::document::test

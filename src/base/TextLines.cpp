/*
 * Cuts raw bytes into lines and puts lines back together with CR LF after each. Reading a lines
 * file takes its bytes up to a limit and hands them to SplitLines, or passes on nullopt when there
 * are none to split. JoinedLinesEqual walks the text in place and gives the answer that joining
 * and comparing would.
 */
#include "base/TextLines.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zelmora::base {

Lines SplitLines(std::string_view text) {
    Lines lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            current += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(std::move(current));
        // A moved-from string holds an unspecified value, so it is emptied before the next line
        // gathers in it.
        current.clear();
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

std::string JoinLines(const Lines& lines) {
    std::size_t size = 0;
    for (const auto& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

bool JoinedLinesEqual(const Lines& lines, std::string_view text) {
    std::size_t at = 0;
    for (const auto& line : lines) {
        // at never passes text.size(), so this unsigned subtraction cannot wrap. With "ab" left,
        // the line "a" needs 3 bytes and fails here.
        if (text.size() - at < line.size() + 2) return false;
        if (text.compare(at, line.size(), line) != 0 || text.compare(at + line.size(), 2, "\r\n") != 0) return false;
        at += line.size() + 2;
    }
    return at == text.size();
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<Lines> ReadLinesFile(const std::string& path) {
    auto read = ReadFileBytesUpTo(path, LargestLinesFileBytes);
    if (!read.bytes) return std::nullopt;
    return SplitLines(*read.bytes);
}

}  // namespace zelmora::base

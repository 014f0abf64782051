/*
 * Turns raw bytes into lists of lines and back, and reads the files they come from. ReadLinesFile
 * passes what ReadFileBytes returns to SplitLines. JoinedLinesEqual has to keep to the same layout
 * as JoinLines, since it compares a text with the joined form without building it.
 */
#include "base/TextLines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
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
        // Steps over the LF so that the pair is one break: "a\r\nb" gives two lines, while
        // "a\n\rb" gives three, the middle one empty.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(std::move(current));
        current.clear();
    }
    // "a\n" ends with nothing gathered and gives one line; "a\n\n" gives "a" and an empty line.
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
        // Tested before the compares, so that at never passes the end of text and the subtraction
        // cannot wrap below zero.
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
    auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return SplitLines(*bytes);
}

LimitedRead ReadFileBytesUpTo(const std::string& path, std::size_t limit) {
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a pipe; fstat then
    // judges the very file that was opened.
    const int fd = open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat status {};
    LimitedRead read;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return read;
    }
    read.tooLarge = static_cast<std::uintmax_t>(status.st_size) > limit;
    std::string bytes;
    if (!read.tooLarge) bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
    // The size may still grow while the file is read; what goes past the limit is never kept.
    for (std::size_t chunk = 1 << 16; !read.tooLarge;) {
        const std::size_t before = bytes.size();
        bytes.resize(before + chunk);
        const ssize_t got = ::read(fd, bytes.data() + before, chunk);
        if (got < 0 && errno == EINTR) {
            bytes.resize(before);
            continue;
        }
        bytes.resize(before + static_cast<std::size_t>(got > 0 ? got : 0));
        if (got < 0) break;
        // The bytes are handed over only at the end of the file, so a read error or a file grown
        // past the limit leaves read.bytes empty. A file of exactly limit bytes passes.
        if (got == 0) {
            read.bytes = std::move(bytes);
            break;
        }
        read.tooLarge = bytes.size() > limit;
    }
    close(fd);
    return read;
}

}  // namespace zelmora::base

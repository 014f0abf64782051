/*
 * Splits text into lines, joins them again, and moves whole files between disk and memory as raw
 * bytes. Reading answers trouble with an empty optional, while writing throws FileError. The line
 * and byte writers both end in the WriteFileAtomically that takes a function, which fills a
 * temporary file and then renames it over the target.
 */
#include "i18n/TextLines.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace zelmora::i18n {
namespace {

// The temporary lies in the target's own folder, so the rename does not have to cross from one
// file system to another.
std::string temporaryNameBeside(const std::filesystem::path& target) {
    static std::mt19937_64 random{std::random_device{}()};
    const auto name = "." + target.filename().string() + ".tmp" + std::to_string(random() % 1000000000);
    return (target.parent_path() / name).string();
}

[[noreturn]] void fail(const std::string& path, const std::string& reason) {
    throw FileError("Cannot write \"" + path + "\": " + reason);
}

}  // namespace

Lines SplitLines(std::string_view text) {
    Lines lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            current += c;
            continue;
        }
        // CR LF is one break: without this skip, "a\r\nb" would give an empty line between a and
        // b.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(std::move(current));
        // A moved-from string has no promised content, so it is emptied before the next line.
        current.clear();
    }
    // "a\n" gives one line, but "a\n\n" gives "a" and an empty line.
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

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    WriteFileAtomically(path, [bytes](std::ostream& out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    });
}

void WriteFileAtomically(const std::string& path, const std::function<void(std::ostream&)>& write) {
    const std::filesystem::path target(path);
    if (path.empty() || !target.has_filename()) fail(path, "no file name");
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec)) fail(path, "it is a folder");
    const std::string temporary = temporaryNameBeside(target);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) fail(path, std::strerror(errno));
        write(out);
        out.flush();
        if (!out) {
            // The reason is read first, because closing and removing can change errno.
            const std::string reason = std::strerror(errno);
            out.close();
            std::filesystem::remove(temporary, ec);
            fail(path, reason);
        }
    }
    // The stream's scope has ended here, as some systems refuse to rename an open file.
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        // Copied now, because the removal below overwrites ec.
        const std::string reason = ec.message();
        std::filesystem::remove(temporary, ec);
        fail(path, reason);
    }
}

void WriteLinesFile(const std::string& path, const Lines& lines) {
    WriteFileAtomically(path, JoinLines(lines));
}

}  // namespace zelmora::i18n

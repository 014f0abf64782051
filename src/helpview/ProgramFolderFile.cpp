/*
 * Turns a path written in a page into an existing file below the program's folders, or into
 * nothing. ProgramFolderFile checks the bytes first, then normalises the path, and asks the
 * folders last, so the lookup sees relative paths without "..".
 */
#include "helpview/ProgramFolderFile.h"

#include <algorithm>
#include <filesystem>

#include "base/ProgramFolders.h"

namespace zelmora::helpview {
namespace {

namespace fs = std::filesystem;

bool hasForbiddenCharacter(std::string_view reference) {
    return std::any_of(reference.begin(), reference.end(), [](char c) {
        // Without the cast, accented bytes from 0x80 up would be negative where char is signed and
        // would be refused as control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == ':';
    });
}

// The parts of a relative path without "." and empty parts; nothing when the path is
// absolute or climbs with "..".
std::optional<std::string> relativeWithoutClimbing(std::string_view reference) {
    if (reference.empty() || reference.front() == '/' || reference.front() == '\\') return std::nullopt;
    std::string joined;
    std::string part;
    auto takePart = [&]() {
        if (part == "..") return false;
        // Empty and "." parts vanish here, so "a//b\.\c" becomes "a/b/c".
        if (!part.empty() && part != ".") joined += (joined.empty() ? "" : "/") + part;
        part.clear();
        return true;
    };
    for (const char c : reference) {
        if (c != '/' && c != '\\') {
            part += c;
        } else if (!takePart()) {
            return std::nullopt;
        }
    }
    // The last part has no separator behind it, so it is taken here. A reference such as "./"
    // leaves joined empty and names no file.
    if (!takePart() || joined.empty()) return std::nullopt;
    return joined;
}

}  // namespace

std::optional<std::string> ProgramFolderFile(std::string_view reference) {
    if (hasForbiddenCharacter(reference)) return std::nullopt;
    auto relative = relativeWithoutClimbing(reference);
    if (!relative) return std::nullopt;
    return base::FoldersInForce().FindFile(*relative);
}

}  // namespace zelmora::helpview

#include "base/SafePath.h"

#include <algorithm>
#include <climits>

namespace zelmora::base {
namespace {

namespace fs = std::filesystem;

// The file system's own limits: a longer name or path could never be opened anyway.
constexpr std::size_t LongestName = NAME_MAX;
constexpr std::size_t LongestPath = PATH_MAX - 1;  // PATH_MAX counts the closing zero

bool isSeparator(char c) { return c == '/' || c == '\\'; }

bool isRefusedByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || c == ':';
}

bool namesAFile(std::string_view lastPart) { return !lastPart.empty() && lastPart != "."; }

// True when inner lies below folder; both already canonical.
bool isBelow(const fs::path& inner, const fs::path& folder) {
    const auto [folderEnd, innerAt] = std::mismatch(folder.begin(), folder.end(), inner.begin(), inner.end());
    return folderEnd == folder.end() && innerAt != inner.end();
}

// weakly_canonical takes a link whose target is missing for a name not made yet and keeps the
// link's own name, so the link would pass for a path inside the folder wherever it points.
bool hasLinkLeadingNowhere(const fs::path& path) {
    fs::path prefix;
    for (const fs::path& part : path) {
        prefix /= part;
        std::error_code ec;
        const fs::file_status own = fs::symlink_status(prefix, ec);
        if (!fs::exists(own)) return false;
        if (fs::is_symlink(own) && !fs::exists(fs::status(prefix, ec))) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> SafeRelativePath(std::string_view text) {
    if (text.empty() || text.size() > LongestPath || isSeparator(text.front())) return std::nullopt;
    if (std::any_of(text.begin(), text.end(), isRefusedByte)) return std::nullopt;
    std::string relative;
    std::string_view part;
    for (auto start = text.begin();; ++start) {
        const auto end = std::find_if(start, text.end(), isSeparator);
        part = text.substr(static_cast<std::size_t>(start - text.begin()), static_cast<std::size_t>(end - start));
        if (part == ".." || part.size() > LongestName) return std::nullopt;
        if (namesAFile(part)) relative.append(relative.empty() ? "" : "/").append(part);
        if (end == text.end()) break;
        start = end;
    }
    if (!namesAFile(part)) return std::nullopt;
    return relative;
}

bool LiesInside(const fs::path& folder, const fs::path& path) {
    std::error_code ec;
    const fs::path canonicalFolder = fs::canonical(folder.empty() ? fs::path(".") : folder, ec);
    if (ec) return false;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec || hasLinkLeadingNowhere(absolute)) return false;
    const fs::path resolved = fs::weakly_canonical(absolute, ec);
    if (ec) return false;
    return isBelow(resolved, canonicalFolder);
}

std::optional<std::string> PathInside(const fs::path& folder, std::string_view text) {
    const auto relative = SafeRelativePath(text);
    if (!relative) return std::nullopt;
    std::string path = folder.empty() ? *relative : (folder / *relative).string();
    if (!LiesInside(folder, path)) return std::nullopt;
    return path;
}

}  // namespace zelmora::base

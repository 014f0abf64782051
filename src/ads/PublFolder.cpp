#include "ads/PublFolder.h"

#include <algorithm>

#include "ads/PublBudget.h"
#include "base/TextLines.h"

namespace zelmora::ads {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kPublFolderName = "Publ";

fs::path orWorkingFolder(const fs::path& folder) { return folder.empty() ? fs::path(".") : folder; }

bool isRegularFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

bool startsWithSeparator(std::string_view text) { return text.front() == '/' || text.front() == '\\'; }

bool hasForbiddenByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c == '\0' || c == ':'; });
}

bool writeFile(const fs::path& target, std::string_view bytes) {
    try {
        base::WriteFileAtomically(target.string(), bytes);
        return true;
    } catch (const base::FileError&) {
        return false;
    }
}

// True when inner is folder itself or lies below it; both already canonical.
bool isBelow(const fs::path& inner, const fs::path& folder) {
    auto [folderEnd, innerAt] = std::mismatch(folder.begin(), folder.end(), inner.begin(), inner.end());
    return folderEnd == folder.end() && innerAt != inner.end();
}

}  // namespace

std::optional<fs::path> SafeRelativePath(std::string_view text) {
    if (text.empty() || startsWithSeparator(text) || hasForbiddenByte(text)) return std::nullopt;
    if (text.find("..") != std::string_view::npos) return std::nullopt;
    std::string generic(text);
    std::replace(generic.begin(), generic.end(), '\\', '/');
    fs::path path(generic);
    if (!path.has_filename()) return std::nullopt;
    return path;
}

PublFolder::PublFolder() : PublFolder(base::FoldersInForce()) {}

PublFolder::PublFolder(fs::path root) : root_(root), shipped_(root), settings_(std::move(root)) {}

PublFolder::PublFolder(const base::ProgramFolders& folders)
    : root_(orWorkingFolder(folders.written)),
      shipped_(orWorkingFolder(folders.shipped)),
      settings_(orWorkingFolder(folders.settings)) {}

std::optional<fs::path> PublFolder::ExistingFile(std::string_view relativePath) const {
    const auto relative = SafeRelativePath(relativePath);
    if (!relative) return std::nullopt;
    for (const fs::path& folder : {root_, shipped_})
        if (const fs::path file = folder / *relative; isRegularFile(file)) return file;
    return std::nullopt;
}

bool PublFolder::WriteTemporary(std::string_view relativePath, std::string_view bytes) const {
    const auto relative = SafeRelativePath(relativePath);
    if (!relative) return false;
    return writeFile(root_ / *relative, bytes);
}

bool PublFolder::WriteInsidePubl(std::string_view relativePath, std::string_view bytes) const {
    const auto relative = SafeRelativePath(relativePath);
    if (!relative || *relative->begin() != fs::path(kPublFolderName)) return false;
    const fs::path target = root_ / *relative;
    if (!liesInsidePubl(target)) return false;
    if (!FitsPublBudget(root_ / kPublFolderName, target, bytes.size())) return false;
    // Over a shipped folder, the written one holds only what was updated: its subfolders
    // appear with their first file.
    std::error_code ec;
    if (shipped_ != root_) fs::create_directories(target.parent_path(), ec);
    return writeFile(target, bytes);
}

// Resolves every link on the way, the final name included, so a link placed in the folder
// cannot carry the write outside it.
bool PublFolder::liesInsidePubl(const fs::path& target) const {
    std::error_code ec;
    const fs::path publ = fs::canonical(root_ / kPublFolderName, ec);
    if (ec) return false;
    const fs::path resolved = fs::weakly_canonical(target, ec);
    if (ec) return false;
    const auto status = fs::symlink_status(target, ec);
    if (!ec && fs::is_symlink(status)) return false;
    return isBelow(resolved, publ);
}

}  // namespace zelmora::ads

#include "ads/PublFolder.h"

#include "ads/PublBudget.h"
#include "base/SafePath.h"
#include "base/TextLines.h"

namespace zelmora::ads {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kPublFolderName = "Publ";

fs::path orWorkingFolder(const fs::path& folder) { return folder.empty() ? fs::path(".") : folder; }

bool writeFile(const fs::path& target, std::string_view bytes) {
    try {
        base::WriteFileAtomically(target.string(), bytes);
        return true;
    } catch (const base::FileError&) {
        return false;
    }
}

bool isLink(const fs::path& file) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(file, ec));
}

}  // namespace

PublFolder::PublFolder() : PublFolder(base::FoldersInForce()) {}

PublFolder::PublFolder(const fs::path& root) : folders_{root, root, root} {}

PublFolder::PublFolder(const base::ProgramFolders& folders)
    : folders_{orWorkingFolder(folders.settings), orWorkingFolder(folders.shipped), orWorkingFolder(folders.written)} {}

std::optional<fs::path> PublFolder::ExistingFile(std::string_view relativePath) const {
    auto file = folders_.FindFile(relativePath);
    if (!file) return std::nullopt;
    return fs::path(std::move(*file));
}

bool PublFolder::WriteTemporary(std::string_view relativePath, std::string_view bytes) const {
    const auto target = base::PathInside(folders_.written, relativePath);
    return target && writeFile(*target, bytes);
}

bool PublFolder::WriteInsidePubl(std::string_view relativePath, std::string_view bytes) const {
    // An update list is stricter than the common rule: any ".." in a destination refuses it.
    if (relativePath.find("..") != std::string_view::npos) return false;
    const auto relative = base::SafeRelativePath(relativePath);
    if (!relative || !relative->starts_with(std::string(kPublFolderName) + "/")) return false;
    const fs::path publ = folders_.written / kPublFolderName;
    const fs::path target = folders_.written / *relative;
    // A link at the destination is refused wherever it leads: the update writes files only.
    if (!base::LiesInside(publ, target) || isLink(target)) return false;
    if (!FitsPublBudget(publ, target, bytes.size())) return false;
    // Over a shipped folder, the written one holds only what was updated: its subfolders
    // appear with their first file.
    std::error_code ec;
    if (folders_.shipped != folders_.written) fs::create_directories(target.parent_path(), ec);
    return writeFile(target, bytes);
}

}  // namespace zelmora::ads

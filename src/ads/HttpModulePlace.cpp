/*
 * Derives the module's place from the executable's path and, separately, vets a file by owner and
 * mode bits. The vetting resolves the path first, then checks the file and its folders from the
 * parent up to the root; the first failure yields nothing.
 */
#include "ads/HttpModulePlace.h"

#include <sys/stat.h>

#include "ads/CurlHttpModule.h"
#include "base/BuildSettings.h"
#include "base/ProgramFolders.h"

namespace zelmora::ads {
namespace {

namespace fs = std::filesystem;

bool ownedByRootOrUser(const struct stat& status, uid_t user) { return status.st_uid == 0 || status.st_uid == user; }

bool writableByOthers(const struct stat& status) { return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0; }

bool trustedFolder(const fs::path& folder, uid_t user) {
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
    const bool sticky = (status.st_mode & S_ISVTX) != 0;
    // A root-owned folder with mode 1777 passes, while the same folder with mode 0777 does not.
    return ownedByRootOrUser(status, user) && (sticky || !writableByOthers(status));
}

}  // namespace

fs::path HttpModuleOf(const fs::path& executable) {
    const fs::path programFolder = executable.parent_path();
    if (!base::IsInstalledExecutable(executable)) return programFolder / HttpModuleFileName;
    return (programFolder / base::BuildHttpModuleFromProgram / HttpModuleFileName).lexically_normal();
}

std::optional<fs::path> TrustedModuleFile(const fs::path& file, uid_t user) {
    std::error_code ec;
    // Needs an existing file and leaves no link in the path, so the folders walked below are the
    // ones that really hold it.
    const fs::path real = fs::canonical(file, ec);
    if (ec) return std::nullopt;
    struct stat status {};
    if (lstat(real.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (!ownedByRootOrUser(status, user) || writableByOthers(status)) return std::nullopt;
    for (fs::path folder = real.parent_path();; folder = folder.parent_path()) {
        if (!trustedFolder(folder, user)) return std::nullopt;
        // The root is its own parent, so the walk must stop here, after the root itself was
        // checked.
        if (folder == folder.root_path()) break;
    }
    return real;
}

}  // namespace zelmora::ads

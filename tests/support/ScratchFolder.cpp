#include "support/ScratchFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace zelmora::support {

namespace fs = std::filesystem;

namespace {

// Tests take away write and search rights to make writes fail; the owner gets them back so
// that everything can go. Links are not followed: what they point at is not the test's.
void giveFoldersBackToOwner(const fs::path& root) {
    std::error_code ignored;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto entry = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ignored);
         entry != fs::recursive_directory_iterator(); entry.increment(ignored)) {
        if (entry->is_directory(ignored) && !entry->is_symlink(ignored))
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
}

}  // namespace

ScratchFolder::ScratchFolder(Place place) {
    const fs::path parent = place == Place::Shared ? fs::temp_directory_path() : fs::path(ZELMORA_PRIVATE_SCRATCH_DIR);
    std::string pattern = (parent / "zelmora-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "cannot make a scratch folder from " + pattern);
    path_ = pattern;
    // mkdtemp keeps others out; a test that drops to another user still has to reach its files.
    fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
}

ScratchFolder::~ScratchFolder() {
    giveFoldersBackToOwner(path_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

ScratchWorkingFolder::ScratchWorkingFolder() : previous_(fs::current_path()) { fs::current_path(folder_.Path()); }

ScratchWorkingFolder::~ScratchWorkingFolder() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

}  // namespace zelmora::support

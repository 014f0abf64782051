/*
 * Measures the folder by walking it when a write is to be judged, so no running total has to be
 * kept in step with the disk.
 */
#include "ads/PublBudget.h"

#include <algorithm>

namespace zelmora::ads {
namespace fs = std::filesystem;
namespace {

// The size of the regular file at path, not following a link; nothing there counts as 0.
std::uintmax_t ownSize(const fs::path& path, bool& exists) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    // The status is that of a link itself, so even a dangling link exists and has size 0.
    exists = !ec && fs::exists(status);
    if (!exists || !fs::is_regular_file(status)) return 0;
    const std::uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

}  // namespace

PublUsage UsageOfPubl(const fs::path& publ) {
    PublUsage usage;
    std::error_code ec;
    fs::recursive_directory_iterator entry(publ, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && entry != end; entry.increment(ec)) {
        std::error_code statusError;
        // The directory test follows links, hence the second test: a link to a folder counts as
        // one file of 0 bytes.
        if (entry->is_directory(statusError) && !entry->is_symlink(statusError)) continue;
        bool exists = false;
        usage.bytes += ownSize(entry->path(), exists);
        ++usage.files;
    }
    return usage;
}

bool FitsPublBudget(const fs::path& publ, const fs::path& target, std::uintmax_t newBytes, const PublBudget& budget) {
    bool replaces = false;
    const std::uintmax_t oldBytes = ownSize(target, replaces);
    // Answers before the walk, so it holds even when the folder is already over its budget.
    if (replaces && newBytes <= oldBytes) return true;
    const PublUsage usage = UsageOfPubl(publ);
    const std::uintmax_t files = usage.files + (replaces ? 0 : 1);
    // With 100 bytes in use, replacing 30 by 50 gives 120. The minimum keeps the unsigned
    // subtraction from wrapping when the walk counted less than the old file's size.
    const std::uintmax_t bytes = usage.bytes - std::min(oldBytes, usage.bytes) + newBytes;
    return files <= budget.maxFiles && bytes <= budget.maxBytes;
}

}  // namespace zelmora::ads

// The offline advertising folder grows only by the server's updates, which are kept for good;
// a budget on the whole folder keeps a broken or hostile server from filling the disk with them.
#pragma once

#include <cstdint>
#include <filesystem>

namespace zelmora::ads {

struct PublBudget {
    std::uintmax_t maxBytes = std::uintmax_t{20} << 20;
    std::uintmax_t maxFiles = 200;
};

// What the folder holds now: its files and their bytes, below it at any depth, the temporary
// files of the run included (an update may name a place among them, where nothing would remove it).
struct PublUsage {
    std::uintmax_t bytes = 0;
    std::uintmax_t files = 0;
};
PublUsage UsageOfPubl(const std::filesystem::path& publ);

// Whether writing `newBytes` bytes to `target` (a file inside `publ`, new or replacing one)
// leaves the folder within the budget. A replacement that does not grow the folder always fits,
// so the shipped files can be updated whatever the folder holds.
bool FitsPublBudget(const std::filesystem::path& publ, const std::filesystem::path& target,
                    std::uintmax_t newBytes, const PublBudget& budget = {});

}  // namespace zelmora::ads

/*
 * Fetches the list, then handles its pairs one after another; a pair that fails does not stop
 * those after it.
 */
#include "ads/OfflineUpdate.h"

#include <algorithm>

namespace zelmora::ads {

Lines Substituir_Publ_Off_Line(const std::string& address, Downloads downloads) {
    if (address.empty()) return {};
    const HttpResult list = downloads.http.Get(address);
    if (!list.Succeeded()) return {};
    Lines updateList = base::SplitLines(list.body);
    const auto count = UpdateListCount(updateList);
    if (!count) return updateList;
    // A count larger than the list names no further files.
    const long long pairs = std::min(*count / 2, kMaxUpdateFiles);
    for (long long j = 1; j <= pairs && static_cast<std::size_t>(2 * j) < updateList.size(); ++j) {
        const HttpResult file = downloads.http.Get(updateList[2 * j - 1]);
        // A failed download leaves its destination line unchanged.
        if (!file.Succeeded()) continue;
        if (!downloads.folder.WriteInsidePubl(updateList[2 * j], file.body)) updateList[2 * j] = kWrongPath;
    }
    return updateList;
}

}  // namespace zelmora::ads

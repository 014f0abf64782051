// The documents opened or saved last, newest first, for File > Recent documents. Paths are kept
// as the file system spells them; where they are stored is the window's business.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "i18n/Language.h"

namespace zelmora::document {

class RecentDocuments {
public:
    static constexpr std::size_t Capacity = 8;

    // Empty paths and repeats are left out; only the first Capacity are kept.
    explicit RecentDocuments(const std::vector<std::string>& paths = {});

    // Moves path to the front (adding it when new), dropping the oldest beyond Capacity.
    void Remember(const std::string& path);
    void Forget(const std::string& path);
    const std::vector<std::string>& Paths() const { return paths_; }

private:
    std::vector<std::string> paths_;
};

// The File menu's submenu: "Recent documents".
std::string RecentDocumentsTitle(i18n::Language language);
// Its one item while the list is empty.
std::string NoRecentDocumentsText(i18n::Language language);

// The message for a recent document that is gone, cp1252 around the path: Before + path + After.
struct MissingRecentWording {
    std::string Before;
    std::string After;
};
MissingRecentWording MissingRecentDocumentWording(i18n::Language language);

}  // namespace zelmora::document

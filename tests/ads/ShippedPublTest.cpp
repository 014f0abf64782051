/*
 * Checks real Publ content in place of scratch files, in the folder named by the build macro
 * ZELMORA_SHIPPED_PUBL_DIR. For each index given as a parameter it reads the page count, finds
 * every listed page through PublFolder, then finds every picture that the page's HTML refers to.
 */
#include <gtest/gtest.h>

#include <regex>

#include "ads/Indexes.h"
#include "ads/PublFolder.h"

namespace zelmora::ads {
namespace {

namespace fs = std::filesystem;

// Paths in the indexes begin at Publ, so PublFolder needs its parent. The macro must not end in a
// slash, as parent_path would then strip just the slash.
const fs::path kShippedProgramFolder = fs::path(ZELMORA_SHIPPED_PUBL_DIR).parent_path();

std::vector<std::string> pictureAddresses(const std::string& html) {
    // Group 1 is the text between the double quotes, and [^>]* keeps the match inside one tag.
    static const std::regex source(R"re(<img[^>]*\bsrc="([^"]*)")re", std::regex::icase);
    std::vector<std::string> addresses;
    for (auto match = std::sregex_iterator(html.begin(), html.end(), source); match != std::sregex_iterator(); ++match)
        addresses.push_back((*match)[1]);
    return addresses;
}

class ShippedIndex : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedIndex, ListsPagesThatExistWithTheirPictures) {
    const PublFolder folder(kShippedProgramFolder);
    const auto index = base::ReadLinesFile((kShippedProgramFolder / "Publ" / GetParam()).string());
    ASSERT_TRUE(index.has_value());
    const auto count = OfflinePageCount(*index);
    ASSERT_TRUE(count.has_value());
    EXPECT_GE(*count, 1);
    ASSERT_EQ(index->size(), static_cast<std::size_t>(*count) + 1);
    for (int page = 1; page <= *count; ++page) {
        const auto file = folder.ExistingFile((*index)[page]);
        ASSERT_TRUE(file.has_value()) << (*index)[page];
        const auto html = base::ReadFileBytes(file->string());
        ASSERT_TRUE(html.has_value());
        const auto pictures = pictureAddresses(*html);
        EXPECT_FALSE(pictures.empty()) << (*index)[page];
        for (const auto& picture : pictures) EXPECT_TRUE(folder.ExistingFile(picture)) << picture;
    }
}

// The suffix of each test name is cut from the file name: characters 5 and 6 of IndexEN.INI give
// EN.
INSTANTIATE_TEST_SUITE_P(ShippedPubl, ShippedIndex,
                         ::testing::Values("IndexEN.INI", "IndexES.INI", "IndexPT.INI"),
                         [](const auto& info) { return std::string(info.param).substr(5, 2); });

TEST(ShippedPubl, HasTheFallbackPicture) {
    const auto picture = base::ReadFileBytes((kShippedProgramFolder / "Publ/TMP/ErroOpenImagePubl.png").string());
    ASSERT_TRUE(picture.has_value());
    EXPECT_TRUE(picture->starts_with("\x89PNG\r\n\x1A\n"));
}

}  // namespace
}  // namespace zelmora::ads

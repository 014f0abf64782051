// File > Recent documents shows long paths shortened in the middle and "&" as itself.
#include <gtest/gtest.h>

#include <string>

#include "document/RecentDocumentLabel.h"

namespace zelmora::document {
namespace {

// A path and the label the menu shows for it, both in UTF-8.
struct LabelRow {
    const char* name;
    std::string path;
    std::string label;
};

class RecentDocumentLabelTest : public ::testing::TestWithParam<LabelRow> {};

TEST_P(RecentDocumentLabelTest, ShowsThePath) { EXPECT_EQ(RecentDocumentLabel(GetParam().path), GetParam().label); }

// This path has 134 characters. Its label keeps the first 20, three points and the last 37, which
// makes 60 in all.
const std::string Long = "/home/ana/" + std::string(100, 'f') + "/turma 7b/raizes.zlr_sqr";

// Sixty characters is the longest label left unshortened. The count is in characters, not bytes:
// in the last row the accented letter takes two bytes, so the 37 characters kept at the end are 38
// bytes. A single & would mark a shortcut key in a menu, hence the doubling.
INSTANTIATE_TEST_SUITE_P(
    Rows, RecentDocumentLabelTest,
    ::testing::Values(LabelRow{"ShortAsItIs", "/home/ana/raizes.zlr_sqr", "/home/ana/raizes.zlr_sqr"},
                      LabelRow{"AmpersandDoubled", "/home/ana/A&B.zlr_sqr", "/home/ana/A&&B.zlr_sqr"},
                      LabelRow{"SixtyCharactersAsTheyAre", std::string(60, 'x'), std::string(60, 'x')},
                      LabelRow{"LongShortenedInTheMiddle", Long,
                               "/home/ana/ffffffffff...fffffffffffff/turma 7b/raizes.zlr_sqr"},
                      LabelRow{"CharactersNeverCut", std::string(70, 'x') + "/ra\xc3\xadzes.zlr_sqr",
                               std::string(20, 'x') + "..." + std::string(22, 'x') + "/ra\xc3\xadzes.zlr_sqr"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::document

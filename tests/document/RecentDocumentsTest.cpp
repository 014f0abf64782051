/*
 * Checks the list of recently used documents and the texts that go with it in three languages. The
 * list runs from newest to oldest, holds a path once and is limited to a fixed capacity. Those
 * rules apply both when paths are remembered one at a time and when a stored list is loaded
 * through the constructor.
 */
#include <gtest/gtest.h>

#include "document/RecentDocuments.h"
#include "base/Cp1252.h"

namespace zelmora::document {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentDocuments, RememberedPathsComeFirstOnceAndOnlyTheLastEightStay) {
    RecentDocuments recent;
    // Nine paths go into eight places, so the oldest, /d/1, falls off the end.
    for (int k = 1; k <= 9; ++k) recent.Remember("/d/" + std::to_string(k));
    EXPECT_EQ(recent.Paths(), (Paths{"/d/9", "/d/8", "/d/7", "/d/6", "/d/5", "/d/4", "/d/3", "/d/2"}));
    // A path already in the list moves to the front instead of being added again, so nothing is
    // pushed out.
    recent.Remember("/d/5");
    EXPECT_EQ(recent.Paths(), (Paths{"/d/5", "/d/9", "/d/8", "/d/7", "/d/6", "/d/4", "/d/3", "/d/2"}));
    // An empty path is ignored; the list stays full and gains no blank entry.
    recent.Remember("");
    EXPECT_EQ(recent.Paths().size(), RecentDocuments::Capacity);
}

TEST(RecentDocuments, ForgettingRemovesOnlyThatPath) {
    RecentDocuments recent(Paths{"/a", "/b", "/c"});
    recent.Forget("/b");
    // Forgetting a path that is not in the list has no effect.
    recent.Forget("/not-there");
    EXPECT_EQ(recent.Paths(), (Paths{"/a", "/c"}));
}

TEST(RecentDocuments, AStoredListIsCleanedOfEmptiesAndRepeatsAndCut) {
    // Of the eleven entries, the empty one and the second /a are dropped first, keeping the
    // earlier place of /a. Nine remain, and the cut to eight then removes /i, so repeats do not
    // use up places.
    const RecentDocuments recent(Paths{"", "/a", "/b", "/a", "/c", "/d", "/e", "/f", "/g", "/h", "/i"});
    EXPECT_EQ(recent.Paths(), (Paths{"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"}));
}

struct WordingRow {
    i18n::Language language;
    const char* title;    // UTF-8
    const char* missing;  // UTF-8, with the path as P
};

class RecentTexts : public ::testing::TestWithParam<WordingRow> {};

TEST_P(RecentTexts, ExistInTheLanguage) {
    EXPECT_EQ(base::Utf8FromCp1252(RecentDocumentsTitle(GetParam().language)), GetParam().title);
    const MissingRecentWording wording = MissingRecentDocumentWording(GetParam().language);
    // The wording comes in two halves that go around the path, so each language can place it where
    // its sentence needs it. The texts are in Windows-1252 and are converted to compare with the
    // UTF-8 rows.
    EXPECT_EQ(base::Utf8FromCp1252(wording.Before + "P" + wording.After), GetParam().missing);
    EXPECT_FALSE(NoRecentDocumentsText(GetParam().language).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, RecentTexts,
    ::testing::Values(
        WordingRow{i18n::Language::English, "Recent documents",
                   "The document \"P\" no longer exists. It was removed from the recent documents."},
        WordingRow{i18n::Language::Spanish, "Documentos recientes",
                   "El documento \"P\" ya no existe. Se ha quitado de los documentos recientes."},
        WordingRow{i18n::Language::Portuguese, "Documentos recentes",
                   "O documento \"P\" não existe mais. Foi retirado dos documentos recentes."}));

}  // namespace
}  // namespace zelmora::document

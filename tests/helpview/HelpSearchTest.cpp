/*
 * Checks the text functions behind the help search on plain strings, with no files and no window.
 * A first function turns the kind box into a search kind. For titles, TitleMatches decides on one
 * title and FilterTitles applies such a search to a list, returning positions in it. For a page,
 * MarkOccurrences puts markers around the words found and counts them. Case is folded for ASCII
 * letters, while accented Latin-1 letters must match byte for byte.
 */
#include "helpview/HelpSearch.h"

#include <gtest/gtest.h>

namespace zelmora::helpview {
namespace {

// The word is passed as the page spells it, since marking keeps the page's own case.
std::string marked(std::string_view word) {
    return std::string(OpeningMarker) + std::string(word) + std::string(ClosingMarker);
}

struct TitleRow {
    std::string name;
    std::string title;
    std::string searchText;
    bool matches;
};

class TitleMatching : public ::testing::TestWithParam<TitleRow> {};

TEST_P(TitleMatching, FollowsTheLengthAndCaseRules) {
    EXPECT_EQ(TitleMatches(GetParam().title, GetParam().searchText), GetParam().matches);
}

// Length decides which comparison applies. A title longer than the search text may contain it in
// either case, one of equal length must be identical, and a shorter one cannot match: "Square
// Root" has 11 characters and "Square Roots" 12. The bytes 0xC7 and 0xE7 are capital and small
// forms of one letter but count as different.
INSTANTIATE_TEST_SUITE_P(
    TitleFilter, TitleMatching,
    ::testing::ValuesIn(std::vector<TitleRow>{
        {"PartOfLongerTitleIgnoringCase", "Square Root", "root", true},
        {"UpperCasePartOfLongerTitle", "Square Root", "SQUARE", true},
        {"PartAtTheVeryEnd", "Square Root", "oot", true},
        {"SameTextSameCase", "Square Root", "Square Root", true},
        {"SameLengthOtherCaseIsRemoved", "Square Root", "square root", false},
        {"LongerThanTheTitleIsRemoved", "Square Root", "Square Roots", false},
        {"AbsentText", "Square Root", "cube", false},
        {"AccentedLettersAreNotFolded", "Instala\xC7\xC3O do programa", "\xE7\xE3o", false},
        {"AsciiLettersAroundAccentsAreFolded", "Instala\xE7\xE3O do programa", "\xE7\xE3o", true},
    }),
    [](const auto& info) { return info.param.name; });

struct KindRow {
    std::string name;
    std::string kindText;
    std::optional<SearchKind> kind;
};

class SearchKindChoice : public ::testing::TestWithParam<KindRow> {};

TEST_P(SearchKindChoice, OnlyTheFirstCharacterDecides) {
    EXPECT_EQ(SearchKindOf(GetParam().kindText), GetParam().kind);
}

// The words after the digit are free, so the kind can be recognised in whichever language the box
// shows. A leading blank is not skipped and gives no kind.
INSTANTIATE_TEST_SUITE_P(
    SearchKindBox, SearchKindChoice,
    ::testing::ValuesIn(std::vector<KindRow>{
        {"AllTopics", "1. All Topics", SearchKind::AllTopics},
        {"InThisTopic", "2. In this Topic", SearchKind::InThisTopic},
        {"DigitTwoFollowedByOtherWords", "2 whatever the user typed", SearchKind::InThisTopic},
        {"OtherDigit", "3. Everywhere", std::nullopt},
        {"LeadingBlank", " 1. All Topics", std::nullopt},
        {"Empty", "", std::nullopt},
    }),
    [](const auto& info) { return info.param.name; });

// Kept holds positions in the list passed in, here 0 and 2, and not the titles themselves.
TEST(TitleFilterList, KeepsMatchingTitlesInTheirOrder) {
    const TitleFilter filter = FilterTitles({"Square Root", "Number format", "Root of a fraction"}, "root");
    EXPECT_TRUE(filter.Ran);
    EXPECT_EQ(filter.Kept, (std::vector<std::size_t>{0, 2}));
}

// "root" would match this title, but a list of one is not filtered. Kept is empty here just as
// after a search without a match, so a caller has to look at Ran to tell the two apart.
TEST(TitleFilterList, DoesNotRunWithOneTitle) {
    const TitleFilter filter = FilterTitles({"Square Root"}, "root");
    EXPECT_FALSE(filter.Ran);
    EXPECT_TRUE(filter.Kept.empty());
}

// The first "root" starts the text and is passed over; the second, at position 10, is marked and
// counted.
TEST(PageMarking, OccurrenceAtPositionZeroIsNotMarked) {
    const MarkedPage page = MarkOccurrences("root of a Root", "root");
    EXPECT_EQ(page.Hits, 1);
    EXPECT_EQ(page.Text, "root of a " + marked("Root"));
}

// The opening and closing markers together are 50 bytes long, so three marks add 150. The test for
// the end of the scan depends on the same figure.
TEST(PageMarking, EveryMarkLengthensTheTextByFifty) {
    const std::string original = "<p>The root, the ROOT and the rOOt.</p>\r\n";
    const MarkedPage page = MarkOccurrences(original, "root");
    EXPECT_EQ(page.Hits, 3);
    EXPECT_EQ(page.Text.size(), original.size() + 3 * 50);
    EXPECT_EQ(page.Text, "<p>The " + marked("root") + ", the " + marked("ROOT") + " and the " + marked("rOOt") +
                             ".</p>\r\n");
}

// After a mark the scan has to go on directly behind the closing marker, or the second "abc" would
// be missed. The dash keeps the first one away from position 0.
TEST(PageMarking, AdjacentOccurrencesAreBothMarked) {
    EXPECT_EQ(MarkOccurrences("-abcabc", "ABC").Text, "-" + marked("abc") + marked("abc"));
}

// The opening marker contains "Color" once and the closing marker does not, so one mark on the
// page gives one hit. The second mark lands inside the tag written by the first.
TEST(PageMarking, SearchingColorOnAMarkedPageFindsTheMarkersOwnAttribute) {
    const MarkedPage once = MarkOccurrences("<p>A digit pair</p>", "pair");
    ASSERT_EQ(once.Hits, 1);
    const MarkedPage twice = MarkOccurrences(once.Text, "color");
    EXPECT_EQ(twice.Hits, 1);
    EXPECT_NE(twice.Text.find("<Font " + marked("Color") + "=\"#FF0000\">"), std::string::npos);
}

TEST(PageMarking, OnlyAsciiLettersAreFolded) {
    const std::string searchText = "\xE7\xE3o";  // ção
    EXPECT_EQ(MarkOccurrences("<p>Instala\xC7\xC3O</p>", searchText).Hits, 0);  // ÇÃO
    const MarkedPage page = MarkOccurrences("<p>Instala\xE7\xE3O</p>", searchText);  // çãO
    EXPECT_EQ(page.Hits, 1);
    EXPECT_EQ(page.Text, "<p>Instala" + marked("\xE7\xE3O") + "</p>");
}

// Three characters are the least that is marked, as the search for "ABC" above shows; with two,
// the page comes back unchanged.
TEST(PageMarking, SearchTextOfTwoCharactersMarksNothing) {
    const MarkedPage page = MarkOccurrences("<p>a b ab ab</p>", "ab");
    EXPECT_EQ(page.Hits, 0);
    EXPECT_EQ(page.Text, "<p>a b ab ab</p>");
}

// 400 lines of 100 bytes with the word at byte 10 of each line: occurrence k (from 0) starts
// at 100k + 10 in the page and at 150k + 10 once the k marks before it are written. The scan
// stops at 40000 + 15000, so occurrences 0 to 366 are marked and the last 33 are not.
TEST(PageMarking, ScanStopsFifteenThousandPositionsPastTheOriginalLength) {
    std::string original;
    for (int line = 0; line < 400; ++line) {
        std::string text = "Line " + std::to_string(1000 + line) + " zelmora";
        text.resize(98, '.');
        original += text + "\r\n";
    }
    ASSERT_EQ(original.size(), 40000u);
    const MarkedPage page = MarkOccurrences(original, "ZELMORA");
    EXPECT_EQ(page.Hits, 367);
    EXPECT_NE(page.Text.find("Line 1366 " + marked("zelmora")), std::string::npos);
    EXPECT_NE(page.Text.find("Line 1367 zelmora"), std::string::npos);
    EXPECT_NE(page.Text.find("Line 1399 zelmora"), std::string::npos);
    EXPECT_EQ(page.Text.size(), original.size() + 367 * 50);
}

TEST(PageMarking, EmptyPageStaysEmpty) {
    const MarkedPage page = MarkOccurrences("", "root");
    EXPECT_EQ(page.Hits, 0);
    EXPECT_TRUE(page.Text.empty());
}

}  // namespace
}  // namespace zelmora::helpview

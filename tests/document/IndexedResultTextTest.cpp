#include "document/IndexedResultText.h"

#include <gtest/gtest.h>

#include <string>

namespace zelmora::document {
namespace {

const std::string Separator = std::string(41, '=') + "\r\n";

// A header put together by edits on both sides of it is found once it is complete, and an edit
// that splits it makes it disappear again.
TEST(IndexedResultText, HeadersBuiltAcrossEditsAreFound) {
    IndexedResultText text;
    text.Replace(0, 0, "xN");
    text.Replace(2, 0, "\xBA[7");
    EXPECT_FALSE(text.FindBlockRange("7"));
    text.Replace(5, 0, "] t\r\n" + Separator + "\r\n");
    const std::size_t end = 1 + std::string("N\xBA[7] t\r\n").size() + Separator.size();
    EXPECT_EQ(text.FindBlockRange("7"), (TextRange{1, end}));
    EXPECT_EQ(text.InsertionPoint(), text.Text().size() - 2);
    text.Replace(2, 1, "o");
    EXPECT_FALSE(text.FindBlockRange("7"));
    text.Replace(2, 1, "\xBA");
    text.Replace(4, 1, "17");
    EXPECT_FALSE(text.FindBlockRange("7"));
    EXPECT_EQ(text.FindBlockRange("17"), (TextRange{1, end + 1}));
}

// The operations never leave a header without its separator; such a block keeps the text's
// closing line break.
TEST(IndexedResultText, HeaderWithoutSeparatorRunsToTheClosingLineBreak) {
    IndexedResultText text;
    text.Replace(0, 0, "intro\r\nN\xBA[2] t\r\nline\r\n");
    EXPECT_EQ(text.FindBlockRange("2"), (TextRange{7, text.Text().size() - 2}));
    text.Clear();
    EXPECT_EQ(text.Text(), "");
    EXPECT_FALSE(text.FindBlockRange("2"));
    EXPECT_EQ(text.InsertionPoint(), 0u);
}

}  // namespace
}  // namespace zelmora::document

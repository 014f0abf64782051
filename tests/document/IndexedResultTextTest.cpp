#include "document/IndexedResultText.h"

#include <gtest/gtest.h>

#include <random>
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

// What reading the text from its start gives: the first complete header of the number, to just
// after the first separator line behind it.
std::optional<TextRange> readFromTheStart(const std::string& text, const std::string& number) {
    const std::size_t start = text.find("N\xBA[" + number + "]");
    if (start == std::string::npos) return std::nullopt;
    const std::size_t separator = text.find(Separator, start + 1);
    if (separator != std::string::npos) return TextRange{start, separator + Separator.size()};
    std::size_t end = text.size();
    if (text.ends_with("\r\n") && end - 2 >= start) end -= 2;
    return TextRange{start, end};
}

// Random edits of every kind (blocks replaced by blocks with as many, fewer or more headers,
// headers cut and joined, plain text) leave the index answering as reading the text would.
TEST(IndexedResultText, AnswersAsReadingFromTheStartAfterRandomEdits) {
    std::mt19937 random(17);
    const auto pick = [&random](std::size_t below) { return std::uniform_int_distribution<std::size_t>(0, below)(random); };
    const std::vector<std::string> pieces{"N\xBA[", "]", "\r\n", Separator, "x", "1", "2", "3"};
    const auto block = [&](int headers) {
        std::string text;
        for (int k = 0; k < headers; ++k)
            text += "N\xBA[" + std::to_string(1 + pick(4)) + "] t\r\nline\r\n" + Separator;
        return text;
    };
    IndexedResultText indexed;
    std::string plain;
    for (int edit = 0; edit < 3000; ++edit) {
        const std::size_t start = pick(plain.size());
        const std::size_t removed = std::min(pick(40), plain.size() - start);
        std::string inserted = edit % 3 == 0 ? block(static_cast<int>(pick(3))) : pieces[pick(pieces.size() - 1)];
        indexed.Replace(start, removed, inserted);
        plain.replace(start, removed, inserted);
        ASSERT_EQ(indexed.Text(), plain);
        for (const char* number : {"1", "2", "3", "4", "5"})
            ASSERT_EQ(indexed.FindBlockRange(number), readFromTheStart(plain, number)) << "edit " << edit << ", " << number;
    }
}

}  // namespace
}  // namespace zelmora::document

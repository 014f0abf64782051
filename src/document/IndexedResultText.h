// The result text together with an index of every "Nº[" in it. The index is brought up to date
// by each edit, reading only the lines the edit touches, so finding a calculation's block costs
// no more than the block itself: a document of thousands of calculations opens in linear time,
// and every search still gives exactly what reading the text from its start would give.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelmora::document {

// Character positions in the result text; an empty range (Start == End) is a caret.
struct TextRange {
    std::size_t Start = 0;
    std::size_t End = 0;
    bool operator==(const TextRange&) const = default;
};

class IndexedResultText {
public:
    const std::string& Text() const { return text_; }

    void Clear();

    // Hands the text over without a copy; the index is left empty.
    std::string Take();

    // Room for extra characters more, so that the edits up to them copy nothing already
    // written; when room is made, an eighth more is added for the guess's sake.
    void ReserveMore(std::size_t extra) {
        if (text_.capacity() - text_.size() < extra) text_.reserve(text_.size() + extra + extra / 8);
    }

    // Replaces the removed characters from start on by inserted.
    void Replace(std::size_t start, std::size_t removed, std::string_view inserted);

    // The block of the calculation named number: from the first "Nº[" + number + "]" in the text
    // to just after the CR LF of the first BlockSeparator line after it. A header without a
    // separator after it (the operations never leave one) runs to the text's closing line break.
    std::optional<TextRange> FindBlockRange(std::string_view number) const;

    // Where a block that is not found goes: the start of the empty last line (0 in an empty text).
    std::size_t InsertionPoint() const;

private:
    // One "Nº[" in the text and the number between it and the next "]" on its line, if any.
    struct HeaderMark {
        std::size_t position;
        std::optional<std::string> number;
    };

    std::optional<std::string> numberAfter(std::size_t markPosition) const;
    std::optional<std::size_t> firstHeaderOf(std::string_view number) const;
    std::size_t lineStartOf(std::size_t position) const;
    void forget(std::vector<HeaderMark>::iterator first, std::vector<HeaderMark>::iterator last);
    std::vector<HeaderMark> marksIn(std::size_t from, std::size_t to);

    std::string text_;
    std::vector<HeaderMark> marks_;  // in text order
    std::unordered_map<std::string, std::size_t> headersPerNumber_;
};

}  // namespace zelmora::document

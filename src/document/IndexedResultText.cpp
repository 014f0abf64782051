#include "document/IndexedResultText.h"

#include <algorithm>

#include "document/CalculationBlock.h"

namespace zelmora::document {
namespace {

const std::string SeparatorLine = BlockSeparator + "\r\n";

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

// A number the index can answer for directly: one that cannot itself hold the "]" or the
// line break that ends an indexed number.
bool isIndexableNumber(std::string_view number) {
    return number.find_first_of("]\r\n") == std::string_view::npos;
}

}  // namespace

void IndexedResultText::Clear() {
    text_.clear();
    marks_.clear();
    headersPerNumber_.clear();
}

std::string IndexedResultText::Take() {
    std::string text = std::move(text_);
    Clear();
    return text;
}

void IndexedResultText::Replace(std::size_t start, std::size_t removed, std::string_view inserted) {
    start = std::min(start, text_.size());
    removed = std::min(removed, text_.size() - start);
    // A mark before the edit can change only when its number runs into the edit, which it can
    // do only on the same line; marks from the start of that line on are read again.
    const std::size_t rescanFrom = lineStartOf(start);
    const auto byPosition = [](const HeaderMark& mark, std::size_t position) { return mark.position < position; };
    const auto first = std::lower_bound(marks_.begin(), marks_.end(), rescanFrom, byPosition);
    const auto last = std::lower_bound(first, marks_.end(), start + removed, byPosition);
    forget(first, last);
    const auto firstIndex = first - marks_.begin();
    const auto lastIndex = last - marks_.begin();

    text_.replace(start, removed, inserted);
    for (auto mark = marks_.begin() + lastIndex; mark != marks_.end(); ++mark)
        mark->position = mark->position - removed + inserted.size();

    // The marks found in the edited lines take the places of the ones read there before; the
    // marks after them move only when their number changed (recalculating a block keeps it).
    std::vector<HeaderMark> found = marksIn(rescanFrom, start + inserted.size());
    const auto replaced = std::min<std::ptrdiff_t>(lastIndex - firstIndex, static_cast<std::ptrdiff_t>(found.size()));
    std::move(found.begin(), found.begin() + replaced, marks_.begin() + firstIndex);
    if (replaced < static_cast<std::ptrdiff_t>(found.size())) {
        marks_.insert(marks_.begin() + firstIndex + replaced, std::make_move_iterator(found.begin() + replaced),
                      std::make_move_iterator(found.end()));
    } else {
        marks_.erase(marks_.begin() + firstIndex + replaced, marks_.begin() + lastIndex);
    }
}

std::optional<TextRange> IndexedResultText::FindBlockRange(std::string_view number) const {
    const std::optional<std::size_t> start = firstHeaderOf(number);
    if (!start) return std::nullopt;
    std::size_t end = text_.find(SeparatorLine, *start + 1);
    if (end != std::string::npos) return TextRange{*start, end + SeparatorLine.size()};
    end = text_.size();
    if (text_.ends_with("\r\n") && end - 2 >= *start) end -= 2;
    return TextRange{*start, end};
}

std::size_t IndexedResultText::InsertionPoint() const {
    return text_.ends_with("\r\n") ? text_.size() - 2 : text_.size();
}

std::optional<std::string> IndexedResultText::numberAfter(std::size_t markPosition) const {
    const std::size_t from = markPosition + BlockHeaderOpening.size();
    for (std::size_t i = from; i < text_.size(); ++i) {
        if (text_[i] == ']') return text_.substr(from, i - from);
        if (isLineBreak(text_[i])) break;
    }
    return std::nullopt;
}

std::optional<std::size_t> IndexedResultText::firstHeaderOf(std::string_view number) const {
    if (isIndexableNumber(number)) {
        const auto count = headersPerNumber_.find(std::string(number));
        if (count == headersPerNumber_.end()) return std::nullopt;
        for (const HeaderMark& mark : marks_)
            if (mark.number && *mark.number == number) return mark.position;
        return std::nullopt;
    }
    const std::string pattern = BlockHeaderPattern(number);
    for (const HeaderMark& mark : marks_)
        if (text_.compare(mark.position, pattern.size(), pattern) == 0) return mark.position;
    return std::nullopt;
}

std::size_t IndexedResultText::lineStartOf(std::size_t position) const {
    while (position > 0 && !isLineBreak(text_[position - 1])) --position;
    return position;
}

void IndexedResultText::forget(std::vector<HeaderMark>::iterator first, std::vector<HeaderMark>::iterator last) {
    for (auto mark = first; mark != last; ++mark) {
        if (!mark->number) continue;
        const auto count = headersPerNumber_.find(*mark->number);
        if (--count->second == 0) headersPerNumber_.erase(count);
    }
}

std::vector<IndexedResultText::HeaderMark> IndexedResultText::marksIn(std::size_t from, std::size_t to) {
    std::vector<HeaderMark> found;
    // Only marks that start before "to" are wanted; the search stops there instead of running
    // on through the rest of the text.
    const std::string_view searched =
        std::string_view(text_).substr(0, std::min(text_.size(), to + BlockHeaderOpening.size() - 1));
    for (std::size_t position = searched.find(BlockHeaderOpening, from); position != std::string_view::npos;
         position = searched.find(BlockHeaderOpening, position + 1)) {
        HeaderMark mark{position, numberAfter(position)};
        if (mark.number) ++headersPerNumber_[*mark.number];
        found.push_back(std::move(mark));
    }
    return found;
}

}  // namespace zelmora::document

#include "helpview/HelpSearch.h"

#include <algorithm>

namespace zelmora::helpview {
namespace {

char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A new mark may start only beyond the last mark's position plus this.
constexpr std::size_t SkipAfterMark = 49;

}  // namespace

std::optional<SearchKind> SearchKindOf(std::string_view kindText) {
    if (kindText.empty()) return std::nullopt;
    if (kindText.front() == '1') return SearchKind::AllTopics;
    if (kindText.front() == '2') return SearchKind::InThisTopic;
    return std::nullopt;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiUpper(x) == asciiUpper(y); });
}

bool TitleMatches(std::string_view title, std::string_view searchText) {
    const std::size_t length = searchText.size();
    if (title.size() <= length) return title == searchText;
    for (std::size_t p = 0; p + length <= title.size(); ++p) {
        if (EqualIgnoringAsciiCase(title.substr(p, length), searchText)) return true;
    }
    return false;
}

TitleFilter FilterTitles(const std::vector<std::string>& titles, std::string_view searchText) {
    TitleFilter filter;
    if (titles.size() < 2) return filter;
    filter.Ran = true;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (TitleMatches(titles[i], searchText)) filter.Kept.push_back(i);
    }
    return filter;
}

// The growing text is kept as the part already built (which holds every marker written so
// far) followed by the untouched rest of the page. Each mark is written at the end of the
// built part, so marking a long page costs time in proportion to its length, not its square.
MarkedPage MarkOccurrences(std::string_view page, std::string_view searchText) {
    MarkedPage marked;
    const std::size_t length = searchText.size();
    if (length <= 2) {
        marked.Text = std::string(page);
        return marked;
    }
    std::string built;
    built.reserve(page.size() + page.size() / 8);
    std::size_t unread = 0;  // first byte of the page not yet in built
    std::size_t last = 0;
    const std::size_t scanLimit = page.size() + MarkingScanMargin;
    for (std::size_t pos = 0; pos <= scanLimit; ++pos) {
        if (built.size() < pos + length && unread < page.size()) {
            const std::size_t take = std::min(pos + length - built.size(), page.size() - unread);
            built.append(page.substr(unread, take));
            unread += take;
        }
        if (pos + length > built.size()) break;  // the rest of the text is shorter than the search text
        const std::string_view window(built.data() + pos, length);
        if (pos > last && EqualIgnoringAsciiCase(window, searchText)) {
            std::string replacement;
            replacement.reserve(OpeningMarker.size() + length + ClosingMarker.size());
            replacement.append(OpeningMarker).append(window).append(ClosingMarker);
            built.replace(pos, length, replacement);
            last = pos + SkipAfterMark;
            ++marked.Hits;
        }
    }
    built.append(page.substr(unread));
    marked.Text = std::move(built);
    return marked;
}

}  // namespace zelmora::helpview

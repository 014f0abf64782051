// The two searches of the help window, as pure operations on texts: the title filter keeps
// the topics whose title holds the search text, and the page marking wraps every occurrence
// in the page's source text in red, bold, italic, underlined markers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora::helpview {

inline constexpr std::string_view OpeningMarker = "<Font Color=\"#FF0000\"><B><I><U>";
inline constexpr std::string_view ClosingMarker = "</Font></B></I></U>";

// Positions scanned beyond the length the page had before marking.
inline constexpr std::size_t MarkingScanMargin = 15000;

enum class SearchKind { AllTopics, InThisTopic };

// Only the first character of the search-kind box decides: "1" or "2".
std::optional<SearchKind> SearchKindOf(std::string_view kindText);

// Equal after turning a-z into A-Z in both; every other byte, accented letters included,
// must be identical.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

// A title longer than the search text matches when it holds the text, ignoring ASCII case;
// a title as long or shorter matches only when it is exactly the text.
bool TitleMatches(std::string_view title, std::string_view searchText);

// The indexes of the titles to keep, in their order, when at least two are listed. With one
// title or none the filter does not run: nothing is removed and nothing counts as found.
struct TitleFilter {
    bool Ran = false;
    std::vector<std::size_t> Kept;
};
TitleFilter FilterTitles(const std::vector<std::string>& titles, std::string_view searchText);

struct MarkedPage {
    std::string Text;
    int Hits = 0;
};

// Marks the occurrences of a search text of at least three characters, ignoring ASCII case.
// The scan runs over the text as it grows with its markers, from position 1 (position 0 is
// never marked) up to the original length plus MarkingScanMargin, and skips the 49 positions
// after each mark, so the marker just written is never searched again within one marking.
MarkedPage MarkOccurrences(std::string_view page, std::string_view searchText);

}  // namespace zelmora::helpview

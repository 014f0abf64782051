/*
 * Reflows text in three steps: SplitLines gives the paragraphs, wrapped cuts each into views no
 * longer than the width, and justified copies each view with blanks added. The views point into
 * the paragraph string, so they are used up before the loop moves to the next paragraph.
 */
#include "document/QuebraLinha.h"

#include <vector>

#include "base/TextLines.h"

namespace zelmora::document {
namespace {

// The last blank in (from, from + width] that ends a word, so the line before it is not empty.
std::size_t lastBreakBlank(std::string_view paragraph, std::size_t from, std::size_t width) {
    // This reads paragraph[from + width], so more than width characters must remain; wrapped
    // checks that first.
    for (std::size_t i = from + width; i > from; --i)
        if (paragraph[i] == ' ' && paragraph[i - 1] != ' ') return i;
    return std::string_view::npos;
}

std::vector<std::string_view> wrapped(std::string_view paragraph, std::size_t width) {
    std::vector<std::string_view> lines;
    std::size_t from = 0;
    while (from < paragraph.size()) {
        if (paragraph.size() - from <= width) {
            lines.push_back(paragraph.substr(from));
            break;
        }
        const std::size_t blank = lastBreakBlank(paragraph, from, width);
        if (blank == std::string_view::npos) {
            lines.push_back(paragraph.substr(from, width));
            from += width;
            continue;
        }
        lines.push_back(paragraph.substr(from, blank - from));
        from = blank;
        while (from < paragraph.size() && paragraph[from] == ' ') ++from;
    }
    // An empty paragraph still gives one line, which keeps empty lines in the text.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

std::string justified(std::string_view line, std::size_t width) {
    std::string text(line);
    std::size_t budget = width > line.size() ? width - line.size() : 0;
    // Going leftwards, an insertion leaves the positions still to be visited unchanged. "a b c" at
    // width 7 gets a blank at 3, then at 1.
    for (std::size_t j = line.size(); j-- > 1 && budget > 0;) {
        if (line[j] != ' ') continue;
        text.insert(j, 1, ' ');
        --budget;
    }
    return text;
}

}  // namespace

std::string QuebraLinha(std::string_view text, int W) {
    // A width of 0 would leave wrapped stuck at the same position.
    const std::size_t width = W > 0 ? static_cast<std::size_t>(W) : 1;
    std::string result;
    for (const std::string& paragraph : base::SplitLines(text)) {
        for (std::string_view line : wrapped(paragraph, width)) {
            result += justified(line, width);
            result += "\r\n";
        }
    }
    return result;
}

}  // namespace zelmora::document

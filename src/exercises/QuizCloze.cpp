#include "exercises/QuizCloze.h"

#include <cctype>
#include <utility>

namespace zelmora::exercises {
namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string plain(const std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// The numbers the method writes, in the order the pairs are worked.
struct Expected {
    std::vector<std::string> digits, products, remainders;
};

Expected expectedOf(const engine::Extraction& x) {
    Expected e{{std::to_string(x.firstDigit)},
               {std::to_string(x.firstDigit * x.firstDigit)},
               {std::to_string(x.firstRemainder)}};
    for (const engine::ExtractionStep& s : x.steps) {
        e.digits.push_back(std::to_string(s.digit));
        e.products.push_back(plain(std::string(s.product)));
        e.remainders.push_back(plain(std::string(s.remainder)));
    }
    return e;
}

// A number as the grids write it: digits, maybe in groups of two after single spaces.
struct Span {
    std::size_t begin = 0, end = 0;
    std::size_t lastGroup = 0;  // where its last group of digits begins
    std::string digits;
};

std::vector<Span> spansIn(const std::string& line, std::size_t from, std::size_t to) {
    std::vector<Span> spans;
    for (std::size_t i = from; i < to;) {
        if (!isDigit(line[i])) {
            ++i;
            continue;
        }
        Span s{i, i, i, {}};
        while (s.end < to && isDigit(line[s.end])) s.digits += line[s.end++];
        while (s.end + 2 < to && line[s.end] == ' ' && isDigit(line[s.end + 1]) && isDigit(line[s.end + 2]) &&
               (s.end + 3 >= to || !isDigit(line[s.end + 3]))) {
            s.lastGroup = s.end + 1;
            s.digits += line.substr(s.end + 1, 2);
            s.end += 3;
        }
        spans.push_back(s);
        i = s.end;
    }
    return spans;
}

// One grid line being turned into pieces: blanks over ranges, other ranges emptied.
class MaskedLine {
public:
    explicit MaskedLine(std::string line) : text_(std::move(line)) {}
    const std::string& text() const { return text_; }
    void blank(std::size_t begin, std::size_t end, std::string answer) {
        blanks_.push_back({begin, end, std::move(answer)});
    }
    void fill(std::size_t begin, std::size_t end, char c) {
        for (std::size_t i = begin; i < end && i < text_.size(); ++i) text_[i] = c;
    }
    ClozeLine pieces() const {
        ClozeLine line;
        std::size_t at = 0;
        for (const Blank& b : blanks_) {
            if (b.begin > at) line.push_back({text_.substr(at, b.begin - at), false});
            line.push_back({b.answer, true});
            if (b.begin == b.end) line.push_back({" ", false});
            at = b.end;
        }
        // The emptied trials leave blanks at the end.
        const std::size_t end = text_.find_last_not_of(' ') + 1;
        if (at < end) line.push_back({text_.substr(at, end - at), false});
        return line;
    }

private:
    struct Blank {
        std::size_t begin, end;
        std::string answer;
    };
    std::string text_;
    std::vector<Blank> blanks_;  // in the order of the line
};

// Takes the expected numbers one by one; false once a number is not the one expected.
class Walk {
public:
    explicit Walk(const engine::Extraction& x) : e_(expectedOf(x)) {}

    bool rootDigits(MaskedLine& line, std::size_t from) {
        std::size_t k = 0;
        for (std::size_t i = from; i < line.text().size(); ++i) {
            if (!isDigit(line.text()[i])) continue;
            if (k >= e_.digits.size() || e_.digits[k] != std::string(1, line.text()[i])) return false;
            line.blank(i, i + 1, e_.digits[k++]);
        }
        return k == e_.digits.size();
    }
    bool product(MaskedLine& line, const Span& s) {
        if (products_ >= e_.products.size() || plain(s.digits) != e_.products[products_]) return false;
        line.blank(s.begin, s.end, e_.products[products_++]);
        return true;
    }
    bool remainder(MaskedLine& line, const Span& s) {
        if (remainders_ >= e_.remainders.size() || plain(s.digits) != e_.remainders[remainders_]) return false;
        line.blank(s.begin, s.end, e_.remainders[remainders_++]);
        return true;
    }
    // The remainder before the pair brought down, written in front of it (or not, when 0).
    bool remainderBeforePair(MaskedLine& line, const Span& s) {
        if (remainders_ >= e_.remainders.size()) return false;
        const std::string before = s.digits.substr(0, s.digits.size() - 2);
        if (s.digits.size() < 2 || plain(before) != e_.remainders[remainders_]) return false;
        if (s.digits.size() > 2 && s.lastGroup == s.begin) return false;  // the pair is no group of its own
        const std::size_t pairAt = s.digits.size() == 2 ? s.begin : s.lastGroup;
        line.blank(s.begin, s.digits.size() == 2 ? s.begin : pairAt - 1, e_.remainders[remainders_++]);
        return true;
    }
    // The same in the program's own layout, whose remainder has a line of its own: the digits
    // before the pair become the layout's dots.
    bool pairAlone(MaskedLine& line, const Span& s) {
        if (s.digits.size() < 2 || remainders_ == 0 ||
            plain(s.digits.substr(0, s.digits.size() - 2)) != e_.remainders[remainders_ - 1])
            return false;
        line.fill(s.begin, s.end - 2, '.');
        return true;
    }
    bool done() const { return products_ == e_.products.size() && remainders_ == e_.remainders.size(); }

private:
    Expected e_;
    std::size_t products_ = 0, remainders_ = 0;
};

// The lines before the first empty one: the grid without the proof.
std::vector<MaskedLine> gridLines(const base::Lines& worksheet) {
    std::vector<MaskedLine> lines;
    for (const std::string& line : worksheet) {
        if (line.empty()) break;
        lines.emplace_back(line);
    }
    return lines;
}

bool hasDigit(const std::string& text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i)
        if (isDigit(text[i])) return true;
    return false;
}

// Box and Division: the left (Box) or right (Division) column holds the first product, then
// each pair's remainder with the pair brought down and its product, then the last remainder.
bool schoolColumn(std::vector<MaskedLine>& lines, std::size_t first, bool left, Walk& walk) {
    std::vector<std::pair<std::size_t, Span>> spans;
    for (std::size_t n = first; n < lines.size(); ++n) {
        const std::string& text = lines[n].text();
        const std::size_t bar = text.find('|');
        if (bar == std::string::npos) return false;
        const std::size_t from = left ? 0 : bar + 1, to = left ? bar : text.size();
        for (const Span& s : spansIn(text, from, to)) spans.emplace_back(n, s);
        // The trials beside the grid would tell the digits.
        if (left && hasDigit(text, bar + 1)) lines[n].fill(bar + 1, text.size(), ' ');
        if (!left) lines[n].fill(0, bar, ' ');
    }
    if (spans.size() < 2 || spans.size() % 2) return false;
    for (std::size_t k = 0; k < spans.size(); ++k) {
        MaskedLine& line = lines[spans[k].first];
        const Span& s = spans[k].second;
        const bool ok = k == spans.size() - 1 ? walk.remainder(line, s)
                        : k % 2 == 0          ? walk.product(line, s)
                                              : walk.remainderBeforePair(line, s);
        if (!ok) return false;
    }
    return true;
}

bool box(std::vector<MaskedLine>& lines, Walk& walk) {
    if (lines.size() < 3) return false;
    const std::size_t bar = lines[1].text().find('|');
    return bar != std::string::npos && walk.rootDigits(lines[1], bar + 1) && schoolColumn(lines, 2, true, walk);
}

bool division(std::vector<MaskedLine>& lines, Walk& walk) {
    if (lines.size() < 4 || !walk.rootDigits(lines[0], 0)) return false;
    const std::size_t bar = lines[2].text().find('|');
    if (bar == std::string::npos) return false;
    lines[2].fill(0, bar, ' ');
    return schoolColumn(lines, 3, false, walk);
}

// The program's own layout: blocks parted by rules; the first holds the first pair, its product
// and remainder, every later one the pair brought down, its product and remainder. The right
// column keeps its headings and loses its calculations.
bool zelmora(std::vector<MaskedLine>& lines, Walk& walk) {
    if (lines.size() < 3) return false;
    const std::size_t top = lines[0].text().find('|');
    if (top == std::string::npos || !walk.rootDigits(lines[0], top + 1)) return false;
    int inBlock = 0;
    bool firstBlock = true;
    for (std::size_t n = 2; n < lines.size(); ++n) {
        MaskedLine& line = lines[n];
        const std::size_t bar = line.text().find('|');
        if (bar == std::string::npos) return false;
        if (line.text().find('=', bar) != std::string::npos) line.fill(bar + 1, line.text().size(), ' ');
        const std::vector<Span> spans = spansIn(line.text(), 0, bar);
        if (spans.empty() && line.text().find_first_not_of("-|") == std::string::npos) {
            inBlock = 0;
            firstBlock = false;
            continue;
        }
        for (const Span& s : spans) {
            const int role = inBlock++;
            const bool ok = role == 0   ? (firstBlock || walk.pairAlone(line, s))
                            : role == 1 ? walk.product(line, s)
                            : role == 2 ? walk.remainder(line, s)
                                        : false;
            if (!ok) return false;
        }
    }
    return true;
}

}  // namespace

std::vector<ClozeLine> ClozeWorksheet(const base::Lines& worksheet, const engine::Extraction& x,
                                      engine::WorksheetLayout layout) {
    std::vector<MaskedLine> lines = gridLines(worksheet);
    Walk walk(x);
    const bool laidOut = layout == engine::WorksheetLayout::Box        ? box(lines, walk)
                         : layout == engine::WorksheetLayout::Division ? division(lines, walk)
                                                                       : zelmora(lines, walk);
    if (!laidOut || !walk.done()) return {};
    std::vector<ClozeLine> cloze;
    cloze.reserve(lines.size());
    for (const MaskedLine& line : lines) cloze.push_back(line.pieces());
    return cloze;
}

}  // namespace zelmora::exercises

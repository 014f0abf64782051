/*
 * Feeds radicands one by one to a callback and explains why a radicand cannot be worked.
 * ForEachRadicand merges the argument list with the lines of the input stream and tags each text
 * with its line number, which RadicandProblem later puts in front of its message. The check has
 * two stages: the text must be a number in the format in force, and then any grouping marks must
 * stand at the places the format's pattern gives them.
 */
#include "cli/RadicandInput.h"

#include <algorithm>

#include "base/Cp1252.h"
#include "cli/ShownArgument.h"
#include "engine/ConfigLines.h"
#include "engine/NumberTextChecks.h"

namespace zelmora::cli {
namespace {

bool isBlank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// The byte-order mark editors put at the head of a UTF-8 file: no part of the first radicand.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The line count is the caller's, raised for each line read. False means that take asked to stop;
// reaching the end of the input gives true.
bool readLines(std::istream& in, std::size_t& lineNumber, const std::function<bool(const Radicand&)>& take) {
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // Removed before the blank test, so a first line that holds nothing but the mark counts as
        // blank.
        if (lineNumber == 1 && line.starts_with(ByteOrderMark)) line.erase(0, ByteOrderMark.size());
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A blank line has been counted by now though it is not handed over, so the numbers in
        // messages match the lines of the input.
        if (!isBlank(line) && !take(Radicand{line, lineNumber})) return false;
    }
    return true;
}

// The digit counts of the integer part's groups, from the left, that the format's grouping rule
// allows: every group but the first exactly its size, the first one to that size.
bool groupsStandWhereTheFormatPutsThem(const std::vector<std::size_t>& groups, int pattern) {
    if (pattern == 0) return false;
    for (std::size_t fromRight = 0; fromRight < groups.size(); ++fromRight) {
        const std::size_t size = groups[groups.size() - 1 - fromRight];
        // Pattern 1 wants threes, pattern 2 pairs, pattern 3 a three at the right and pairs before
        // it. The groups 2, 2, 3 of "12.34.567" therefore fit pattern 3, but fail pattern 1, where
        // the middle group must have three digits.
        const std::size_t expected = pattern == 1 || (pattern == 3 && fromRight == 0) ? 3 : 2;
        const bool leftmost = fromRight + 1 == groups.size();
        if (leftmost ? size == 0 || size > expected : size != expected) return false;
    }
    return true;
}

bool groupingMarksFit(std::string_view number, const engine::NumberFormat& format) {
    const auto first = number.find_first_not_of(" \t-");
    const auto last = number.find_last_not_of(" \t");
    // Nothing but blanks and minus signs leaves no digits to group, and the substr below needs a
    // valid first position.
    if (first == std::string_view::npos) return true;
    number = number.substr(first, last - first + 1);
    const std::string_view integer = number.substr(0, number.find(format.DecimalSymbol));
    // Grouping is optional: a number typed without marks passes at any length and under any
    // pattern.
    if (number.find(format.GroupingSymbol) == std::string_view::npos) return true;
    // integer is shorter than number only when a decimal symbol was found; a grouping mark after
    // that symbol is refused.
    if (integer.size() < number.size() && number.find(format.GroupingSymbol, integer.size()) != std::string_view::npos)
        return false;
    std::vector<std::size_t> groups;
    std::size_t start = 0;
    // Collects the lengths between marks, the last group ending at the end of the integer part:
    // "1.234.567" gives 1, 3, 3. Two marks side by side give a group of length 0, which no pattern
    // accepts.
    for (std::size_t mark = integer.find(format.GroupingSymbol);; mark = integer.find(format.GroupingSymbol, start)) {
        groups.push_back((mark == std::string_view::npos ? integer.size() : mark) - start);
        if (mark == std::string_view::npos) break;
        start = mark + 1;
    }
    return groupsStandWhereTheFormatPutsThem(groups, format.GroupingPattern);
}

const char* whatTheMarkGroups(int pattern) {
    switch (pattern) {
        case 1: return "groups thousands";
        case 2: return "groups pairs of digits";
        case 3: return "groups thousands, then pairs of digits";
        default: return "groups no digits";
    }
}

std::string typed(const std::string& cp1252, Encoding encoding) {
    return encoding == Encoding::Utf8 ? base::Utf8FromCp1252(cp1252) : cp1252;
}

std::string groupingProblem(const Radicand& radicand, const engine::NumberFormat& format, Encoding encoding) {
    // The format is named by the first six characters of the first configuration line, or by
    // nothing when there are no lines.
    const std::string code = engine::ConfigLines().empty() ? std::string() : engine::ConfigLines().front();
    return radicand.text + ": '" + typed(std::string(1, format.GroupingSymbol), encoding) + "' " +
           whatTheMarkGroups(format.GroupingPattern) + " in the number format " + typed(code.substr(0, 6), encoding) +
           "; the decimal symbol is '" + typed(std::string(1, format.DecimalSymbol), encoding) + "'";
}

std::string whereTyped(const Radicand& radicand) {
    return radicand.inputLine == 0 ? std::string()
                                   : "line " + std::to_string(radicand.inputLine) + " of standard input: ";
}

}  // namespace

void ForEachRadicand(const std::vector<std::string>& radicands, std::istream& in,
                     const std::function<bool(const Radicand&)>& take) {
    bool inputRead = false;
    std::size_t lineNumber = 0;
    for (const std::string& radicand : radicands) {
        if (radicand != StandardInputRadicand) {
            if (!take(Radicand{radicand, 0})) return;
        } else if (!inputRead) {
            // Set before reading, so a second "-" in the list is passed over.
            inputRead = true;
            if (!readLines(in, lineNumber, take)) return;
        }
    }
}

std::string RadicandProblem(const Radicand& radicand, Encoding encoding) {
    const engine::NumberFormat format = engine::FormatInForce();
    // Checked as cp1252, where each character is one byte and group lengths are digit counts. The
    // messages quote radicand.text, which is still in the user's encoding.
    const std::string text = encoding == Encoding::Utf8 ? base::Cp1252FromUtf8(radicand.text) : radicand.text;
    if (!engine::IsNumberText(text, format))
        return whereTyped(radicand) + "radicand \"" + ShownArgument(radicand.text) + "\" is not a number";
    if (!groupingMarksFit(text, format)) return whereTyped(radicand) + groupingProblem(radicand, format, encoding);
    return {};
}

}  // namespace zelmora::cli

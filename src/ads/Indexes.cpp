#include "ads/Indexes.h"

#include <charconv>

namespace zelmora::ads {
namespace {

std::optional<long long> countInRange(const Lines& lines, long long lowest, long long highest) {
    if (lines.empty()) return std::nullopt;
    const auto count = WholeNumber(lines.front());
    if (!count || *count < lowest || *count > highest) return std::nullopt;
    return count;
}

}  // namespace

std::optional<long long> WholeNumber(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // Refuses a lone "-" and a plus sign, as in "+5" or "-+5".
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parser stops at the first character that is not a digit, so "7a" would pass as 7 without
    // the end test; a number too large for the type sets the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> OnlinePageCount(const Lines& onlineIndex) {
    const auto count = countInRange(onlineIndex, 1, kMaxOnlinePages);
    if (!count) return std::nullopt;
    return static_cast<int>(*count);
}

std::optional<int> OfflinePageCount(const Lines& offlineIndex) {
    const auto count = countInRange(offlineIndex, 0, kMaxOfflinePages);
    if (!count) return std::nullopt;
    return static_cast<int>(*count);
}

std::optional<long long> UpdateListCount(const Lines& updateList) {
    if (updateList.empty()) return std::nullopt;
    const auto count = WholeNumber(updateList.front());
    // "6" gives 6, while "5", "0" and "-2" give nothing. There is no upper bound here, so the
    // caller must limit its loop.
    if (!count || *count <= 0 || *count % 2 != 0) return std::nullopt;
    return count;
}

std::string LineOrEmpty(const Lines& lines, long long number) {
    // A list of three lines answers 0 to 2; -1 and 3 give an empty string, which looks the same as
    // an empty line.
    if (number < 0 || static_cast<unsigned long long>(number) >= lines.size()) return {};
    return lines[static_cast<std::size_t>(number)];
}

}  // namespace zelmora::ads

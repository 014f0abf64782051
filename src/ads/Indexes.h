// The three small line formats of the advertising panel: the online index from the server,
// the offline index in Publ, and the update list that refreshes the offline pages.
// Each starts with a count on line 0; a count is usable only inside its own range.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/TextLines.h"

namespace zelmora::ads {

using base::Lines;

inline constexpr int kMaxOnlinePages = 20;
inline constexpr int kMaxOfflinePages = 10;

// A decimal integer written with digits only, an optional leading "-"; nothing otherwise.
std::optional<long long> WholeNumber(std::string_view text);

// Line 0 when it is a whole number from 1 to 20.
std::optional<int> OnlinePageCount(const Lines& onlineIndex);

// Line 0 when it is a whole number from 0 to 10.
std::optional<int> OfflinePageCount(const Lines& offlineIndex);

// Line 0 when it is a whole number, positive and even.
std::optional<long long> UpdateListCount(const Lines& updateList);

// Line number of the list, or empty when the list is shorter.
std::string LineOrEmpty(const Lines& lines, long long number);

}  // namespace zelmora::ads

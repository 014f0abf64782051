// The pieces of the digit-pair method that every walk through the pairs shares: the first
// pair's digit and the value of a pair.
#pragma once

#include <string_view>

namespace zelmora::engine {

// The largest d with d*d <= v.
inline int FirstDigitFor(int v) {
    int d = 9;
    while (d * d > v) --d;
    return d;
}

// Pair k (1..P) of a pair text: two digits every three characters.
inline int PairValue(std::string_view pairText, int k) {
    const auto at = static_cast<std::size_t>(3 * k - 3);
    return (pairText[at] - '0') * 10 + (pairText[at + 1] - '0');
}

}  // namespace zelmora::engine

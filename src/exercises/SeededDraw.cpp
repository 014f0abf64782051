/*
 * Turns the generator's 64-bit numbers into even draws from a range; a range of one value uses up
 * no number, so later draws stay unshifted.
 */
#include "exercises/SeededDraw.h"

#include <limits>

namespace zelmora::exercises {

std::uint64_t SeededDraw::Below(std::uint64_t bound) {
    if (bound <= 1) return 0;
    // 2^64 mod bound, computed without 128-bit arithmetic.
    const std::uint64_t rest = (std::numeric_limits<std::uint64_t>::max() % bound + 1) % bound;
    // For bound 10 the rest is 6, so the six highest outputs are refused.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - rest;  // last accepted
    std::uint64_t drawn = engine_();
    while (drawn > limit) drawn = engine_();
    return drawn % bound;
}

std::uint64_t SeededDraw::Between(std::uint64_t low, std::uint64_t high) {
    if (high <= low) return low;
    return low + Below(high - low + 1);
}

}  // namespace zelmora::exercises

#include "exercises/SeededDraw.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace zelmora::exercises {
namespace {

// The C++ standard fixes this value ([rand.predef]): the draws rest on it on every machine.
TEST(SeededDraw, GeneratorIsTheStandardsMersenneTwister) {
    std::mt19937_64 engine;  // default seed 5489
    engine.discard(9999);
    EXPECT_EQ(engine(), 9981545732273789042ULL);
}

TEST(SeededDraw, ReducesThroughModuloOfTheAcceptedOutputs) {
    // 2^64 is a multiple of 8, so no output is rejected and each draw is the output modulo 8.
    std::mt19937_64 engine(42);
    SeededDraw draw(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(draw.Below(8), engine() % 8);
}

TEST(SeededDraw, StaysInRangeAndReachesEveryValue) {
    SeededDraw draw(7);
    std::map<std::uint64_t, int> seen;
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t value = draw.Between(3, 9);
        ASSERT_GE(value, 3u);
        ASSERT_LE(value, 9u);
        ++seen[value];
    }
    EXPECT_EQ(seen.size(), 7u);
    for (const auto& [value, count] : seen) EXPECT_GT(count, 300) << value;
}

TEST(SeededDraw, DegenerateRangesGiveTheirLowEnd) {
    SeededDraw draw(1);
    EXPECT_EQ(draw.Below(0), 0u);
    EXPECT_EQ(draw.Below(1), 0u);
    EXPECT_EQ(draw.Between(5, 5), 5u);
    EXPECT_EQ(draw.Between(9, 2), 9u);
}

TEST(SeededDraw, RejectsTheIncompleteTopRangeOfOutputs) {
    // With bound 2^63 + 1 nearly half the outputs lie in the rejected top; every accepted draw
    // is still below the bound.
    const std::uint64_t bound = (1ULL << 63) + 1;
    SeededDraw draw(3);
    for (int i = 0; i < 200; ++i) EXPECT_LT(draw.Below(bound), bound);
}

}  // namespace
}  // namespace zelmora::exercises

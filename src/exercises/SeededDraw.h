// The one source of chance of the exercise sheets. The generator is std::mt19937_64, whose
// output the C++ standard fixes for every seed; the reduction of its numbers to a range is
// written here rather than left to std::uniform_int_distribution, whose algorithm differs
// between standard libraries. So a seed gives the same sheet on every machine.
#pragma once

#include <cstdint>
#include <random>

namespace zelmora::exercises {

class SeededDraw {
public:
    explicit SeededDraw(std::uint64_t seed) : engine_(seed) {}

    // A number in [0, bound) for bound >= 1, every value equally likely: outputs at or above
    // the largest multiple of bound below 2^64 are drawn again, the rest reduced modulo bound.
    std::uint64_t Below(std::uint64_t bound);

    // A number in [low, high]; high < low gives low.
    std::uint64_t Between(std::uint64_t low, std::uint64_t high);

private:
    std::mt19937_64 engine_;
};

}  // namespace zelmora::exercises

/*
 * Draws radicands as whole numbers and turns them into decimal text only at the end.
 * GenerateExercises brings the options into range, then runs one SeededDraw through the whole
 * loop: pair count, square or not, then the radicand from perfectSquare or otherRadicand. Until
 * withPlaces writes it, a radicand is a scaled integer with a count of decimal places. Adding,
 * dropping or reordering a draw changes the sheet that a seed gives.
 */
#include "exercises/ExerciseGenerator.h"

#include <algorithm>

#include "base/FloatText.h"
#include "exercises/SeededDraw.h"

namespace zelmora::exercises {
namespace {

constexpr int SignificantDigits = 15;
constexpr std::uint64_t DigitLimit = 1'000'000'000'000'000ULL;  // 10^15

// Fits 64 bits up to exponent 19; the callers reach 18 at most, in perfectSquare with eight pairs
// and q = 1.
std::uint64_t powerOfTen(int exponent) {
    std::uint64_t value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

int digitCount(std::uint64_t value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// "12345" with two places -> "123.45"; the integer part keeps at least one digit.
std::string withPlaces(std::uint64_t scaled, int places) {
    std::string text = std::to_string(scaled);
    if (places == 0) return text;
    const auto width = static_cast<std::size_t>(places);
    if (text.size() <= width) text.insert(0, width + 1 - text.size(), '0');
    text.insert(text.size() - width, 1, '.');
    return text;
}

// The root rounded down, built from the highest bit: a bit stays while the square does not exceed
// n. For 10, bit 4 fails (16), 2 stays (4) and 3 stays (9), so the root is 3. Trials stay below
// 2^32, so their squares cannot overflow.
std::uint64_t isqrt(std::uint64_t n) {
    std::uint64_t root = 0;
    for (std::uint64_t bit = 1ULL << 31; bit != 0; bit >>= 1) {
        const std::uint64_t trial = root | bit;
        if (trial * trial <= n) root = trial;
    }
    return root;
}

Exercise makeExercise(std::string digits, bool perfect) {
    Exercise exercise;
    exercise.digits = std::move(digits);
    exercise.perfect = perfect;
    exercise.value = base::ReadDecimal(exercise.digits).value;
    return exercise;
}

Exercise perfectSquare(SeededDraw& draw, int pairs, int radicandPlaces) {
    for (int q = radicandPlaces / 2;; --q) {
        const std::uint64_t low = pairs == 1 && q == 0 ? 1 : powerOfTen(pairs - 1 + q);
        const std::uint64_t high = std::min(isqrt(powerOfTen(2 * (pairs + q)) - 1), isqrt(DigitLimit - 1));
        // Happens for eight pairs with q = 1: low is 10^8, but the 15-digit limit holds high at
        // 31622776. With q = 0, low falls to 10^7 and the loop ends.
        if (low > high && q > 0) continue;
        const std::uint64_t m = draw.Between(low, high);
        return makeExercise(withPlaces(m * m, 2 * q), true);
    }
}

Exercise otherRadicand(SeededDraw& draw, int pairs, int radicandPlaces) {
    const std::uint64_t low = powerOfTen(2 * pairs - 2);
    const std::uint64_t high = std::min(powerOfTen(2 * pairs), DigitLimit) - 1;
    for (;;) {
        const std::uint64_t integer = draw.Between(low, high);
        // Of three places asked for, an integer part of 13 digits leaves two and one of 15 digits
        // leaves none.
        const int places = std::min(radicandPlaces, SignificantDigits - digitCount(integer));
        std::uint64_t scaled = integer;
        if (places > 0) {
            const std::uint64_t fraction = 10 * draw.Below(powerOfTen(places - 1)) + draw.Between(1, 9);
            scaled = integer * powerOfTen(places) + fraction;
        }
        if (!IsPerfectSquare(scaled, places)) return makeExercise(withPlaces(scaled, places), false);
    }
}

bool drawPerfect(SeededDraw& draw, PerfectSquares perfect) {
    // Only Some takes a number from the draw, so None and All go straight on to the radicand.
    switch (perfect) {
        case PerfectSquares::None: return false;
        case PerfectSquares::All: return true;
        case PerfectSquares::Some: return draw.Below(3) == 0;
    }
    return false;
}

}  // namespace

ExerciseOptions Reduced(ExerciseOptions options) {
    options.count = std::clamp(options.count, 1, MaxExercises);
    options.minPairs = std::clamp(options.minPairs, 1, MaxPairs);
    options.maxPairs = std::clamp(options.maxPairs, 1, MaxPairs);
    // Swapping after the clamps keeps both ends in range: 9 and 3 become 8 and 3, then 3 and 8.
    if (options.maxPairs < options.minPairs) std::swap(options.minPairs, options.maxPairs);
    options.radicandPlaces = std::clamp(options.radicandPlaces, 0, MaxRadicandPlaces);
    if (options.rootPlaces) options.rootPlaces = std::clamp(*options.rootPlaces, 0, MaxRootPlaces);
    return options;
}

std::vector<Exercise> GenerateExercises(const ExerciseOptions& requested) {
    const ExerciseOptions options = Reduced(requested);
    SeededDraw draw(options.seed);
    std::vector<Exercise> exercises;
    for (int number = 1; number <= options.count; ++number) {
        const int pairs = static_cast<int>(
            draw.Between(static_cast<std::uint64_t>(options.minPairs), static_cast<std::uint64_t>(options.maxPairs)));
        const bool perfect = drawPerfect(draw, options.perfect);
        Exercise exercise = perfect ? perfectSquare(draw, pairs, options.radicandPlaces)
                                    : otherRadicand(draw, pairs, options.radicandPlaces);
        exercise.number = number;
        exercises.push_back(std::move(exercise));
    }
    return exercises;
}

bool IsPerfectSquare(std::uint64_t scaled, int places) {
    if (places % 2 == 1) return false;  // an odd number of decimals is no square of a decimal
    // Integer arithmetic keeps the test exact: 2.25 comes as 225 with two places, its root is 15,
    // and 15 * 15 gives 225 again.
    const std::uint64_t root = isqrt(scaled);
    return root * root == scaled;
}

std::string RadicandListing(const std::vector<Exercise>& exercises) {
    std::string listing;
    for (const Exercise& exercise : exercises) listing += exercise.digits + "\r\n";
    return listing;
}

}  // namespace zelmora::exercises

/*
 * Draws exercises from a range of options and checks each radicand's digits against those options,
 * using a square test of its own instead of trusting the generator's flag. Further tests hold the
 * generator to being repeatable: the same seed and options give the same listing, and one listing
 * is written out in full. The last test covers options outside their limits.
 */
#include "exercises/ExerciseGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zelmora::exercises {
namespace {

struct Digits {
    std::string integer, fraction;
};

// Without a point the whole text is the integer part and the fraction stays empty, so callers can
// take its size as the number of decimals.
Digits split(const std::string& digits) {
    const auto point = digits.find('.');
    if (point == std::string::npos) return {digits, {}};
    return {digits.substr(0, point), digits.substr(point + 1)};
}

// Exact test on the digits: an even number of decimals and an integer square root of them all.
bool isSquareOfDecimal(const std::string& digits) {
    const Digits d = split(digits);
    // Joining the digits multiplies by a power of ten, which is itself a square only for an even
    // number of decimals: 2.5 would become 25 and wrongly pass.
    if (d.fraction.size() % 2 == 1) return false;
    const unsigned long long scaled = std::stoull(d.integer + d.fraction);
    // The floating point root is only a first estimate. The two loops move it to the largest
    // integer whose square does not exceed the scaled value, so the final comparison is exact:
    // 69748.81 becomes 6974881, which is 2641 squared.
    auto root = static_cast<unsigned long long>(std::sqrt(static_cast<double>(scaled)));
    while (root * root > scaled) --root;
    while ((root + 1) * (root + 1) <= scaled) ++root;
    return root * root == scaled;
}

struct GeneratorRow {
    const char* name;
    ExerciseOptions options;
};

class GeneratorRows : public ::testing::TestWithParam<GeneratorRow> {};

ExerciseOptions options(int count, int minPairs, int maxPairs, int places, PerfectSquares perfect, std::uint64_t seed) {
    ExerciseOptions o;
    o.count = count;
    o.minPairs = minPairs;
    o.maxPairs = maxPairs;
    o.radicandPlaces = places;
    o.perfect = perfect;
    o.seed = seed;
    return o;
}

TEST_P(GeneratorRows, RadicandsKeepToTheOptions) {
    const ExerciseOptions& o = GetParam().options;
    const std::vector<Exercise> exercises = GenerateExercises(o);
    ASSERT_EQ(exercises.size(), static_cast<std::size_t>(o.count));
    int perfectCount = 0;
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const Exercise& e = exercises[i];
        SCOPED_TRACE(e.digits);
        EXPECT_EQ(e.number, static_cast<int>(i) + 1);
        const Digits d = split(e.digits);
        const auto integerDigits = static_cast<int>(d.integer.size());
        EXPECT_NE(d.integer.front(), '0');
        // The leading pair may hold a single digit, so n pairs mean 2n - 1 or 2n digits: a range
        // of 2 to 5 pairs allows 3 to 10.
        EXPECT_GE(integerDigits, 2 * o.minPairs - 1);
        EXPECT_LE(integerDigits, 2 * o.maxPairs);
        EXPECT_LE(static_cast<int>(d.fraction.size()), o.radicandPlaces);
        // A double keeps any 15 significant digits, so the value can stand for the text. With
        // eight pairs at least, the integer part already takes all 15 and no decimals fit.
        EXPECT_LE(d.integer.size() + d.fraction.size(), 15u);
        EXPECT_EQ(e.perfect, isSquareOfDecimal(e.digits));
        // A last zero would make the radicand look as if it had more decimals than it needs;
        // perfect squares are exempt from this check.
        if (!e.perfect && !d.fraction.empty()) {
            EXPECT_NE(d.fraction.back(), '0');
        }
        EXPECT_DOUBLE_EQ(e.value, std::stod(e.digits));
        perfectCount += e.perfect ? 1 : 0;
    }
    if (o.perfect == PerfectSquares::None) {
        EXPECT_EQ(perfectCount, 0);
    } else if (o.perfect == PerfectSquares::All) {
        EXPECT_EQ(perfectCount, o.count);
    } else {
        // A mixed set must hold both kinds, which a given count and fixed seed settle the same way
        // on each run.
        EXPECT_GT(perfectCount, 0);
        EXPECT_LT(perfectCount, o.count);
    }
}

// The one-pair rows are the tight ones. Only nine integers from 1 to 99 are squares, so 60 perfect
// squares must repeat some, while the row without squares must keep those nine out.
INSTANTIATE_TEST_SUITE_P(Options, GeneratorRows,
                         ::testing::ValuesIn(std::vector<GeneratorRow>{
                             {"OnePairIntegers", options(60, 1, 1, 0, PerfectSquares::None, 1)},
                             {"OnePairPerfectSquares", options(60, 1, 1, 0, PerfectSquares::All, 2)},
                             {"PairRangeWithDecimals", options(60, 2, 5, 3, PerfectSquares::None, 3)},
                             {"SomeSquaresWithTwoPlaces", options(60, 1, 4, 2, PerfectSquares::Some, 4)},
                             {"SquaresWithOddPlaces", options(60, 2, 3, 3, PerfectSquares::All, 5)},
                             {"EightPairsKeepFifteenDigits", options(60, 8, 8, 3, PerfectSquares::Some, 6)},
                             {"EightPairSquaresWithDecimals", options(60, 7, 8, 2, PerfectSquares::All, 7)},
                         }),
                         [](const ::testing::TestParamInfo<GeneratorRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(ExerciseGenerator, SameSeedAndOptionsGiveByteIdenticalRadicands) {
    const ExerciseOptions o = options(40, 1, 6, 3, PerfectSquares::Some, 987654321);
    EXPECT_EQ(RadicandListing(GenerateExercises(o)), RadicandListing(GenerateExercises(o)));
    ExerciseOptions other = o;
    other.seed = 987654322;
    EXPECT_NE(RadicandListing(GenerateExercises(o)), RadicandListing(GenerateExercises(other)));
}

// The mapping from seed to radicands is part of the sheets a teacher hands out: a sheet made
// today must be made again, digit for digit, by any later build on any machine.
TEST(ExerciseGenerator, MappingFromSeedToRadicandsStaysFixed) {
    const ExerciseOptions o = options(6, 1, 3, 2, PerfectSquares::Some, 2026);
    // Of these six only the first is a perfect square, 264.1 squared. A change in the order or
    // number of random draws can alter this text even when every radicand still fits the options.
    EXPECT_EQ(RadicandListing(GenerateExercises(o)), "69748.81\r\n102361.41\r\n99.38\r\n16.37\r\n52.88\r\n8724.07\r\n");
}

TEST(ExerciseGenerator, OptionsOutOfRangeAreReduced) {
    // The pair limits are also the wrong way round: 12 and 0 must come back in order as 1 and
    // MaxPairs, not merely clipped one by one.
    ExerciseOptions o = options(500, 12, 0, 9, PerfectSquares::None, 1);
    o.rootPlaces = MaxRootPlaces + 1;
    const ExerciseOptions r = Reduced(o);
    EXPECT_EQ(r.count, MaxExercises);
    EXPECT_EQ(r.minPairs, 1);
    EXPECT_EQ(r.maxPairs, MaxPairs);
    EXPECT_EQ(r.radicandPlaces, MaxRadicandPlaces);
    EXPECT_EQ(r.rootPlaces, MaxRootPlaces);
    // Called without Reduced, to show that the generator applies the limits itself: a count of 0
    // gives one exercise.
    EXPECT_EQ(GenerateExercises(options(0, 1, 1, 0, PerfectSquares::None, 1)).size(), 1u);
}

}  // namespace
}  // namespace zelmora::exercises

// The radicand places a sheet can show: the limit by the root's places and by the 15
// significant digits, and the generator keeping every place within it.
#include <gtest/gtest.h>

#include "exercises/RadicandPlaces.h"
#include "support/EngineFixture.h"

namespace zelmora::exercises {
namespace {

// `most` is the number of places still allowed and `by` the rule that lowered it, or Nothing when
// neither rule takes it below 3.
struct LimitRow {
    const char* name;
    int maxPairs;
    int formatPlaces;
    int most;
    PlacesLimitedBy by;
};

class RadicandPlacesLimitTest : public ::testing::TestWithParam<LimitRow> {};

TEST_P(RadicandPlacesLimitTest, IsTheTighterOfFormatAndDigits) {
    const LimitRow row = GetParam();
    const RadicandPlacesLimit limit = MostRadicandPlaces(row.maxPairs, row.formatPlaces);
    EXPECT_EQ(limit.most, row.most);
    EXPECT_EQ(limit.by, row.by);
}

// Two digits per pair come off the 15: six pairs leave 3 places, seven leave 1, and eight would
// leave -1, which is held at 0. Two pairs would leave 11, yet the result stops at 3. With eight
// pairs and one format place, the digits are the tighter bound and are named as the reason.
INSTANTIATE_TEST_SUITE_P(Rows, RadicandPlacesLimitTest,
                         ::testing::ValuesIn(std::vector<LimitRow>{
                             {"SmallRadicandsWideFormat", 2, 7, 3, PlacesLimitedBy::Nothing},
                             {"FormatOfTwo", 2, 2, 2, PlacesLimitedBy::RootPlaces},
                             {"FormatOfOne", 6, 1, 1, PlacesLimitedBy::RootPlaces},
                             {"SixPairsLeaveThree", 6, 3, 3, PlacesLimitedBy::Nothing},
                             {"SevenPairsLeaveOne", 7, 3, 1, PlacesLimitedBy::SignificantDigits},
                             {"EightPairsLeaveNone", 8, 7, 0, PlacesLimitedBy::SignificantDigits},
                             {"EightPairsAndOnePlace", 8, 1, 0, PlacesLimitedBy::SignificantDigits},
                         }),
                         [](const ::testing::TestParamInfo<LimitRow>& info) { return std::string(info.param.name); });

class RadicandPlacesTest : public engine::test::EngineFixture {};

// Whatever the limit allows, every radicand drawn has exactly that many decimals.
TEST_F(RadicandPlacesTest, EveryPlaceWithinTheLimitIsDrawn) {
    for (int pairs = 1; pairs <= MaxPairs; ++pairs) {
        for (int places = 0; places <= MostRadicandPlaces(pairs, MaxRootPlaces).most; ++places) {
            ExerciseOptions options;
            options.count = 20;
            options.minPairs = 1;
            options.maxPairs = pairs;
            options.radicandPlaces = places;
            // This has to match the format places passed to MostRadicandPlaces in the loop head;
            // otherwise RadicandPlacesProblem would measure the same places against another limit.
            options.rootPlaces = MaxRootPlaces;
            options.seed = 7;
            ASSERT_EQ(RadicandPlacesProblem(options), "");
            for (const Exercise& exercise : GenerateExercises(options)) {
                const auto point = exercise.digits.find('.');
                // For "12.340" this is 6 - 2 - 1 = 3. The characters are counted, so a final zero
                // counts as a decimal, and a radicand without a point has none.
                const std::size_t decimals = point == std::string::npos ? 0 : exercise.digits.size() - point - 1;
                EXPECT_EQ(decimals, static_cast<std::size_t>(places)) << exercise.digits << " of " << pairs;
            }
        }
    }
}

// The same options object is changed step by step. First the 2 places of the format are the limit;
// then rootPlaces of 3 overrides the format and the 3 places fit. Seven pairs use 14 of the 15
// digits, so 1 place is left, and the note at the end still describes that last state.
TEST_F(RadicandPlacesTest, PlacesBeyondTheLimitAreRefusedWithTheLimit) {
    UseFormat(",2N.10");
    ExerciseOptions options;
    options.maxPairs = 2;
    options.radicandPlaces = 3;
    EXPECT_EQ(RadicandPlacesProblem(options),
              "Radicand places: 3 asked, at most 2, the places of the root's number format, to which the worksheet "
              "rounds the radicand. Ask for fewer radicand places or more root places.");
    options.rootPlaces = 3;
    EXPECT_EQ(RadicandPlacesProblem(options), "");
    options.maxPairs = 7;
    EXPECT_EQ(RadicandPlacesProblem(options),
              "Radicand places: 3 asked, at most 1 with 7 digit pairs, as a radicand keeps to 15 significant digits. "
              "Ask for fewer places or fewer pairs.");
    EXPECT_EQ(RadicandPlacesNote(MostRadicandPlaces(options)), "at most 1 (15 significant digits)");
}

}  // namespace
}  // namespace zelmora::exercises

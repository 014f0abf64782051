/*
 * Reads the count on the first line of a list through three functions that accept different
 * ranges, and looks up single lines by index. Each table row holds one list and the three answers
 * expected for it, where an empty optional means that the count is unusable.
 */
#include <gtest/gtest.h>

#include "ads/Indexes.h"

namespace zelmora::ads {
namespace {

struct CountRow {
    const char* name;
    Lines lines;
    std::optional<int> online;
    std::optional<int> offline;
    std::optional<long long> update;
};

class Count : public ::testing::TestWithParam<CountRow> {};

TEST_P(Count, IsUsableOnlyInsideItsRange) {
    EXPECT_EQ(OnlinePageCount(GetParam().lines), GetParam().online);
    EXPECT_EQ(OfflinePageCount(GetParam().lines), GetParam().offline);
    EXPECT_EQ(UpdateListCount(GetParam().lines), GetParam().update);
}

// Zero expects a real 0 offline, which is not the same as the empty answer beside it. Eleven and
// TwentyOne lie one past the offline and online ranges. Three is refused for updates because those
// lists come in pairs, so their count has to be even. Huge does not fit the integer type and must
// give no value rather than a wrapped one.
INSTANTIATE_TEST_SUITE_P(Indexes, Count,
                         ::testing::ValuesIn(std::vector<CountRow>{
                             {"NoLines", {}, {}, {}, {}},
                             {"Zero", {"0"}, {}, 0, {}},
                             {"One", {"1", "x"}, 1, 1, {}},
                             {"Two", {"2"}, 2, 2, 2},
                             {"Three", {"3"}, 3, 3, {}},
                             {"Ten", {"10"}, 10, 10, 10},
                             {"Eleven", {"11"}, 11, {}, {}},
                             {"Twenty", {"20"}, 20, {}, 20},
                             {"TwentyOne", {"21"}, {}, {}, {}},
                             {"Negative", {"-2"}, {}, {}, {}},
                             {"Word", {"three"}, {}, {}, {}},
                             {"Blank", {" 3"}, {}, {}, {}},
                             {"TrailingText", {"3x"}, {}, {}, {}},
                             {"Plus", {"+3"}, {}, {}, {}},
                             {"Huge", {"99999999999999999999999"}, {}, {}, {}},
                             {"EmptyFirstLine", {"", "3"}, {}, {}, {}},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Indexes, LineOrEmptyStaysInsideTheList) {
    const Lines lines{"2", "a", "b"};
    // Index 2 is the last of three lines and 3 is one past the end; -1 must not turn into a huge
    // unsigned index.
    EXPECT_EQ(LineOrEmpty(lines, 2), "b");
    EXPECT_EQ(LineOrEmpty(lines, 3), "");
    EXPECT_EQ(LineOrEmpty(lines, -1), "");
}

}  // namespace
}  // namespace zelmora::ads

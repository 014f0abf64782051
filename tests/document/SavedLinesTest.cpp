// The list knows at every step whether it differs from its saved copy: changing a line and
// changing it back, growing past the saved copy, replacing the whole list and saving.
#include "document/SavedLines.h"

#include <gtest/gtest.h>

namespace zelmora::document {
namespace {

TEST(SavedLines, DiffersExactlyWhileSomeLineOrTheLengthDiffers) {
    SavedLines list;
    list.Assign({"1", "1", "4"});
    EXPECT_TRUE(list.DiffersFromSaved()) << "nothing saved yet";
    list.MarkSaved();
    EXPECT_FALSE(list.DiffersFromSaved());

    list.Set(2, "9");
    list.Set(1, "x");
    EXPECT_TRUE(list.DiffersFromSaved());
    list.Set(2, "4");
    EXPECT_TRUE(list.DiffersFromSaved()) << "line 1 still differs";
    list.Set(1, "1");
    EXPECT_FALSE(list.DiffersFromSaved()) << "every line back as saved";

    list.Append("2");
    list.Append("");
    EXPECT_TRUE(list.DiffersFromSaved()) << "longer than saved";
    list.MarkSaved();
    EXPECT_FALSE(list.DiffersFromSaved());

    list.Assign({"1", "1", "4", "2", "7"});
    EXPECT_TRUE(list.DiffersFromSaved());
    list.Assign({"1", "1", "4", "2", ""});
    EXPECT_FALSE(list.DiffersFromSaved()) << "the same lines again";
    list.Assign({"1"});
    EXPECT_TRUE(list.DiffersFromSaved()) << "shorter than saved";
    list.Append("1");
    list.Append("4");
    list.Append("2");
    list.Append("");
    EXPECT_FALSE(list.DiffersFromSaved()) << "grown back to the saved lines";
    EXPECT_EQ(list.Lines(), (base::Lines{"1", "1", "4", "2", ""}));
}

}  // namespace
}  // namespace zelmora::document

// Lines compared with a text without joining them, and files read up to a limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/TextLines.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::base {
namespace {

// No expected answer is stored: the test works it out from the two values.
struct JoinedRow {
    const char* name;
    Lines lines;
    std::string text;
};

class JoinedLinesEqualTest : public ::testing::TestWithParam<JoinedRow> {};

// JoinLines is the yardstick: the comparison made without joining must give the same answer,
// whether that is true or false.
TEST_P(JoinedLinesEqualTest, AgreesWithJoiningTheLines) {
    EXPECT_EQ(JoinedLinesEqual(GetParam().lines, GetParam().text), JoinLines(GetParam().lines) == GetParam().text);
}

// With CR LF after each line, the last included, {"1", "1", ""} joins to "1\r\n1\r\n\r\n".
// LineBreakInsideALine joins to the same bytes from two lines instead of three, so it must count
// as equal: bytes decide, not the number of lines.
INSTANTIATE_TEST_SUITE_P(Rows, JoinedLinesEqualTest,
                         ::testing::Values(JoinedRow{"Equal", {"1", "1", ""}, "1\r\n1\r\n\r\n"},
                                           JoinedRow{"NoLinesNoText", {}, ""},
                                           JoinedRow{"TextLonger", {"1", "1"}, "1\r\n1\r\n\r\n"},
                                           JoinedRow{"LinesLonger", {"1", "1", "", ""}, "1\r\n1\r\n\r\n"},
                                           JoinedRow{"LineBreakInsideALine", {"1\r\n1", ""}, "1\r\n1\r\n\r\n"},
                                           JoinedRow{"LastBreakMissing", {"1", "1", ""}, "1\r\n1\r\n"},
                                           JoinedRow{"OtherByte", {"1", "2", ""}, "1\r\n1\r\n\r\n"},
                                           JoinedRow{"LfOnly", {"1", "1", ""}, "1\n1\n\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

class ReadFileBytesUpToTest : public support::ScratchFolderTest {};

// The limit is inclusive: ten bytes pass a limit of 10, while a limit of 9 gives no bytes at all
// rather than the first nine.
TEST_F(ReadFileBytesUpToTest, GivesAFileUpToTheLimitAndNothingOfALargerOne) {
    support::WriteBytes(PathOf("ten"), "0123456789");
    const LimitedRead whole = ReadFileBytesUpTo(PathOf("ten"), 10);
    EXPECT_EQ(whole.bytes, "0123456789");
    EXPECT_FALSE(whole.tooLarge);
    const LimitedRead larger = ReadFileBytesUpTo(PathOf("ten"), 9);
    EXPECT_FALSE(larger.bytes);
    EXPECT_TRUE(larger.tooLarge);
}

TEST_F(ReadFileBytesUpToTest, AMissingFileOrAFolderIsNotRead) {
    // Both failures leave bytes empty, so tooLarge is what tells an unreadable path from a file
    // past the limit.
    for (const std::string& path : {PathOf("missing"), Folder().string()}) {
        const LimitedRead read = ReadFileBytesUpTo(path, 100);
        EXPECT_FALSE(read.bytes) << path;
        EXPECT_FALSE(read.tooLarge) << path;
    }
}

// A sparse file: a settings file of that size is no settings file, and nothing of it is read.
TEST_F(ReadFileBytesUpToTest, ALinesFilePastItsLimitReadsAsUnreadable) {
    support::WriteBytes(PathOf("CONFIG.INI"), ",2N.10\r\n");
    EXPECT_EQ(ReadLinesFile(PathOf("CONFIG.INI")), (Lines{",2N.10"}));
    // Growing the file fills it with zero bytes; at exactly the limit it is still read.
    std::filesystem::resize_file(PathOf("CONFIG.INI"), LargestLinesFileBytes);
    EXPECT_TRUE(ReadLinesFile(PathOf("CONFIG.INI")));
    // The shift is done in uintmax_t because 2 << 30, or 2,147,483,648, does not fit a 32-bit int.
    std::filesystem::resize_file(PathOf("CONFIG.INI"), std::uintmax_t{2} << 30);
    EXPECT_FALSE(ReadLinesFile(PathOf("CONFIG.INI")));
}

}  // namespace
}  // namespace zelmora::base

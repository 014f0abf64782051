/*
 * Checks that a calculation's block comes out as CR LF lines, with its head, a blank line, the
 * worksheet and a closing separator. The expected text is built a second way, by splitting the
 * joined pieces into lines and joining them again, so mixed line breaks in the input must end up
 * the same on both paths. One last test fixes the exact bytes, which do not depend on that helper.
 */
#include "document/CalculationBlock.h"

#include <gtest/gtest.h>

#include "base/TextLines.h"

namespace zelmora::document {
namespace {

// The block is its head, worksheet and separator as lines, each followed by CR LF, whatever
// line breaks the pieces came with.
std::string blockFromLines(std::string_view number, std::string_view title, std::string_view worksheet) {
    base::Lines lines = base::SplitLines(BlockHeaderPattern(number) + " " + std::string(title) + "\r\n\r\n" +
                                         std::string(worksheet) + "\r\n");
    lines.emplace_back();
    lines.push_back(BlockSeparator);
    return base::JoinLines(lines);
}

struct BlockRow {
    const char* name;
    const char* number;
    const char* title;
    const char* worksheet;
};

std::ostream& operator<<(std::ostream& os, const BlockRow& row) { return os << row.name; }

class CalculationBlockLines : public ::testing::TestWithParam<BlockRow> {};

TEST_P(CalculationBlockLines, EveryLineEndsWithCrLf) {
    const BlockRow& row = GetParam();
    EXPECT_EQ(CalculationBlockText(row.number, row.title, row.worksheet),
              blockFromLines(row.number, row.title, row.worksheet));
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, CalculationBlockLines,
    ::testing::Values(BlockRow{"Worksheet", "12", "Extraction of square root", " 04 | 2\r\n- 4\r\n"},
                      BlockRow{"NoFinalLineBreak", "1", "Extraction", "The radicand can not be negative."},
                      BlockRow{"FinalBlankLine", "3", "Extraction", "a\r\n\r\n"},
                      BlockRow{"LoneCrAndLf", "2", "Ex\rtraction", "a\nb\rc\r\r\nd\r"},
                      BlockRow{"EmptyPieces", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalculationBlock, LaidOutAsTheWindowShowsIt) {
    // The worksheet's own line break, the one added after it and the blank line leave two empty
    // lines between w and the 41 signs.
    EXPECT_EQ(CalculationBlockText("7", "Title", "w\r\n"),
              "N\xBA[7] Title\r\n\r\nw\r\n\r\n\r\n" + std::string(41, '=') + "\r\n");
}

}  // namespace
}  // namespace zelmora::document

/*
 * Checks the drawing of a worked square root as character cells plus line segments. Fixture text
 * goes through DrawnGridAt to become a GridDrawing, and EmptyFrame cuts that down to what is on
 * the sheet before any working. SchoolFrame must build the same frame straight from the radicand,
 * so both routes are held to one result, cell by cell and segment by segment. Cells and segments
 * share one scale: the cell at row r and column c covers y from r to r + 1 and x from c to c + 1,
 * so whole numbers are cell edges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "base/TextLines.h"
#include "engine/GridDrawing.h"
#include "engine/SchoolExtraction.h"
#include "engine/SchoolLayouts.h"
#include "support/Bytes.h"

namespace zelmora::engine::test {
namespace {

base::Lines fixtureLines(const std::string& name) {
    return base::SplitLines(support::BytesOf(std::string(ZELMORA_ENGINE_DATA) + "/school/" + name));
}

// The grid ends at the first empty line, so that line's index is the number of grid lines. With no
// empty line std::find returns end() and all the lines count.
std::size_t gridLineCount(const base::Lines& lines) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), std::string()) - lines.begin());
}

// The pointers refer into drawing.cells, so the drawing must outlive them and stay unchanged.
// Cells keep the order they have in the drawing, which the front() and [1] checks below depend on.
std::vector<const GridCell*> cellsOfRow(const GridDrawing& drawing, int row) {
    std::vector<const GridCell*> cells;
    for (const GridCell& cell : drawing.cells)
        if (cell.row == row) cells.push_back(&cell);
    return cells;
}

std::size_t strokes(const GridDrawing& drawing, GridStroke stroke) {
    return static_cast<std::size_t>(std::count_if(drawing.segments.begin(), drawing.segments.end(),
                                                  [stroke](const GridSegment& s) { return s.stroke == stroke; }));
}

// Stroke counts expected from one fixture. 5836,369 at two places is grouped 58|36,36|90 in the
// box, which gives two group marks and one decimal mark.
struct DrawnFixture {
    const char* name;
    const char* file;
    std::size_t groupMarks;
    std::size_t decimalMarks;  // commas
    std::size_t decimalPoints;
    std::size_t bars;  // the box's one; the division's one per pair
};

// The division's pairs are parted by their bars, so it draws no mark between them.
const std::vector<DrawnFixture> DrawnFixtures = {
    {"Box39601", "box_39601_at_2.txt", 2, 0, 0, 1},
    {"Box2", "box_2_at_2.txt", 1, 1, 0, 1},
    {"BoxBelowOne", "box_0_0625_at_2.txt", 1, 1, 0, 1},
    {"BoxTypedDecimals", "box_5836_369_at_2.txt", 2, 1, 0, 1},
    {"BoxPointFormat", "box_39601_point_format.txt", 2, 0, 0, 1},
    {"BoxPointFormatDecimals", "box_2_point_format.txt", 1, 0, 1, 1},
    {"BoxPointFormatTypedDecimals", "box_5836_369_at_3_point_format.txt", 3, 0, 1, 1},
    {"BoxZero", "box_0_at_2.txt", 0, 0, 0, 1},
    {"Division39601", "division_39601_at_2.txt", 0, 0, 0, 3},
    {"Division2", "division_2_at_2.txt", 0, 2, 0, 3},
    {"DivisionBelowOne", "division_0_0625_at_2.txt", 0, 2, 0, 3},
    {"DivisionPointFormat", "division_2_at_3_point_format.txt", 0, 0, 2, 4},
};

class DrawnGrids : public ::testing::TestWithParam<DrawnFixture> {};

TEST_P(DrawnGrids, TheWrittenGridIsRecognisedWithItsMarks) {
    const base::Lines lines = fixtureLines(GetParam().file);
    std::size_t count = 0;
    const std::optional<GridDrawing> drawing = DrawnGridAt(lines, 0, count);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(count, gridLineCount(lines));
    EXPECT_EQ(drawing->rows, static_cast<int>(count));
    EXPECT_EQ(strokes(*drawing, GridStroke::GroupMark), GetParam().groupMarks);
    EXPECT_EQ(strokes(*drawing, GridStroke::DecimalMark), GetParam().decimalMarks);
    EXPECT_EQ(strokes(*drawing, GridStroke::DecimalPoint), GetParam().decimalPoints);
    EXPECT_EQ(strokes(*drawing, GridStroke::Bar), GetParam().bars);
    for (const GridCell& cell : drawing->cells) {
        // These characters are the text form of strokes; one found in a cell was left as a
        // character instead of becoming a segment.
        EXPECT_EQ(std::string("_|\\/").find(cell.c), std::string::npos) << "typed stroke '" << cell.c << "'";
        EXPECT_LT(cell.column, drawing->columns);
    }
}

// One altered character at the end of the last grid line is enough for the whole block to be
// refused.
TEST_P(DrawnGrids, ALineChangedIsNoGrid) {
    base::Lines lines = fixtureLines(GetParam().file);
    std::string& last = lines[gridLineCount(lines) - 1];
    // The replacement always differs from what was there: a final 0 becomes 9, a final 9 becomes
    // 8. back() needs a non-empty line, which holds because the grid stops before the first empty
    // one.
    last.back() = last.back() == '9' ? '8' : '9';
    std::size_t count = 0;
    EXPECT_FALSE(DrawnGridAt(lines, 0, count));
}

// The name field becomes the test's suffix, so it must be unique in the table and made of letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(SchoolFixtures, DrawnGrids, ::testing::ValuesIn(DrawnFixtures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawnBox, DigitsStandInAdjacentCellsByPlaceValue) {
    // \/3.96.01 | 199: the separators vanish, so 3 9 6 0 1 fill cells 2 to 6.
    std::size_t count = 0;
    const GridDrawing box = *DrawnGridAt(fixtureLines("box_39601_at_2.txt"), 0, count);
    std::string radicand;
    // The root 199 stands further right on the same row; the column range keeps its digits out.
    for (const GridCell* cell : cellsOfRow(box, 1))
        if (cell->column >= 2 && cell->column <= 6) radicand += cell->c;
    EXPECT_EQ(radicand, "39601");
    const std::vector<const GridCell*> last = cellsOfRow(box, box.rows - 1);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last.front()->c, '0');
    EXPECT_EQ(last.front()->column, 6);  // under the radicand's last digit
    // "   -35 01": the minus sign of the separator column moves into the cell before the 3.
    const std::vector<const GridCell*> product = cellsOfRow(box, 6);
    ASSERT_FALSE(product.empty());
    EXPECT_EQ(product.front()->c, '-');
    EXPECT_EQ(product.front()->column, 2);
    // The last product is 389 x 9 = 3501; its four digits end in column 6, so the 3 falls in
    // column 3.
    EXPECT_EQ(product[1]->column, 3);
}

TEST(DrawnBox, BarBoxAndMarksLieOnCellEdges) {
    std::size_t count = 0;
    const GridDrawing box = *DrawnGridAt(fixtureLines("box_39601_at_2.txt"), 0, count);
    // Segments are collected in drawing order, and the indexes below rely on it: marks run left to
    // right, and the box line that goes down to the last row comes before the one under the root.
    std::vector<GridSegment> marks, boxLines, bars;
    for (const GridSegment& s : box.segments) {
        if (s.stroke == GridStroke::GroupMark) marks.push_back(s);
        if (s.stroke == GridStroke::Box) boxLines.push_back(s);
        if (s.stroke == GridStroke::Bar) bars.push_back(s);
    }
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_DOUBLE_EQ(marks[0].x1, 3);  // between the 3 and the 9
    EXPECT_DOUBLE_EQ(marks[1].x1, 5);  // between the 6 and the 0
    EXPECT_DOUBLE_EQ(marks[0].y2, 2);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_DOUBLE_EQ(bars[0].x1, 2);
    EXPECT_DOUBLE_EQ(bars[0].y1, 1);
    // The last digit's cell ends at 7; the bar runs one cell further, to 8, where the box begins.
    EXPECT_DOUBLE_EQ(bars[0].x2, 8);
    ASSERT_EQ(boxLines.size(), 2u);
    EXPECT_DOUBLE_EQ(boxLines[0].x1, 8);  // the box meets the bar's end
    EXPECT_DOUBLE_EQ(boxLines[0].y2, box.rows);
    EXPECT_DOUBLE_EQ(boxLines[1].y1, 2);  // under the root
}

TEST(DrawnBox, UnderADecimalPointTheDotSitsOnTheBaselineAndPairMarksHangFromTheBar) {
    // \/2.00 00 | 1.41: the 2 in cell 2, the decimals in cells 3 to 6.
    std::size_t count = 0;
    const GridDrawing box = *DrawnGridAt(fixtureLines("box_2_point_format.txt"), 0, count);
    std::vector<GridSegment> points, marks;
    for (const GridSegment& s : box.segments) {
        if (s.stroke == GridStroke::DecimalPoint) points.push_back(s);
        if (s.stroke == GridStroke::GroupMark) marks.push_back(s);
    }
    EXPECT_EQ(strokes(box, GridStroke::DecimalMark), 0u) << "no comma under a decimal point";
    ASSERT_EQ(points.size(), 1u);
    EXPECT_DOUBLE_EQ(points[0].x1, 3);  // between the 2 and the first 0
    // The dot is a segment of no length: both ends share x and y.
    EXPECT_DOUBLE_EQ(points[0].x2, 3);
    EXPECT_DOUBLE_EQ(points[0].y1, points[0].y2);
    EXPECT_GT(points[0].y1, 1.5) << "in the lower half of the radicand's row";
    EXPECT_LT(points[0].y1, 2);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_DOUBLE_EQ(marks[0].x1, 5);  // between the two pairs of decimals
    EXPECT_DOUBLE_EQ(marks[0].y1, 1);  // from the bar down, clear of the baseline
    // A mark that ends by 1.5 stays clear of the dot, which lies below 1.5.
    EXPECT_LE(marks[0].y2, 1.5);
}

TEST(DrawnDivision, HasOneBarOverEachPair) {
    // 3 96 01 fills cells 6 to 10 of the radicand's row 2.
    std::size_t count = 0;
    const GridDrawing division = *DrawnGridAt(fixtureLines("division_39601_at_2.txt"), 0, count);
    std::vector<GridSegment> bars;
    for (const GridSegment& s : division.segments)
        if (s.stroke == GridStroke::Bar) bars.push_back(s);
    ASSERT_EQ(bars.size(), 3u);
    const double pairEdges[][2] = {{6, 7}, {7, 9}, {9, 11}};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_DOUBLE_EQ(bars[i].y1, 2);
        EXPECT_DOUBLE_EQ(bars[i].y2, 2);
        // Each bar starts less than half a cell inside its left edge and ends less than half a
        // cell before its right edge, so neighbours keep a gap: the second ends before 9 and the
        // third starts after it.
        EXPECT_GT(bars[i].x1, pairEdges[i][0]) << "bar " << i << " stays inside its pair";
        EXPECT_LT(bars[i].x1, pairEdges[i][0] + 0.5);
        EXPECT_LT(bars[i].x2, pairEdges[i][1]);
        EXPECT_GT(bars[i].x2, pairEdges[i][1] - 0.5);
    }
}

// The root 199 has three digits, and each gives one product to subtract, hence three rules.
TEST(DrawnDivision, EveryProductGetsItsRule) {
    std::size_t count = 0;
    const base::Lines lines = fixtureLines("division_39601_at_2.txt");
    const GridDrawing division = *DrawnGridAt(lines, 0, count);
    EXPECT_EQ(strokes(division, GridStroke::Rule), 3u);
    for (const GridSegment& s : division.segments) {
        if (s.stroke != GridStroke::Rule) continue;
        // The cast drops any fraction of y1 and so yields the row the rule runs through. What the
        // text has on that row must have become the segment, not characters.
        EXPECT_TRUE(cellsOfRow(division, static_cast<int>(s.y1)).empty()) << "rule row " << s.y1 << " keeps a cell";
        EXPECT_LT(s.x1, s.x2);
    }
}

TEST(DrawnGrid, OtherLinesAreNoGrid) {
    std::size_t count = 0;
    EXPECT_FALSE(DrawnGridAt({"  ____", "\\/12 | x", "", ""}, 0, count));
    EXPECT_FALSE(DrawnGridAt({"Root", "", "1 | 2"}, 0, count));
    // The start index 3 lies beyond an empty block; the answer must be no grid, not an access out
    // of range.
    EXPECT_FALSE(DrawnGridAt({}, 3, count));
}

// The empty frame a pupil's sheet draws, against the key's grid of the same radicand.
struct FrameRow {
    const char* name;
    const char* file;  // the key's grid as the worksheet writes it
    WorksheetLayout layout;
    DecimalDigits radicand;
    // Decimal places of the root. Typed decimals are filled up to two digits per place: 369 at two
    // places becomes 3690, 5 at one place becomes 50.
    int places;
    GridSymbols symbols;
    int radicandRow;
    int firstColumn;                       // of the radicand's first digit
    // Without separators. 39601 at two places gains no zeros, whereas 2 at three places becomes
    // 2000000.
    const char* digits;                    // the radicand's digits as the frame's cells hold them
    std::size_t groupMarks, decimalMarks;  // decimalMarks: commas
};

// The rows vary the first group, since pairs are counted leftwards from the decimal mark: 39601
// and 40401 open with one digit, 1764 with two. Below one the 0 is a group of its own, so 0,0625
// is held as 00625.
const std::vector<FrameRow> FrameRows = {
    {"Box39601", "box_39601_at_2.txt", WorksheetLayout::Box, {"39601", ""}, 2, {',', '.'}, 1, 2, "39601", 2, 0},
    {"BoxTypedDecimals",
     "box_5836_369_at_2.txt",
     WorksheetLayout::Box,
     {"5836", "369"},
     2,
     {',', '.'},
     1,
     2,
     "58363690",
     2,
     1},
    {"BoxBelowOne", "box_0_0625_at_2.txt", WorksheetLayout::Box, {"0", "0625"}, 2, {',', '.'}, 1, 2, "00625", 1, 1},
    {"BoxOneDigitDecimal", "box_0_5_at_1.txt", WorksheetLayout::Box, {"0", "5"}, 1, {',', '.'}, 1, 2, "050", 0, 1},
    {"BoxOneDigitFirstGroup",
     "box_40401_at_2.txt",
     WorksheetLayout::Box,
     {"40401", ""},
     2,
     {',', '.'},
     1,
     2,
     "40401",
     2,
     0},
    {"BoxTwoDigitFirstGroup",
     "box_1764_at_2.txt",
     WorksheetLayout::Box,
     {"1764", ""},
     2,
     {',', '.'},
     1,
     2,
     "1764",
     1,
     0},
    {"Division39601",
     "division_39601_at_2.txt",
     WorksheetLayout::Division,
     {"39601", ""},
     2,
     {',', '.'},
     2,
     6,
     "39601",
     0,
     0},
    {"DivisionTypedDecimals",
     "division_5836_369_at_2.txt",
     WorksheetLayout::Division,
     {"5836", "369"},
     2,
     {',', '.'},
     2,
     8,
     "58363690",
     0,
     1},
    {"DivisionBelowOne",
     "division_0_0625_at_2.txt",
     WorksheetLayout::Division,
     {"0", "0625"},
     2,
     {',', '.'},
     2,
     5,
     "00625",
     0,
     1},
    {"DivisionPointFormat",
     "division_2_at_3_point_format.txt",
     WorksheetLayout::Division,
     {"2", ""},
     3,
     {'.', ','},
     2,
     7,
     "2000000",
     0,
     0},
};

std::ostream& operator<<(std::ostream& os, const FrameRow& row) { return os << row.name; }

bool sameCell(const GridCell& a, const GridCell& b) { return a.row == b.row && a.column == b.column && a.c == b.c; }

// Compares the doubles exactly and end by end, so a segment with its ends swapped counts as
// different. Both routes to a frame must therefore arrive at identical values, not merely close
// ones.
bool sameSegment(const GridSegment& a, const GridSegment& b) {
    return a.stroke == b.stroke && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

class EmptyFrames : public ::testing::TestWithParam<FrameRow> {
protected:
    // ASSERT_TRUE works only in functions returning void, so EXPECT_TRUE records the failure here
    // and value_or hands back an empty drawing; the test then goes on without reading an empty
    // optional.
    GridDrawing key() const {
        std::size_t count = 0;
        const std::optional<GridDrawing> drawing = DrawnGridAt(fixtureLines(GetParam().file), 0, count);
        EXPECT_TRUE(drawing);
        return drawing.value_or(GridDrawing{});
    }
};

TEST_P(EmptyFrames, HoldTheRadicandWhereTheKeyWritesIt) {
    const FrameRow& row = GetParam();
    const GridDrawing frame = EmptyFrame(key());
    std::string digits;
    int first = -1;
    for (const GridCell& cell : frame.cells) {
        EXPECT_EQ(cell.row, row.radicandRow) << "a cell of the working: " << cell.c;
        if (first < 0) first = cell.column;
        // digits is as long as the number of cells already passed, so it serves as the offset: for
        // 39601 in the box the columns must be 2, 3, 4, 5 and 6. Cells listed out of left-to-right
        // order fail too.
        EXPECT_EQ(cell.column, first + static_cast<int>(digits.size())) << "digits stand in adjacent cells";
        digits += cell.c;
    }
    EXPECT_EQ(digits, row.digits);
    EXPECT_EQ(first, row.firstColumn);
    EXPECT_EQ(strokes(frame, GridStroke::Rule), 0u);
    // Rounds up for a lone digit in the first group: 39601 gives (5 + 1) / 2 = 3, and 58363690
    // gives (8 + 1) / 2 = 4.
    const std::size_t pairs = (std::string(row.digits).size() + 1) / 2;
    EXPECT_EQ(strokes(frame, GridStroke::Bar), row.layout == WorksheetLayout::Box ? 1u : pairs);
    EXPECT_EQ(strokes(frame, GridStroke::Radical), row.layout == WorksheetLayout::Box ? 3u : 0u);
    EXPECT_EQ(strokes(frame, GridStroke::Box), row.layout == WorksheetLayout::Box ? 2u : 1u);
    EXPECT_EQ(strokes(frame, GridStroke::GroupMark), row.groupMarks);
    EXPECT_EQ(strokes(frame, GridStroke::DecimalMark), row.decimalMarks);
    // More digits than the integer part has means that decimals are shown, as with 2000000 against
    // 2.
    const bool decimals = std::string(row.digits).size() > row.radicand.integer.size();
    EXPECT_EQ(strokes(frame, GridStroke::DecimalPoint), row.symbols.decimalSymbol == '.' && decimals ? 1u : 0u);
}

TEST_P(EmptyFrames, AreTheKeysGridWithoutTheAnswer) {
    const GridDrawing grid = key();
    const GridDrawing frame = EmptyFrame(grid);
    // The frame keeps the full size of the worked grid, which leaves the rows for the working
    // free.
    EXPECT_EQ(frame.rows, grid.rows);
    EXPECT_EQ(frame.columns, grid.columns);
    for (const GridCell& cell : frame.cells)
        EXPECT_TRUE(
            std::any_of(grid.cells.begin(), grid.cells.end(), [&](const GridCell& c) { return sameCell(c, cell); }));
    for (const GridSegment& s : frame.segments)
        EXPECT_TRUE(std::any_of(grid.segments.begin(), grid.segments.end(),
                                [&](const GridSegment& g) { return sameSegment(g, s); }));
    // The key's cells left out are all the working: every one of them is off the radicand's row
    // or outside the bar (the root, the first divisor).
    // The division's bars stop short of the cell edges, so the cells they cover are rounded out.
    double barStart = grid.columns, barEnd = 0;
    for (const GridSegment& s : grid.segments) {
        if (s.stroke != GridStroke::Bar) continue;
        // The starting values, columns and 0, give way to the first bar. For the division of 39601
        // the bars reach from just after 6 to just before 11, so columns 6 to 10 count as covered.
        barStart = std::min(barStart, std::floor(std::min(s.x1, s.x2)));
        barEnd = std::max(barEnd, std::ceil(std::max(s.x1, s.x2)));
    }
    for (const GridCell& cell : grid.cells) {
        const bool inFrame =
            std::any_of(frame.cells.begin(), frame.cells.end(), [&](const GridCell& c) { return sameCell(c, cell); });
        // Tests both directions at once: a covered radicand digit missing from the frame fails,
        // and so does a cell kept from elsewhere. barEnd is the right edge of the last covered
        // cell, hence the strict comparison.
        EXPECT_EQ(inFrame, cell.row == GetParam().radicandRow && cell.column >= barStart && cell.column < barEnd)
            << "row " << cell.row << " column " << cell.column << " '" << cell.c << "'";
    }
}

// The function a sheet calls from the radicand gives the frame of the grid the key reads back.
TEST_P(EmptyFrames, FromTheRadicandMatchTheKeysFrame) {
    const FrameRow& row = GetParam();
    // The frame shows no working yet must have the worked grid's rows and columns, so SchoolFrame
    // is given the extraction as well as the radicand.
    const Extraction x = SchoolExtraction(row.radicand, row.places, row.symbols.decimalSymbol);
    const GridDrawing fromRadicand = SchoolFrame(row.layout, x, row.radicand, row.symbols);
    const GridDrawing fromKey = EmptyFrame(key());
    EXPECT_EQ(fromRadicand.rows, fromKey.rows);
    EXPECT_EQ(fromRadicand.columns, fromKey.columns);
    // Sizes are asserted first because the loop indexes both vectors. Comparing by position also
    // fixes the order in which cells are listed.
    ASSERT_EQ(fromRadicand.cells.size(), fromKey.cells.size());
    for (std::size_t i = 0; i < fromKey.cells.size(); ++i)
        EXPECT_TRUE(sameCell(fromRadicand.cells[i], fromKey.cells[i]));
    ASSERT_EQ(fromRadicand.segments.size(), fromKey.segments.size());
    for (std::size_t i = 0; i < fromKey.segments.size(); ++i)
        EXPECT_TRUE(sameSegment(fromRadicand.segments[i], fromKey.segments[i]));
}

INSTANTIATE_TEST_SUITE_P(SchoolFixtures, EmptyFrames, ::testing::ValuesIn(FrameRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EmptyFrame, TheZelmoraLayoutHasNone) {
    const Extraction x = SchoolExtraction({"2", ""}, 2, ',');
    // This layout has no grid to draw, and SchoolFrame answers with an empty drawing.
    const GridDrawing frame = SchoolFrame(WorksheetLayout::Zelmora, x, {"2", ""}, {',', '.'});
    EXPECT_TRUE(frame.cells.empty());
    EXPECT_TRUE(frame.segments.empty());
}

}  // namespace
}  // namespace zelmora::engine::test

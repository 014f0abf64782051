/*
 * Prints the worked square root of 39601 in the Box, Division and Zelmora layouts and examines the
 * PDF in two ways. The digits are read back as text, where equal end columns show that place
 * values line up. The lines are read back as strokes and measured in cells of the squared paper,
 * whose origin and cell size are first derived from the light strokes. The Zelmora layout is the
 * contrast: it must have neither squared paper nor black strokes.
 */
#include <QLocale>

#include <algorithm>
#include <set>
#include <sstream>

#include "document/CalculationDocument.h"
#include "document/Export.h"
#include "pages/PdfFile.h"
#include "pages/ResultPages.h"
#include "support/DocumentTest.h"
#include "support/PdfDrawing.h"
#include "support/PdfText.h"

namespace zelmora::pages::test {
namespace {

const std::string WindowTitle = "Zelmora - Square Root";

// The squared paper's cell side and its left edge, from its light vertical lines.
struct Paper {
    // Both stay 0 when no squared paper is found, which the tests use as the sign for that.
    double side = 0, left = 0;
};

// The set sorts the positions and drops repeats, so the smallest is the left edge and the gap to
// the next is one cell. Fewer than two positions give no gap, and the zeros are returned.
Paper paperOf(const std::vector<PdfStroke>& strokes) {
    std::set<double> xs;
    for (const PdfStroke& s : strokes)
        if (!s.black && s.vertical()) xs.insert(std::round(s.x1 * 100) / 100);
    Paper paper;
    if (xs.size() < 2) return paper;
    paper.left = *xs.begin();
    paper.side = *std::next(xs.begin()) - *xs.begin();
    return paper;
}

// Absorbs small differences in PDF coordinates. Two neighbouring cell edges cannot both match one
// position, as the tests that measure in cells demand a side above 1.
bool near(double a, double b) { return std::abs(a - b) < 0.3; }

// Height on the page is ignored, so the count covers all rows. The length has to match too, which
// tells a full-cell piece from a quarter-cell mark at the same edge.
std::size_t blackVerticalsAt(const std::vector<PdfStroke>& strokes, double x, double length) {
    return static_cast<std::size_t>(std::count_if(strokes.begin(), strokes.end(), [&](const PdfStroke& s) {
        return s.black && s.vertical() && near(s.x1, x) && near(s.length(), length);
    }));
}

std::size_t blackHorizontalsFrom(const std::vector<PdfStroke>& strokes, double x, double length) {
    return static_cast<std::size_t>(std::count_if(strokes.begin(), strokes.end(), [&](const PdfStroke& s) {
        // A stroke may run in either direction, so the smaller x is its left end.
        return s.black && s.horizontal() && near(std::min(s.x1, s.x2), x) && near(s.length(), length);
    }));
}

// On the first page line whose blanks-evened text is wanted, the column where piece (as
// pdftotext spaces it) ends; -1 without such a line.
int endColumnOf(const std::string& page, const std::string& wanted, const std::string& piece) {
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) {
        if (Normalised(line) != wanted) continue;
        // The last occurrence counts, since the same digits may also appear further left in the
        // row.
        const std::size_t at = line.rfind(piece);
        // The column is that of the last character: a piece of 7 bytes found at 3 ends at 3 + 7 -
        // 1 = 9. Columns are bytes, so they compare only where nothing but ASCII comes before the
        // end of the piece.
        return at == std::string::npos ? -1 : static_cast<int>(at + piece.size() - 1);
    }
    return -1;
}

class GridPagesTest : public document::test::DocumentTest {
protected:
    std::string printed(engine::WorksheetLayout layout, const std::string& radicand, const std::string& name) {
        document::CalculationDocument doc;
        doc.Initialise();
        // Layout and radicand are set before Calculate, because the result exported below is the
        // one it produces.
        doc.SetWorksheetLayout(layout);
        doc.SetInputText(radicand);
        doc.Calculate();
        const base::Lines lines = document::ExportLinesOf(doc.ResultText());
        const std::string path = PathOf(name);
        WritePdf(path, WindowTitle,
                 [&](QPagedPaintDevice& device) { return PaintResultText(device, lines, WindowTitle); });
        return path;
    }
};

// The root of 39601 is 199: 3 - 1 = 2, then 296 - 29 × 9 = 35, then 3501 - 389 × 9 = 0. The units
// of 39601, of both 3501s and of the final 0 must therefore share one column.
TEST_F(GridPagesTest, BoxDigitsReadBackInTheirPlaceValueColumns) {
    const std::vector<std::string> pages = PdfPages(printed(engine::WorksheetLayout::Box, "39601", "box.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].find("\\/"), std::string::npos) << "the radical sign is typed";
    const int lastDigit = endColumnOf(pages[0], "3 9 6 0 1 1 9 9", "3 9 6 0 1");
    ASSERT_GE(lastDigit, 0) << pages[0];
    EXPECT_EQ(endColumnOf(pages[0], "3 5 0 1", "3 5 0 1"), lastDigit) << pages[0];
    EXPECT_EQ(endColumnOf(pages[0], "- 3 5 0 1", "3 5 0 1"), lastDigit) << pages[0];
    EXPECT_EQ(endColumnOf(pages[0], "0", "0"), lastDigit) << pages[0];
    // 296 ends two digits to the left of the units, and each digit with its blank takes two text
    // columns, so the difference is 4. The piece measured ends before the multiplication sign,
    // whose two UTF-8 bytes would shift the count.
    EXPECT_EQ(endColumnOf(pages[0], "2 9 6 2 9 \u00D7 9 = 2 6 1", "2 9 6"), lastDigit - 4) << pages[0];
    EXPECT_NE(std::find(NormalisedLines(pages[0]).begin(), NormalisedLines(pages[0]).end(), "39601 = 199\u00B2 + 0"),
              NormalisedLines(pages[0]).end());
}

TEST_F(GridPagesTest, BoxBarBoxAndGroupMarksAreDrawnOnTheCellEdges) {
    const std::vector<PdfStroke> strokes = PdfStrokes(printed(engine::WorksheetLayout::Box, "39601", "lines.pdf"));
    const Paper paper = paperOf(strokes);
    // Without a real cell size, each position below would collapse onto the left edge.
    ASSERT_GT(paper.side, 1);
    const auto x = [&paper](double cells) { return paper.left + cells * paper.side; };
    // \/3.96.01 | 199: the radicand fills cells 2 to 6, the box stands at edge 8.
    EXPECT_EQ(blackHorizontalsFrom(strokes, x(2), 6 * paper.side), 1u) << "the bar";
    // Each row has its own stroke of one cell, so the count is the number of rows the box spans.
    EXPECT_EQ(blackVerticalsAt(strokes, x(8), paper.side), 7u) << "the box, one piece per row 1 to 7";
    EXPECT_EQ(blackHorizontalsFrom(strokes, x(8), 6 * paper.side), 1u) << "the rule under the root";
    // The 3 fills cell 2 and 96 fills cells 3 and 4, so the marks stand at edges 3 and 5. They are
    // a quarter of a cell long.
    EXPECT_EQ(blackVerticalsAt(strokes, x(3), paper.side / 4), 1u) << "the mark between 3 and 96";
    EXPECT_EQ(blackVerticalsAt(strokes, x(5), paper.side / 4), 1u) << "the mark between 96 and 01";
}

TEST_F(GridPagesTest, DivisionRulesAreLinesUnderEachProduct) {
    const std::string path = printed(engine::WorksheetLayout::Division, "39601", "division.pdf");
    const std::vector<PdfStroke> strokes = PdfStrokes(path);
    const Paper paper = paperOf(strokes);
    ASSERT_GT(paper.side, 1);
    // "389 | 35 01": the divisors take cells 0 to 2, the bracket stands at edge 5, 39601 fills
    // cells 6 to 10.
    const auto x = [&paper](double cells) { return paper.left + cells * paper.side; };
    EXPECT_EQ(blackHorizontalsFrom(strokes, x(5), 6 * paper.side), 1u) << "the bar over the radicand";
    // Each rule is as wide as its product and starts below the product's first digit: 1 takes cell
    // 6, 2 61 takes cells 6 to 8 and 35 01 takes cells 7 to 10.
    EXPECT_EQ(blackHorizontalsFrom(strokes, x(6), paper.side), 1u) << "the rule under 1";
    EXPECT_EQ(blackHorizontalsFrom(strokes, x(6), 3 * paper.side), 1u) << "the rule under 2 61";
    EXPECT_EQ(blackHorizontalsFrom(strokes, x(7), 4 * paper.side), 1u) << "the rule under 35 01";
    EXPECT_GE(blackVerticalsAt(strokes, x(5), paper.side), 10u) << "the bracket beside every row from the radicand";
    const std::vector<std::string> pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].find('|'), std::string::npos) << "the bracket is typed";
    // pdftotext places a line by what it begins with, so the rows compared all start in the grid.
    const int lastDigit = endColumnOf(pages[0], "3 5 0 1", "3 5 0 1");
    ASSERT_GE(lastDigit, 0) << pages[0];
    // The divisor 389 shares this row with the remainder 3501, and must not push it out of its
    // columns.
    EXPECT_EQ(endColumnOf(pages[0], "3 8 9 3 5 0 1", "3 5 0 1"), lastDigit) << pages[0];
    EXPECT_EQ(endColumnOf(pages[0], "0", "0"), lastDigit) << pages[0];
}

TEST_F(GridPagesTest, TheZelmoraWorksheetStaysText) {
    const std::string path = printed(engine::WorksheetLayout::Zelmora, "39601", "zelmora.pdf");
    const std::vector<PdfStroke> strokes = PdfStrokes(path);
    // An empty list of strokes passes as well, since none_of holds for it.
    EXPECT_TRUE(std::none_of(strokes.begin(), strokes.end(), [](const PdfStroke& s) { return s.black; }));
    EXPECT_EQ(paperOf(strokes).side, 0);
}

}  // namespace
}  // namespace zelmora::pages::test

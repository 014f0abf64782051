/*
 * Calculates square roots through a CalculationDocument, prints the result to PDF and checks the
 * squared paper of the Box and Division layouts, from the strokes drawn and from the text read
 * back. Light strokes are taken as the paper and black ones as the lines of the calculation. The
 * tests of positions measure the paper with paperOf first and then convert cell numbers to page
 * coordinates, so they expect places in cells. The tests of digits compare the text columns where
 * groups of digits end. The Zelmora layout is the contrary case, with neither black strokes nor
 * paper.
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
    // Both stay 0 when no paper is found, which is why the tests assert a side above 1 before they
    // use it.
    double side = 0, left = 0;
};

// Rounding to hundredths merges strokes that share an edge but differ by a tiny fraction. The set
// is sorted, so its first two values are the left edge and the next one: 56.69 and 70.87 give left
// 56.69 and side 14.18.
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

// The squared paper's first horizontal line under y.
double edgeBelow(const std::vector<PdfStroke>& strokes, double y) {
    // Page coordinates grow downwards, so the nearest line below has the smallest y1 above y. When
    // there is none, 1e9 comes back unchanged.
    double edge = 1e9;
    for (const PdfStroke& s : strokes)
        if (!s.black && s.horizontal() && s.y1 > y) edge = std::min(edge, s.y1);
    return edge;
}

// The tolerance has to stay well under a quarter of a cell, or marks and neighbouring edges could
// be taken for one another.
bool near(double a, double b) { return std::abs(a - b) < 0.3; }

// Length counts as well as place: a box drawn as one long stroke would not match the pieces of one
// cell each.
std::size_t blackVerticalsAt(const std::vector<PdfStroke>& strokes, double x, double length) {
    return static_cast<std::size_t>(std::count_if(strokes.begin(), strokes.end(), [&](const PdfStroke& s) {
        return s.black && s.vertical() && near(s.x1, x) && near(s.length(), length);
    }));
}

// The smaller x is the left end, so a line counts whichever way it was drawn.
std::size_t blackHorizontalsFrom(const std::vector<PdfStroke>& strokes, double x, double length) {
    return static_cast<std::size_t>(std::count_if(strokes.begin(), strokes.end(), [&](const PdfStroke& s) {
        return s.black && s.horizontal() && near(std::min(s.x1, s.x2), x) && near(s.length(), length);
    }));
}

// On the first page line whose blanks-evened text is wanted, the column where piece (as
// pdftotext spaces it) ends; -1 without such a line.
int endColumnOf(const std::string& page, const std::string& wanted, const std::string& piece) {
    // The whole line is compared in its evened form, but the column is taken from the raw line,
    // where the spacing still shows the place on the page. Only the first matching line counts,
    // and it too gives -1 if it lacks the piece.
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) {
        if (Normalised(line) != wanted) continue;
        const std::size_t at = line.rfind(piece);
        return at == std::string::npos ? -1 : static_cast<int>(at + piece.size() - 1);
    }
    return -1;
}

class GridPagesTest : public document::test::DocumentTest {
protected:
    // Uses the number format in force at the time of the call, so a test that wants another one
    // must set engine::ConfigLines() first. Layout and input must be set before Calculate.
    std::string printed(engine::WorksheetLayout layout, const std::string& radicand, const std::string& name) {
        document::CalculationDocument doc;
        doc.Initialise();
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

TEST_F(GridPagesTest, BoxDigitsReadBackInTheirPlaceValueColumns) {
    const std::vector<std::string> pages = PdfPages(printed(engine::WorksheetLayout::Box, "39601", "box.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].find("\\/"), std::string::npos) << "the radical sign is typed";
    const int lastDigit = endColumnOf(pages[0], "3 9 6 0 1 1 9 9", "3 9 6 0 1");
    // Without this, lines that are all missing would give -1 each and pass as aligned.
    ASSERT_GE(lastDigit, 0) << pages[0];
    EXPECT_EQ(endColumnOf(pages[0], "3 5 0 1", "3 5 0 1"), lastDigit) << pages[0];
    EXPECT_EQ(endColumnOf(pages[0], "- 3 5 0 1", "3 5 0 1"), lastDigit) << pages[0];
    EXPECT_EQ(endColumnOf(pages[0], "0", "0"), lastDigit) << pages[0];
    EXPECT_EQ(endColumnOf(pages[0], "2 9 6 2 9 \u00D7 9 = 2 6 1", "2 9 6"), lastDigit - 4) << pages[0];
    EXPECT_NE(std::find(NormalisedLines(pages[0]).begin(), NormalisedLines(pages[0]).end(), "39601 = 199\u00B2 + 0"),
              NormalisedLines(pages[0]).end());
}

TEST_F(GridPagesTest, BoxBarBoxAndGroupMarksAreDrawnOnTheCellEdges) {
    const std::vector<PdfStroke> strokes = PdfStrokes(printed(engine::WorksheetLayout::Box, "39601", "lines.pdf"));
    const Paper paper = paperOf(strokes);
    ASSERT_GT(paper.side, 1);
    // Cell n runs from x(n) to x(n + 1), so whole numbers are edges.
    const auto x = [&paper](double cells) { return paper.left + cells * paper.side; };
    // \/3.96.01 | 199: the radicand fills cells 2 to 6, the box stands at edge 8.
    EXPECT_EQ(blackHorizontalsFrom(strokes, x(2), 6 * paper.side), 1u) << "the bar";
    EXPECT_EQ(blackVerticalsAt(strokes, x(8), paper.side), 7u) << "the box, one piece per row 1 to 7";
    EXPECT_EQ(blackHorizontalsFrom(strokes, x(8), 6 * paper.side), 1u) << "the rule under the root";
    // The 3 fills cell 2, 96 cells 3 and 4, and 01 cells 5 and 6, so the marks fall on edges 3 and
    // 5, each a quarter of a cell long.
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
    // Each bar stops 0.12 of a cell short at both ends, so that neighbouring bars do not join:
    // over cell 6 it runs from 6.12 to 6.88, and over the two cells of 96 from 7.12 to 8.88.
    EXPECT_EQ(blackHorizontalsFrom(strokes, x(6.12), 0.76 * paper.side), 1u) << "the bar over 3";
    EXPECT_EQ(blackHorizontalsFrom(strokes, x(7.12), 1.76 * paper.side), 1u) << "the bar over 96";
    EXPECT_EQ(blackHorizontalsFrom(strokes, x(9.12), 1.76 * paper.side), 1u) << "the bar over 01";
    EXPECT_EQ(blackHorizontalsFrom(strokes, x(5), 6 * paper.side), 0u) << "no bar across the pairs";
    // Each rule is as wide as its product and ends with the group in work: 1 in cell 6, 2 61 in
    // cells 6 to 8, 35 01 in cells 7 to 10.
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
    // This row also holds the divisor 389 to the left of the bracket, so only the end of 3501 is
    // compared.
    EXPECT_EQ(endColumnOf(pages[0], "3 8 9 3 5 0 1", "3 5 0 1"), lastDigit) << pages[0];
    EXPECT_EQ(endColumnOf(pages[0], "0", "0"), lastDigit) << pages[0];
}

// The decimal symbol as the grid shows it: in "\/2,00.00" or "\/2.00 00" it stands at the
// edge between the 2 (cell 2) and the decimals; in the division's "2,00 00", right of the
// divisors "281 |", the 2 of the radicand and the root's 1 over it stand in cell 6.
struct DecimalMarkRow {
    const char* name;
    const char* format;
    engine::WorksheetLayout layout;
    const char* radicand;
    // An edge is listed once for each symbol expected on it. In the division the 2 and the root's
    // 1 both stand in cell 6, so edge 7 appears twice.
    std::vector<double> edges;  // the cell edges that carry the decimal symbol
    bool point;
};

// Lets GoogleTest name the row in a failure message instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const DecimalMarkRow& row) { return os << row.name; }

const std::vector<DecimalMarkRow> DecimalMarkRows = {
    {"BoxPoint", ".2N,10", engine::WorksheetLayout::Box, "2", {3}, true},
    {"BoxComma", ",2N.10", engine::WorksheetLayout::Box, "2", {3}, false},
    {"DivisionPoint", ".2N,10", engine::WorksheetLayout::Division, "2", {7, 7}, true},
    {"DivisionComma", ",2N.10", engine::WorksheetLayout::Division, "2", {7, 7}, false},
};

class GridDecimalMarks : public GridPagesTest, public ::testing::WithParamInterface<DecimalMarkRow> {};

TEST_P(GridDecimalMarks, AreThePointOrTheCommaInForce) {
    const DecimalMarkRow& row = GetParam();
    // Replaces the format that SetUp chose and must come before printed. TearDown puts the saved
    // one back.
    engine::ConfigLines() = {row.format};
    const std::string path = printed(row.layout, row.radicand, std::string(row.name) + ".pdf");
    const std::vector<PdfStroke> strokes = PdfStrokes(path);
    const std::vector<PdfDot> dots = PdfDots(path);
    const Paper paper = paperOf(strokes);
    ASSERT_GT(paper.side, 1);
    const std::size_t marks = row.edges.size();
    EXPECT_EQ(CommaTicks(strokes, paper.left, paper.side), row.point ? 0u : marks);
    // Stops the test on a wrong count, because the loop uses the dot's index to read row.edges.
    ASSERT_EQ(dots.size(), row.point ? marks : 0u);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_NEAR(dots[i].x, paper.left + row.edges[i] * paper.side, 0.05) << "between two cells";
        // The radius must lie between a fortieth and an eighth of the side: for a side of 16,
        // between 0.4 and 2.
        EXPECT_LT(dots[i].radius, paper.side / 8) << "a point, not a blot";
        EXPECT_GT(dots[i].radius, paper.side / 40);
        // On the baseline: in the lower half of its row, clear of the cell's bottom edge.
        const double below = edgeBelow(strokes, dots[i].y) - dots[i].y;
        EXPECT_GT(below, dots[i].radius);
        EXPECT_LT(below, paper.side / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, GridDecimalMarks, ::testing::ValuesIn(DecimalMarkRows),
                         [](const auto& info) { return std::string(info.param.name); });

// "\/2.00 00": beside a decimal point the mark between the pairs hangs from the bar, not from the
// digits' baseline where it would read as a comma.
TEST_F(GridPagesTest, BoxPairMarkUnderADecimalPointHangsFromTheBar) {
    engine::ConfigLines() = {".2N,10"};
    const std::vector<PdfStroke> strokes = PdfStrokes(printed(engine::WorksheetLayout::Box, "2", "pairs.pdf"));
    const Paper paper = paperOf(strokes);
    ASSERT_GT(paper.side, 1);
    const auto x = [&paper](double cells) { return paper.left + cells * paper.side; };
    const auto bar = std::find_if(strokes.begin(), strokes.end(), [&](const PdfStroke& s) {
        return s.black && s.horizontal() && near(std::min(s.x1, s.x2), x(2)) && near(s.length(), 6 * paper.side);
    });
    ASSERT_NE(bar, strokes.end()) << "the bar over 2.00 00";
    // The 2 is in cell 2 and the decimals fill cells 3 to 6 in pairs, so their mark stands on edge
    // 5.
    const auto mark = std::find_if(strokes.begin(), strokes.end(), [&](const PdfStroke& s) {
        return s.black && s.vertical() && near(s.x1, x(5)) && near(s.length(), paper.side / 4);
    });
    ASSERT_NE(mark, strokes.end()) << "the mark between the pairs of decimals";
    // With y growing downwards, the smaller y is the mark's upper end, which must touch the bar.
    EXPECT_NEAR(std::min(mark->y1, mark->y2), bar->y1, 0.3);
}

TEST_F(GridPagesTest, TheZelmoraWorksheetStaysText) {
    const std::string path = printed(engine::WorksheetLayout::Zelmora, "39601", "zelmora.pdf");
    const std::vector<PdfStroke> strokes = PdfStrokes(path);
    EXPECT_TRUE(std::none_of(strokes.begin(), strokes.end(), [](const PdfStroke& s) { return s.black; }));
    // paperOf gives 0 when it finds fewer than two light vertical positions.
    EXPECT_EQ(paperOf(strokes).side, 0);
}

}  // namespace
}  // namespace zelmora::pages::test

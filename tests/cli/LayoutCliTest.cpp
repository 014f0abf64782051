/*
 * Drives the built command-line tool as a child process in a scratch folder and holds its text,
 * HTML, RTF and PDF output against stored worksheets, known strings and measured drawing
 * positions. One test calls the option parser directly; the rest go through Cli, which has to run
 * before a test reads the files that run makes. PDF checks take two paths: page text for what is
 * written, and strokes, dots and word boxes for where it is drawn. For positions, paperOf first
 * recovers the cell grid from the light lines, and then digitCells and blackLines work in cells
 * instead of points. Many cases use 39601, whose root 199 is exact, so each step can be followed
 * by hand.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "cli/CommandLine.h"
#include "support/Bytes.h"
#include "support/PdfDrawing.h"
#include "support/PdfText.h"
#include "support/ScratchFolder.h"

namespace zelmora::cli::test {
namespace {

namespace fs = std::filesystem;

// The path starts from the ZELMORA_TEST_DATA macro and not from the scratch folder, so stored
// files are found wherever the tool itself is run.
std::string fixture(const std::string& name) {
    return support::BytesOf(std::string(ZELMORA_TEST_DATA) + "/engine/school/" + name);
}

// Both spellings, "--layout box" and "--layout=division", must parse, and no option at all means
// Zelmora. Names are case-sensitive: "Box" is refused with a message that quotes it and lists the
// accepted names.
TEST(LayoutOptionTest, ReadsTheThreeNamesAndRefusesOthers) {
    EXPECT_EQ(ParseCommandLine({"2"}).options.layout, engine::WorksheetLayout::Zelmora);
    EXPECT_EQ(ParseCommandLine({"--layout", "box", "2"}).options.layout, engine::WorksheetLayout::Box);
    EXPECT_EQ(ParseCommandLine({"--layout=division", "2"}).options.layout, engine::WorksheetLayout::Division);
    EXPECT_EQ(ParseCommandLine({"--layout", "zelmora", "2"}).options.layout, engine::WorksheetLayout::Zelmora);
    EXPECT_EQ(ParseCommandLine({"--layout", "Box", "2"}).error,
              "unknown layout \"Box\" (use zelmora, box or division)");
    EXPECT_EQ(ParseCommandLine({"2", "--layout"}).error, "option --layout needs a value");
    // The leading line break and two blanks tie the match to the start of an entry in the usage
    // text, so a mention inside another sentence does not count.
    EXPECT_NE(UsageText().find("\n  --layout zelmora|box|division"), std::string::npos);
}

// Runs the real tool in a working directory of its own, without a locale.
class LayoutCliRunTest : public ::testing::Test {
protected:
    // One finished run of the tool: its exit code, or -1 when it did not exit normally, with the
    // bytes of both output streams.
    struct Run {
        int status;
        std::string out, err;
    };

    // Runs the tool through the shell. The arguments are pasted in unquoted, so a caller can add a
    // redirection such as <answers.txt but must itself quote semicolons and blanks. The locale
    // variables are removed so that the machine's own language settings cannot change the output.
    // A later call overwrites out.txt and err.txt, which is why their contents are returned by
    // value in Run.
    Run Cli(const std::string& arguments) {
        const std::string command = "cd '" + dir_.string() + "' && env -u LC_ALL -u LC_MESSAGES -u LANG '" +
                                    ZELMORA_CLI + "' " + arguments + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        // std::system gives a wait status, not an exit code. WEXITSTATUS has a meaning only after
        // a normal exit; for a run ended by a signal, -1 stands in and can never equal a real code
        // from 0 to 255.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, support::BytesOf(dir_ / "out.txt"),
                support::BytesOf(dir_ / "err.txt")};
    }

    // Must stay declared before dir_: members are initialised in declaration order, and dir_ takes
    // its path from this object.
    support::ScratchFolder folder_;
    const fs::path dir_ = folder_.Path();
};

// One case: the arguments given to the tool and the fixture its output must equal. The name
// becomes part of the GoogleTest test name, so it may hold only letters, digits and underscores.
struct LayoutRun {
    const char* name;
    const char* arguments;
    const char* file;
};

// Lets GoogleTest print the row's name in messages instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const LayoutRun& r) { return os << r.name; }

class LayoutWorksheetTest : public LayoutCliRunTest, public ::testing::WithParamInterface<LayoutRun> {};

TEST_P(LayoutWorksheetTest, PrintsTheGridByteForByte) {
    // Under cp1252 the multiplication sign is one byte, 0xD7. The comparison is of bytes, so the
    // fixtures must be stored in that encoding with their exact blanks and line ends.
    const Run run = Cli(std::string("--worksheet --encoding cp1252 --lang EN ") + GetParam().arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, fixture(GetParam().file));
}

// The first character of the format is the decimal symbol, and the radicand has to be typed with
// it: 5836,369 under ",2N.10" but 5836.369 under ".3N,10". The digit after it sets the root
// places, which is the "at_2" or "at_3" in the fixture names. The last row also passes the layout
// with an equals sign.
INSTANTIATE_TEST_SUITE_P(
    Runs, LayoutWorksheetTest,
    ::testing::Values(
        LayoutRun{"Box", "--format ,2N.10 --layout box 39601", "box_39601_at_2.txt"},
        LayoutRun{"BoxTypedDecimals", "--format ,2N.10 --layout box 5836,369", "box_5836_369_at_2.txt"},
        LayoutRun{"BoxBelowOne", "--format ,2N.10 --layout box 0,0625", "box_0_0625_at_2.txt"},
        LayoutRun{"DivisionPointFormat", "--format .3N,10 --layout division 2", "division_2_at_3_point_format.txt"},
        LayoutRun{"BoxPointFormat", "--format .2N,10 --layout box 39601", "box_39601_point_format.txt"},
        LayoutRun{"BoxPointFormatDecimalPairs", "--format .2N,10 --layout box 2", "box_2_point_format.txt"},
        LayoutRun{"BoxPointFormatIntegerPairs", "--format .2N,10 --layout box 136.89", "box_136_89_point_format.txt"},
        LayoutRun{"BoxPointFormatTypedDecimals", "--format .3N,10 --layout box 5836.369",
                  "box_5836_369_at_3_point_format.txt"},
        LayoutRun{"BoxPointFormatBelowOne", "--format .4N,10 --layout box 0.0625", "box_0_0625_at_4_point_format.txt"},
        LayoutRun{"DivisionOneDigitFirstGroup", "--format ,2N.10 --layout=division 39601", "division_39601_at_2.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutCliRunTest, ZelmoraIsTodaysWorksheet) {
    // This worksheet lies outside the school folder, so fixture() cannot reach it. No --format is
    // given here: the stored bytes depend on the tool's default format as well as on the layout.
    const std::string golden = support::BytesOf(std::string(ZELMORA_TEST_DATA) + "/engine/worksheet_39601_EN.txt");
    EXPECT_EQ(Cli("--worksheet --encoding cp1252 --lang EN --layout zelmora 39601").out, golden);
}

TEST_F(LayoutCliRunTest, DocumentAndExportsCarryTheGrid) {
    const Run run = Cli("--lang EN --format ,2N.10 --layout box 39601 --html doc.html --rtf doc.rtf");
    // Stops here on failure, because the checks below would otherwise read export files that were
    // never written.
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* exported : {"doc.html", "doc.rtf"}) {
        const std::string bytes = support::BytesOf(dir_ / exported);
        EXPECT_NE(bytes.find("3.96.01 | 199"), std::string::npos) << exported;
        EXPECT_NE(bytes.find("39601 = 199"), std::string::npos) << exported;
    }
    // A backslash starts a control word in RTF, so the one in the radical sign is written twice
    // there. The literal holds four, which is two in the file; the HTML below needs just one, so
    // its literal holds two.
    EXPECT_NE(support::BytesOf(dir_ / "doc.rtf").find("\\\\/3.96.01 | 199"), std::string::npos);
    EXPECT_NE(support::BytesOf(dir_ / "doc.html").find("\\/3.96.01 | 199"), std::string::npos);
    const std::string printed = Cli("--lang EN --format ,2N.10 --layout division 39601").out;
    // After the second step 35 is left (296 - 261), and the pair 01 is brought down beside it. The
    // divisor 389 is twice the root so far, 38, followed by the new digit 9.
    EXPECT_NE(printed.find("389 |   35 01\n"), std::string::npos);
    EXPECT_EQ(printed.find("Obtain"), std::string::npos);
}

// The PDF draws the grid one character per cell, the radical sign and the box as lines
// (pdftotext evens out the blanks).
TEST_F(LayoutCliRunTest, PdfReadsBackTheGrid) {
    const Run run = Cli("--lang EN --format ,2N.10 --layout box 39601 --pdf box.pdf");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> pages = pages::test::PdfPages((dir_ / "box.pdf").string());
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> lines = pages::test::NormalisedLines(pages[0]);
    // Each string must equal a whole normalised line. One row of cells holds both sides of the
    // box, so "- 2 6 1" from the working is followed by 389 × 9 = 3501 from the root's side. The
    // closing identity is not set in cells, so its digits stay together.
    for (const char* expected :
         {"3 9 6 0 1 1 9 9", "- 2 6 1 3 8 9 \u00D7 9 = 3 5 0 1", "3 5 0 1", "- 3 5 0 1", "39601 = 199\u00B2 + 0"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
}

TEST_F(LayoutCliRunTest, TrialsAreListedUnderTheGridPerStep) {
    const std::string printed = Cli("--worksheet --lang EN --format ,2N.10 --layout box --trials 2").out;
    // For 2 the pairs are 2, 00 and 00. After root digit 1 the remainder is 1, and with 00 it
    // becomes 100: 25 × 5 = 125 is too much and 24 × 4 = 96 fits. Step 2 follows directly on the
    // grid's last line, so no trial is listed for step 1.
    EXPECT_NE(printed.find("     1 19 |\n\nStep 2: 25 \u00D7 5 = 125 > 100, too big; 24 \u00D7 4 = 96 < 100, fits\n"),
              std::string::npos)
        << printed;
    // Step 3 works on 400, from the remainder 4 and the last pair. 281 × 1 leaves 119, which is
    // 0,0119 at four decimals, so 1,41² + 0,0119 gives back 2.
    EXPECT_NE(printed.find("\nStep 3: 281 \u00D7 1 = 281 < 400, fits\n\n2,0000 = 1,41\u00B2 + 0,0119\n"),
              std::string::npos);
    EXPECT_NE(Cli("--worksheet --lang ES --layout division --trials 2").out.find("\nPaso 2: 25 \u00D7 5"),
              std::string::npos);
}

// The answer key of a sheet draws the grid of the layout asked, one character per cell as the
// worksheet's PDF does; the Zelmora key shows none.
TEST_F(LayoutCliRunTest, ExerciseKeyShowsTheGrid) {
    const std::string sheet = "--lang EN --format ,2N.10 --radicands 39601 --sheet s.pdf ";
    ASSERT_EQ(Cli(sheet + "--layout box --key box.pdf").status, 0);
    // Without --layout the key is the Zelmora one. This run writes s.pdf again, which does no harm
    // because only the two keys are read below.
    ASSERT_EQ(Cli(sheet + "--key plain.pdf").status, 0);
    std::vector<std::string> lines;
    // Lines of all pages are pooled, so the test does not depend on which page of the key the grid
    // falls on.
    for (const std::string& page : pages::test::PdfPages((dir_ / "box.pdf").string()))
        for (const std::string& line : pages::test::NormalisedLines(page)) lines.push_back(line);
    for (const char* expected :
         {"3 9 6 0 1 1 9 9", "- 2 6 1 3 8 9 \u00D7 9 = 3 5 0 1", "- 3 5 0 1", "39601 = 199\u00B2 + 0"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    // If the sign or the bar were set as characters they would show up in the page text; their
    // absence means they can only be present as drawn lines.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("\\/"), std::string::npos) << "the radical sign is typed: " << line;
        EXPECT_EQ(line.find("__"), std::string::npos) << "the bar is typed: " << line;
    }
    for (const std::string& page : pages::test::PdfPages((dir_ / "plain.pdf").string()))
        EXPECT_EQ(page.find("\\/"), std::string::npos);
}

// A word of a PDF page with its box, as pdftotext -bbox reports it, in page points.
struct PdfWord {
    // y counts down from the top of the page, so a larger yMin is lower. The word's bottom edge is
    // matched but not kept.
    double xMin = 0, xMax = 0, yMin = 0;
    std::string text;
};

// Reads the first page only and leaves its intermediate file beside the PDF. If pdftotext is
// missing or fails, the result is empty, and the callers' checks on size or on a found word then
// fail.
std::vector<PdfWord> pdfWords(const fs::path& pdf) {
    const fs::path html = pdf.string() + ".bbox.html";
    const std::string command = "pdftotext -f 1 -l 1 -bbox '" + pdf.string() + "' '" + html.string() + "'";
    if (std::system(command.c_str()) != 0) return {};
    const std::string text = support::BytesOf(html);
    static const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    // The pattern captures xMin, yMin, xMax and text in that order, while PdfWord is laid out as
    // xMin, xMax, yMin, text. That is why groups 3 and 2 change places.
    for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it)
        words.push_back({std::stod((*it)[1]), std::stod((*it)[3]), std::stod((*it)[2]), (*it)[4]});
    return words;
}

// The squared paper's cell side and left edge, from its light vertical lines.
struct Paper {
    // A side of 0 means that no squared paper was found. A caller has to rule that out before
    // cellOf, which divides by it.
    double side = 0, left = 0;
    double x(double cells) const { return left + cells * side; }
    // Cells count from 0 at the left edge of the paper. The middle of the word is used, not its
    // left edge, so the width of a digit does not matter.
    int cellOf(const PdfWord& word) const { return static_cast<int>((word.xMin + word.xMax) / 2 - left) / side; }
};

// Light vertical lines give the columns. Positions are rounded to a hundredth of a point so that
// pieces of the same line count once, and the set keeps them sorted: the first is the left edge,
// and the gap to the second is the side. Lines at 50 and 64.17, for example, give left 50 and side
// 14.17. Black strokes are left out because they belong to the frame.
Paper paperOf(const std::vector<pages::test::PdfStroke>& strokes) {
    std::set<double> xs;
    for (const pages::test::PdfStroke& s : strokes)
        if (!s.black && s.vertical()) xs.insert(std::round(s.x1 * 100) / 100);
    if (xs.size() < 2) return {};
    return {*std::next(xs.begin()) - *xs.begin(), *xs.begin()};
}

// The cells of the digits in the row of words that reads `digits` one digit a word.
std::vector<int> digitCells(const std::vector<PdfWord>& words, const Paper& paper, const std::string& digits) {
    // Words are grouped by their top rounded to a whole point, which joins words of one row whose
    // tops differ by a fraction. The map then visits the rows from the top of the page down.
    std::map<long, std::vector<PdfWord>> rows;
    for (const PdfWord& word : words) rows[std::lround(word.yMin)].push_back(word);
    for (auto& [y, row] : rows) {
        std::sort(row.begin(), row.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        std::string read;
        for (const PdfWord& word : row) read += word.text;
        // Only the start of the row has to match, so more digits or other text may follow.
        // Indexing row[i] by digit relies on each of these digits being a word of its own.
        if (read.rfind(digits, 0) != 0) continue;
        std::vector<int> cells;
        for (std::size_t i = 0; i < digits.size(); ++i) cells.push_back(paper.cellOf(row[i]));
        return cells;
    }
    return {};
}

// Counts black strokes of one direction by their upper left end and length, all in points and
// within 0.3. Taking the smaller coordinate of both ends makes the drawing direction irrelevant.
// Since callers ask for exactly 1, a line drawn twice fails just as a missing one does.
std::size_t blackLines(const std::vector<pages::test::PdfStroke>& strokes, double x, double y, double length,
                       bool vertical) {
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.3; };
    return static_cast<std::size_t>(std::count_if(strokes.begin(), strokes.end(), [&](const pages::test::PdfStroke& s) {
        if (!s.black || (vertical ? !s.vertical() : !s.horizontal())) return false;
        return near(std::min(s.x1, s.x2), x) && near(std::min(s.y1, s.y2), y) && near(s.length(), length);
    }));
}

// The pupils' Box sheet is squared paper of 5 mm cells: each radicand one digit per cell under
// the drawn radical sign, bar and box, in the columns the key's grid gives it, and no answer.
TEST_F(LayoutCliRunTest, BoxSheetIsSquaredPaperWithTheKeysFrame) {
    const Run run = Cli("--lang EN --format ,2N.10 --layout box --radicands 39601 --sheet sheet.pdf --key key.pdf");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> sheetPages = pages::test::PdfPages((dir_ / "sheet.pdf").string());
    ASSERT_EQ(sheetPages.size(), 1u);
    const std::vector<std::string> lines = pages::test::NormalisedLines(sheetPages[0]);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "3 9 6 0 1"), lines.end()) << sheetPages[0];
    // The root, closed up or in cells, and the first product 261 would give the answer away; the
    // last two strings would be a typed radical sign or bar.
    for (const std::string& line : lines)
        for (const char* answer : {"1 9 9", "199", "2 6 1", "\\/", "__"})
            EXPECT_EQ(line.find(answer), std::string::npos) << line;

    const std::vector<pages::test::PdfStroke> sheetStrokes = pages::test::PdfStrokes((dir_ / "sheet.pdf").string());
    const Paper sheet = paperOf(sheetStrokes);
    // There are 72 points and 25.4 mm to the inch, so 5 mm is about 14.17 points.
    EXPECT_NEAR(sheet.side, 5 * 72 / 25.4, 0.05) << "5 mm cells";
    const Paper key = paperOf(pages::test::PdfStrokes((dir_ / "key.pdf").string()));
    ASSERT_GT(key.side, 1);
    // The key's grid starts at the paper's left edge; the sheet's frame one cell in.
    std::vector<int> keyCells = digitCells(pdfWords(dir_ / "key.pdf"), key, "3960119");
    // The search runs two digits into the root so that it cannot stop at the identity "39601 =
    // 199²", which also begins with 39601. Those two are then cut off, leaving the five cells of
    // the radicand.
    ASSERT_EQ(keyCells.size(), 7u);
    keyCells.resize(5);
    for (int& cell : keyCells) ++cell;
    EXPECT_EQ(digitCells(pdfWords(dir_ / "sheet.pdf"), sheet, "39601"), keyCells);

    // The radicand's row is the label's row + 2 (the label, then the bar's row).
    std::vector<PdfWord> sheetWords = pdfWords(dir_ / "sheet.pdf");
    const auto label =
        std::find_if(sheetWords.begin(), sheetWords.end(), [](const PdfWord& w) { return w.text == "1."; });
    ASSERT_NE(label, sheetWords.end());
    // Finds the lowest light horizontal line that is not below the top of the label "1.", which is
    // the upper edge of the label's row. From there y(2) is the top of the radicand's row and y(3)
    // its bottom.
    double top = 0;
    for (const pages::test::PdfStroke& s : sheetStrokes)
        if (!s.black && s.horizontal() && s.y1 <= label->yMin + 0.3) top = std::max(top, s.y1);
    const auto y = [&](double cells) { return top + cells * sheet.side; };
    // \/3.96.01 | 199 on the key's cells, one to the right: the radicand fills cells 3 to 7.
    EXPECT_EQ(blackLines(sheetStrokes, sheet.x(3), y(2), 6 * sheet.side, false), 1u) << "the bar";
    EXPECT_EQ(blackLines(sheetStrokes, sheet.x(9), y(3), 6 * sheet.side, false), 1u) << "the box under the root";
    // The side of the box is made of separate strokes one cell long, so each of the seven rows is
    // looked up on its own.
    for (int row = 2; row <= 8; ++row)
        EXPECT_EQ(blackLines(sheetStrokes, sheet.x(9), y(row), sheet.side, true), 1u) << "the box beside row " << row;
    // With 3 in cell 3, the first pair ends at x(4); 96 fills cells 4 and 5 and ends at x(6). The
    // marks are a quarter of a cell tall and stand on the bottom of the row, from 2.75 to 3.
    EXPECT_EQ(blackLines(sheetStrokes, sheet.x(4), y(2.75), sheet.side / 4, true), 1u) << "the mark between 3 and 96";
    EXPECT_EQ(blackLines(sheetStrokes, sheet.x(6), y(2.75), sheet.side / 4, true), 1u) << "the mark between 96 and 01";
    // y(3.5) lies just under the line below the root, so that line is not counted. A black rule
    // further down would show the pupil where a subtraction ends.
    EXPECT_EQ(
        std::count_if(sheetStrokes.begin(), sheetStrokes.end(),
                      [&](const pages::test::PdfStroke& s) { return s.black && s.horizontal() && s.y1 > y(3.5); }),
        0)
        << "a rule of the working";
}

// Several exercises share a page, none split; the Zelmora sheet keeps its lines.
// A sheet's frame and its key draw the decimal symbol in force: the point as a dot between two
// cells, the comma as its tick. The frame holds the radicand's; the division's key adds the root's.
struct SheetMarkRow {
    const char* name;
    const char* arguments;
    // Exact numbers of decimal marks for the radicand 2. The flag point tells which kind they must
    // be, and the other kind must then not occur at all.
    std::size_t sheetMarks, keyMarks;
    bool point;
};

std::ostream& operator<<(std::ostream& os, const SheetMarkRow& row) { return os << row.name; }

class SheetDecimalMarks : public LayoutCliRunTest, public ::testing::WithParamInterface<SheetMarkRow> {};

TEST_P(SheetDecimalMarks, AreThePointOrTheCommaInForce) {
    const SheetMarkRow& row = GetParam();
    const Run run = Cli(std::string("--lang EN ") + row.arguments + " --radicands 2 --sheet s.pdf --key k.pdf");
    ASSERT_EQ(run.status, 0) << run.err;
    // The paper is measured again for each file, because ticks and dots are located relative to
    // that file's own left edge and cell side.
    for (const auto& [file, marks] : {std::pair{"s.pdf", row.sheetMarks}, std::pair{"k.pdf", row.keyMarks}}) {
        const std::string pdf = (dir_ / file).string();
        const std::vector<pages::test::PdfStroke> strokes = pages::test::PdfStrokes(pdf);
        const std::vector<pages::test::PdfDot> dots = pages::test::PdfDots(pdf);
        const Paper paper = paperOf(strokes);
        ASSERT_GT(paper.side, 1) << file;
        EXPECT_EQ(pages::test::CommaTicks(strokes, paper.left, paper.side), row.point ? 0u : marks) << file;
        EXPECT_EQ(dots.size(), row.point ? marks : 0u) << file;
        for (const pages::test::PdfDot& dot : dots)
            EXPECT_TRUE(pages::test::OnCellEdge(dot.x, paper.left, paper.side)) << file << " dot at " << dot.x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SheetDecimalMarks,
    ::testing::Values(SheetMarkRow{"BoxPoint", "--format .2N,10 --layout box", 1, 1, true},
                      SheetMarkRow{"BoxComma", "--format ,2N.10 --layout box", 1, 1, false},
                      SheetMarkRow{"DivisionPoint", "--format .2N,10 --layout division", 1, 2, true},
                      SheetMarkRow{"DivisionComma", "--format ,2N.10 --layout division", 1, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutCliRunTest, SquaredPaperSheetsHoldSeveralExercisesPerPage) {
    // The inner quotes keep the shell from taking each semicolon as the end of the command.
    const std::string radicands = "--radicands \"39601;5836,369;0,062;2;1764;40401;7\" ";
    ASSERT_EQ(Cli("--lang EN --format ,2N.10 --layout division " + radicands + "--sheet d.pdf --key dk.pdf").status, 0);
    ASSERT_EQ(Cli("--lang EN --format ,2N.10 " + radicands + "--sheet z.pdf --key zk.pdf").status, 0);
    const std::vector<std::string> pages = pages::test::PdfPages((dir_ / "d.pdf").string());
    ASSERT_GE(pages.size(), 1u);
    // Seven pages would mean one exercise to a page, so fewer proves that at least one page is
    // shared.
    EXPECT_LT(pages.size(), 7u);
    std::string all;
    for (const std::string& page : pages) all += page;
    for (const char* label : {"1.", "2.", "3.", "4.", "5.", "6.", "7."})
        EXPECT_NE(all.find(label), std::string::npos) << label;
    std::size_t onFirst = 0;
    for (const char* label : {"1.", "2.", "3.", "4.", "5.", "6.", "7."})
        if (pages[0].find(label) != std::string::npos) ++onFirst;
    EXPECT_GE(onFirst, 2u);
    // paperOf gives side 0 when it finds fewer than two light vertical lines, which is how plain
    // paper is recognised.
    EXPECT_EQ(paperOf(pages::test::PdfStrokes((dir_ / "z.pdf").string())).side, 0) << "squared paper under Zelmora";
    const std::vector<std::string> zelmora =
        pages::test::NormalisedLines(pages::test::PdfPages((dir_ / "z.pdf").string())[0]);
    EXPECT_TRUE(std::any_of(zelmora.begin(), zelmora.end(),
                            [](const std::string& line) { return line.rfind("1. 39.601", 0) == 0; }));
}

// The practice prints the grid again each time an answer makes it grow, the whole grid at the end.
TEST_F(LayoutCliRunTest, PracticeGrowsTheGrid) {
    // The answers follow the working: digit 1, square 1, remainder 2; digit 9, product 261,
    // remainder 35; digit 9, product 3501, remainder 0. The stream is a temporary, so the file is
    // flushed and closed before the tool reads it.
    std::ofstream(dir_ / "answers.txt") << "1\n1\n2\n9\n261\n35\n9\n3501\n0\n";
    const Run run =
        Cli("--practice --lang EN --format ,2N.10 --encoding cp1252 --line-ends crlf --layout box 39601 "
            "<answers.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    // The first grid has the radicand but no root digit. The second is caught in mid-step: 261 is
    // already subtracted, but its remainder 35 has not been answered yet.
    EXPECT_NE(run.out.find("  ________\r\n\\/3.96.01 |\r\nStep 1 of 3"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\\/3.96.01 | 19\r\n -1       |-----\r\n  2 96    | 29 \xD7 9 = 261\r\n -2 61    |\r\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(fixture("box_39601_at_2.txt")), std::string::npos);
    EXPECT_NE(run.out.find("Score: 3 of 3 steps right at the first try."), std::string::npos);
}

}  // namespace
}  // namespace zelmora::cli::test

// --svg and --png through the real tool: the SVG read back with an XML reader (one text element
// per worksheet line), the PNG's size and a few of its pixels.
#include <gtest/gtest.h>

#include <filesystem>

#include <QImage>
#include <QString>
#include <QXmlStreamReader>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "cli/CommandLine.h"
#include "engine/RaizQuadrada.h"
#include "pictures/PictureMarks.h"
#include "pictures/WorksheetPicture.h"
#include "support/Bytes.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace zelmora::cli::test {
namespace {

using support::BytesOf;

// Each test pairs a child process with a calculation made here: the tool runs in the scratch
// folder, and the expected lines come from the engine linked into the test. The two agree only
// while both work under the same number format, so a change to the format in Run needs the same
// change on the engine's side.
class PictureRun : public engine::test::EngineFixture {
protected:
    // Returns the tool's exit status. The arguments go into the shell line unquoted and after the
    // default --format, so a test can add its own --format, as the grid rows do, and the later one
    // counts. Each run overwrites out.txt and err.txt, so they must be checked before the next
    // call.
    int Run(const std::string& arguments) {
        // The locale variables are dropped so that the tester's own settings cannot change the
        // result; XDG_RUNTIME_DIR is dropped so that Qt meets the unset folder about which
        // PngOfTheSizeOfTheGridOnWhite expects no message.
        const std::string command = "cd '" + folder_.Path().string() +
                                    "' && env -u LC_ALL -u LC_MESSAGES -u LANG -u XDG_RUNTIME_DIR '" + ZELMORA_CLI +
                                    "' --lang EN --format ,2N.10 " + arguments + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        // A shell ended by a signal gives -1, which no test expects as a status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The tool gets bare names because its shell has changed folder; this process has not, so
    // QImage needs the full path.
    std::string Path(const std::string& name) const { return (folder_.Path() / name).string(); }
    // The worksheet as the tool writes it, under the same format and language.
    static base::Lines Worksheet(double radicand) { return base::SplitLines(engine::RaizQuadrada(radicand)); }

    support::ScratchFolder folder_;
};

// Collects the text elements in document order, an empty one as an empty string, so blank
// worksheet lines keep their place. Broken XML ends the loop with the lines read so far, which is
// why the caller checks error before comparing.
std::vector<std::string> svgTextLines(const std::string& svg, QString& error) {
    QXmlStreamReader reader(QByteArray::fromStdString(svg));
    std::vector<std::string> lines;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"text") {
            // Without this attribute a viewer may collapse runs of spaces, and the worksheet's
            // columns would no longer line up.
            EXPECT_EQ(reader.attributes().value(QStringLiteral("xml:space")), u"preserve");
            // Moves the reader on to the closing tag. A child element inside the text counts as an
            // error here, so a line split into several elements does not pass unnoticed.
            lines.push_back(reader.readElementText().toStdString());
        }
    }
    error = reader.hasError() ? reader.errorString() : QString();
    return lines;
}

TEST_F(PictureRun, SvgHasOneTextPerWorksheetLineOfTheCalculationAsked) {
    // Calculations count from 1, so 2 picks 39601 and not the radicand 2 before it.
    ASSERT_EQ(Run("2 39601 --calculation 2 --svg w.svg"), 0) << BytesOf(folder_.Path() / "err.txt");
    EXPECT_EQ(BytesOf(folder_.Path() / "out.txt"), "");
    QString error;
    const std::vector<std::string> lines = svgTextLines(BytesOf(folder_.Path() / "w.svg"), error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    std::vector<std::string> expected;
    // The engine's lines are cp1252 while the SVG reader hands back UTF-8, so they are converted
    // before comparing.
    for (const std::string& line : Worksheet(39601)) expected.push_back(base::Utf8FromCp1252(line));
    EXPECT_EQ(lines, expected);
}

TEST_F(PictureRun, PngOfTheSizeOfTheGridOnWhite) {
    ASSERT_EQ(Run("2 --png w.png --picture-scale 2"), 0) << BytesOf(folder_.Path() / "err.txt");
    EXPECT_EQ(BytesOf(folder_.Path() / "err.txt"), "") << "nothing about the runtime folder Qt finds unset";
    const QImage image(QString::fromStdString(Path("w.png")));
    ASSERT_FALSE(image.isNull());
    // The factor must equal the --picture-scale given above, or the sizes differ.
    const pictures::PictureGeometry g = pictures::GeometryOf(Worksheet(2), 2.0);
    EXPECT_EQ(image.width(), g.width);
    EXPECT_EQ(image.height(), g.height);
    EXPECT_EQ(image.pixel(0, 0), qRgba(255, 255, 255, 255));
    // The first line's band holds dark text.
    bool inked = false;
    const int top = static_cast<int>(g.margin), bottom = static_cast<int>(g.margin + g.lineHeight);
    // A grey level below 100 asks for clearly dark ink, so a faint smoothed edge on the white
    // ground is not enough; both loops stop at the first hit.
    for (int y = top; y < bottom && !inked; ++y)
        for (int x = 0; x < image.width() && !inked; ++x) inked = qGray(image.pixel(x, y)) < 100;
    EXPECT_TRUE(inked);
}

TEST_F(PictureRun, DarkAndTransparentBackgrounds) {
    ASSERT_EQ(Run("2 --png dark.png --picture-dark"), 0) << BytesOf(folder_.Path() / "err.txt");
    ASSERT_EQ(Run("2 --png clear.png --picture-transparent"), 0) << BytesOf(folder_.Path() / "err.txt");
    EXPECT_EQ(QImage(QString::fromStdString(Path("dark.png"))).pixel(0, 0), qRgba(0x1E, 0x1E, 0x1E, 255));
    // Only the alpha is compared, since the colour of a fully transparent pixel has no visible
    // meaning.
    EXPECT_EQ(qAlpha(QImage(QString::fromStdString(Path("clear.png"))).pixel(0, 0)), 0);
}

// Without colour a picture is written in grey levels, which keeps it a fraction of the size;
// a transparent one keeps its alpha. Each carries the worksheet's last line as its Title.
TEST_F(PictureRun, GreyWhereNoColourAndTitledWithTheRoot) {
    ASSERT_EQ(Run("2 --png white.png"), 0) << BytesOf(folder_.Path() / "err.txt");
    ASSERT_EQ(Run("2 --png dark.png --picture-dark"), 0);
    ASSERT_EQ(Run("2 --png clear.png --picture-transparent"), 0);
    for (const char* name : {"white.png", "dark.png"}) {
        const QImage image(QString::fromStdString(Path(name)));
        EXPECT_EQ(image.format(), QImage::Format_Grayscale8) << name;
        EXPECT_EQ(image.text(QStringLiteral("Title")), QStringLiteral("Zelmora - Square Root: :. V\u00AF2,00 = 1,41"))
            << name;
    }
    const QImage clear(QString::fromStdString(Path("clear.png")));
    EXPECT_TRUE(clear.hasAlphaChannel());
    EXPECT_EQ(qAlpha(clear.pixel(0, 0)), 0);
}

// "-" is standard output for the pictures as for --rtf and --pdf, never a file named "-"; one
// stream takes one picture.
TEST_F(PictureRun, DashWritesThePictureToStandardOutput) {
    ASSERT_EQ(Run("2 --svg -"), 0) << BytesOf(folder_.Path() / "err.txt");
    EXPECT_TRUE(BytesOf(folder_.Path() / "out.txt").starts_with("<?xml"));
    ASSERT_EQ(Run("2 --png -"), 0) << BytesOf(folder_.Path() / "err.txt");
    // Checking the very start of the stream also shows that nothing was printed ahead of the
    // picture.
    EXPECT_TRUE(BytesOf(folder_.Path() / "out.txt").starts_with("\x89PNG\r\n"));
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "-"));
    // Status 2 marks a command line that contradicts itself; a request the document cannot meet,
    // such as a missing calculation, ends with 1.
    EXPECT_EQ(Run("2 --svg - --png -"), 2);
    EXPECT_EQ(BytesOf(folder_.Path() / "err.txt"),
              "zelmora-sqrt-cli: --svg - and --png - would both write to standard output; name a file for one of "
              "them\nTry --help for more information.\n");
    EXPECT_EQ(Run("2 --svg same.out --pdf same.out"), 2) << "one file for two outputs";
}

// The elements of a picture's SVG by name, with the text of each <text>.
struct SvgElements {
    // Text anchored in the middle is a grid cell; all other text goes to texts, where the lines
    // outside the grid end up.
    std::vector<std::string> texts, centredTexts;
    std::size_t lines = 0, circles = 0;
};

SvgElements svgElements(const std::string& svg) {
    QXmlStreamReader reader(QByteArray::fromStdString(svg));
    SvgElements elements;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        if (reader.name() == u"line") ++elements.lines;
        if (reader.name() == u"circle") ++elements.circles;
        if (reader.name() != u"text") continue;
        // Read before readElementText, which moves the reader past the start tag and its
        // attributes.
        const bool centred = reader.attributes().value(QStringLiteral("text-anchor")) == u"middle";
        (centred ? elements.centredTexts : elements.texts).push_back(reader.readElementText().toStdString());
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return elements;
}

// A school grid is drawn as the printed pages draw it: its characters one per cell, the radical
// sign, bar and box as lines, the decimal point as a dot; the identity under it stays a line.
struct GridPictureRow {
    const char* name;
    const char* arguments;
    const char* identity;
    // The number of circles expected, one for each decimal point drawn in the grid; a decimal
    // comma adds none, hence 0 for BoxComma.
    std::size_t points;
};

std::ostream& operator<<(std::ostream& os, const GridPictureRow& row) { return os << row.name; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test beside the one PictureRun already has.
class GridPictures : public PictureRun, public ::testing::WithParamInterface<GridPictureRow> {};

TEST_P(GridPictures, SvgDrawsTheGridAsThePrintedPagesDo) {
    ASSERT_EQ(Run(std::string(GetParam().arguments) + " 2 --svg w.svg"), 0) << BytesOf(folder_.Path() / "err.txt");
    const SvgElements svg = svgElements(BytesOf(folder_.Path() / "w.svg"));
    // Outside the grid only an empty line and the identity remain; a grid row left as plain text
    // would show up here as an extra entry.
    EXPECT_EQ(svg.texts, std::vector<std::string>({"", GetParam().identity}));
    for (const std::string& cell : svg.centredTexts)
        EXPECT_EQ(cell.find_first_of("\\/_|"), std::string::npos) << "typed stroke: " << cell;
    EXPECT_GT(svg.centredTexts.size(), 10u);
    EXPECT_GT(svg.lines, 10u);
    EXPECT_EQ(svg.circles, GetParam().points);
}

// The identity is the root's check: 1.41 squared is 1.9881, and 0.0119 more makes 2.0000. Its
// decimal sign follows the row's --format.
INSTANTIATE_TEST_SUITE_P(
    Rows, GridPictures,
    ::testing::Values(GridPictureRow{"BoxComma", "--layout box", "2,0000 = 1,41\u00B2 + 0,0119", 0},
                      GridPictureRow{"BoxPoint", "--layout box --format .2N,10", "2.0000 = 1.41\u00B2 + 0.0119", 1},
                      GridPictureRow{"DivisionPoint", "--layout division --format .2N,10",
                                     "2.0000 = 1.41\u00B2 + 0.0119", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureRun, PngOfAGridIsAsWideAsItsSquareCells) {
    ASSERT_EQ(Run("--layout box 2 --png w.png"), 0) << BytesOf(folder_.Path() / "err.txt");
    const QImage image(QString::fromStdString(Path("w.png")));
    ASSERT_FALSE(image.isNull());
    // Sets the engine in this process to the format Run gives the tool; the box layout below
    // likewise mirrors --layout box.
    UseFormat(",2N.10");
    engine::WorksheetOptions options;
    options.layout = engine::WorksheetLayout::Box;
    const base::Lines lines = base::SplitLines(engine::RaizQuadrada(2, options));
    // MarksOf measures the grid with its square cells, whereas GeometryOf, used below for
    // contrast, gives the narrower size of the same lines as plain characters.
    const pictures::PictureGeometry g = pictures::MarksOf(lines, 1.0).geometry;
    EXPECT_EQ(image.width(), g.width);
    EXPECT_EQ(image.height(), g.height);
    EXPECT_GT(image.width(), pictures::GeometryOf(lines, 1.0).width) << "square cells, wider than the characters";
    // The squared paper's light blue line runs along the grid's top edge.
    bool paper = false;
    const int top = static_cast<int>(g.margin);
    // Three pixel rows are searched because the margin was cut to a whole number and the line may
    // fall beside it. White, grey and black have equal red and blue, so blue must exceed red by
    // more than 10 to count as paper.
    for (int y = top - 1; y <= top + 1 && !paper; ++y)
        for (int x = top + 2; x < image.width() - top && !paper; ++x)
            paper = qBlue(image.pixel(x, y)) > qRed(image.pixel(x, y)) + 10;
    EXPECT_TRUE(paper);
}

TEST_F(PictureRun, MissingCalculationIsAnError) {
    // The command line itself is valid; the failure comes from the document, which holds one
    // calculation.
    EXPECT_EQ(Run("2 --calculation 3 --svg w.svg"), 1);
    EXPECT_EQ(BytesOf(folder_.Path() / "err.txt"), "zelmora-sqrt-cli: the document has no calculation 3\n");
}

struct ProblemRow {
    std::string name;
    std::vector<std::string> arguments;
    // The exact error expected from the parser; empty means the arguments are accepted.
    std::string message;
};

// GoogleTest calls this to show a row by its name in failure messages.
void PrintTo(const ProblemRow& row, std::ostream* os) { *os << row.name; }

class PictureProblemRows : public ::testing::TestWithParam<ProblemRow> {};

// The parser is called directly, so no process starts and none of the named files is needed.
TEST_P(PictureProblemRows, Refused) { EXPECT_EQ(ParseCommandLine(GetParam().arguments).error, GetParam().message); }

INSTANTIATE_TEST_SUITE_P(
    Rows, PictureProblemRows,
    ::testing::Values(ProblemRow{"calculation_without_picture",
                                 {"--calculation", "2", "2"},
                                 "--calculation and the --picture options need --svg or --png"},
                      ProblemRow{"calculation_zero",
                                 {"--svg", "a.svg", "--calculation", "0", "2"},
                                 "--calculation takes a calculation number from 1, not \"0\""},
                      ProblemRow{"scale_too_large",
                                 {"--png", "a.png", "--picture-scale", "9", "2"},
                                 "--picture-scale takes a number from 0.25 to 8, not \"9\""},
                      ProblemRow{"scale_not_a_number",
                                 {"--png", "a.png", "--picture-scale", "big", "2"},
                                 "--picture-scale takes a number from 0.25 to 8, not \"big\""},
                      ProblemRow{"with_worksheet",
                                 {"--worksheet", "--svg", "a.svg", "2"},
                                 "--svg and --png cannot be combined with --worksheet, --practice or --exercises"},
                      ProblemRow{
                          "fine", {"--svg", "a.svg", "--calculation", "2", "--picture-scale", "0.5", "2", "3"}, ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zelmora::cli::test

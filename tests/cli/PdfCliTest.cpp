// The tool's PDF files, read back with poppler: the printed result text (--pdf) and the
// exercise sheet with its answer key (--exercises), made without a display.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/Cp1252.h"
#include "document/CalculationDocument.h"
#include "document/Export.h"
#include "engine/ConfigLines.h"
#include "engine/ExactCalculation.h"
#include "engine/ExactWorksheet.h"
#include "engine/RaizQuadrada.h"
#include "exercises/ExerciseSheet.h"
#include "exercises/GivenRadicands.h"
#include "support/DocumentTest.h"
#include "support/PdfText.h"

namespace zelmora::pages::test {
namespace {

// Gives the tests one way to start the tool, and a folder where its PDF files can be compared with
// what the same library code produces inside the test process.
class PdfCliTest : public document::test::DocumentTest {
protected:
    // The real tool in the test's folder, with neither a display nor a Qt platform named unless
    // the environment names them.
    int Cli(const std::string& arguments, std::string* out = nullptr, const std::string& environment = "") {
        const std::string folder = PathOf("");
        // The extra environment stands after the -u options and before the program, so it may hold
        // further -u options followed by NAME=value settings. An assignment there wins over the
        // removal of the same name.
        const std::string command = "cd '" + folder + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                    environment + " '" ZELMORA_CLI "' " + arguments + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        // Standard output is read only when the caller asks for it; error text stays in err.txt
        // until the next run.
        if (out != nullptr) *out = base::ReadFileBytes(PathOf("out.txt")).value_or("");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(PdfCliTest, PdfOfTheResultHoldsEveryLineAndNothingIsPrinted) {
    std::string out;
    ASSERT_EQ(Cli("--lang EN --format ,2N.10 --pdf result.pdf 2 39601 12345,678", &out), 0);
    EXPECT_EQ(out, "");
    // Builds the same three calculations in this process, to have the lines the PDF must show.
    // Only the first radicand begins with 2, and it goes in without AddNew; the others each need a
    // new calculation.
    document::CalculationDocument doc;
    doc.Initialise();
    for (const char* radicand : {"2", "39601", "12345,678"}) {
        if (radicand[0] != '2') doc.AddNew();
        doc.SetInputText(radicand);
        doc.Calculate();
    }
    const base::Lines lines = document::ExportLinesOf(doc.ResultText());
    // FirstMissingInOrder gives the first text it cannot find in sequence, so an empty result
    // means that all of them are there in order, and a failure names the missing line.
    EXPECT_EQ(FirstMissingInOrder(ExpectedLines(lines), PdfPages(PathOf("result.pdf"))), "");
    EXPECT_EQ(BoldTexts(PathOf("result.pdf")).size(), 4u);  // the title and the three headers
}

// The same choices as SheetArguments, in the form the library takes. The two must stay in step, or
// the lists drawn from them differ. The number format is not part of these options; the tests set
// it through engine::ConfigLines.
exercises::ExerciseOptions sheetOptions() {
    exercises::ExerciseOptions o;
    o.count = 12;
    o.minPairs = 1;
    o.maxPairs = 3;
    o.radicandPlaces = 2;
    o.perfect = exercises::PerfectSquares::Some;
    o.seed = 777;
    o.title = "Class 7b";
    return o;
}

// Ends in a blank so that the file options can be appended directly. The title has quotes of its
// own because it passes through the shell.
const char* const SheetArguments =
    "--lang EN --format ,3N.10 --exercises 12 --pairs 1-3 --radicand-places 2 --perfect some --seed 777 "
    "--title 'Class 7b' ";

TEST_F(PdfCliTest, ExercisesWriteSheetKeyAndDocumentTheSameForTheSameSeed) {
    ASSERT_EQ(Cli(std::string(SheetArguments) + "--sheet s1.pdf --key k1.pdf --save e.zlr_sqr"), 0);
    ASSERT_EQ(Cli(std::string(SheetArguments) + "--sheet s2.pdf --key k2.pdf"), 0);
    // Sets the format for this process to that of the command line. It has to come before the
    // sheet is built, since the worksheets are worked out in the format in force.
    engine::ConfigLines() = {",3N.10"};
    const exercises::ExerciseOptions o = sheetOptions();
    const std::vector<exercises::Exercise> list = exercises::GenerateExercises(o);
    const exercises::ExerciseSheet sheet = exercises::BuildExerciseSheet(o, list);

    const std::vector<std::string> sheetPages = PdfPagesInDrawingOrder(PathOf("s1.pdf"));
    std::vector<std::string> radicands, keyLines;
    for (const exercises::SheetEntry& entry : sheet.entries) {
        radicands.push_back(std::to_string(entry.number) + ". " + entry.plainRadicand);
        keyLines.push_back(radicands.back());
        // Only lines with a bar are expected from each worksheet. The numbered radicand goes in
        // before them, so the search in order also ties each working to its own exercise.
        for (const std::string& line : ExpectedLines(entry.worksheet))
            if (line.find('|') != std::string::npos) keyLines.push_back(line);
    }
    EXPECT_EQ(FirstMissingInOrder(radicands, sheetPages), "");
    EXPECT_EQ(FirstMissingInOrder(keyLines, PdfPagesInDrawingOrder(PathOf("k1.pdf"))), "");
    // The same files, byte for byte.
    EXPECT_EQ(base::ReadFileBytes(PathOf("s1.pdf")), base::ReadFileBytes(PathOf("s2.pdf")));
    EXPECT_EQ(base::ReadFileBytes(PathOf("k1.pdf")), base::ReadFileBytes(PathOf("k2.pdf")));
    // Also guards the two comparisons above: if no file could be read, all the results would be
    // equally empty and those would pass, but this one would fail.
    EXPECT_NE(base::ReadFileBytes(PathOf("s1.pdf")), base::ReadFileBytes(PathOf("k1.pdf")));

    const auto saved = base::ReadLinesFile(PathOf("e.zlr_sqr"));
    ASSERT_TRUE(saved.has_value());
    // The first line of a saved document is the number of its calculations, one for each exercise.
    EXPECT_EQ(saved->front(), std::to_string(list.size()));
}

TEST_F(PdfCliTest, GivenRadicandsMakeTheSheetAndTheKeyOfThemInTheirOrder) {
    // The list has a blank after one semicolon and none after the other; both must be accepted.
    // The single quotes keep the shell from splitting the command at the semicolons.
    ASSERT_EQ(Cli("--lang EN --format ,2N.10 --radicands '39601; 2,25;12345,678' --sheet s.pdf --key k.pdf"), 0);
    ASSERT_EQ(Cli("--lang EN --format ,2N.10 --radicands '39601;2,25' --show-pairs --sheet p.pdf --key q.pdf"), 0);
    engine::ConfigLines() = {",2N.10"};
    EXPECT_EQ(FirstMissingInOrder({"1. 39.601", "2. 2,25", "3. 12.345,678"}, PdfPagesInDrawingOrder(PathOf("s.pdf"))),
              "");
    // With --show-pairs the first pair is filled up with a zero and the decimals run to two pairs,
    // one for each root place: 39601 becomes 03.96.01,00.00 and 2,25 becomes 02,25.00.
    EXPECT_EQ(FirstMissingInOrder({"1. 03.96.01,00.00", "2. 02,25.00"}, PdfPagesInDrawingOrder(PathOf("p.pdf"))), "");
    exercises::ExerciseOptions given;
    given.givenRadicands = true;
    const exercises::ExerciseSheet key =
        exercises::BuildExerciseSheet(given, exercises::ParseRadicandList("39601; 2,25;12345,678", ',').exercises);
    std::vector<std::string> keyLines;
    for (const exercises::SheetEntry& entry : key.entries)
        for (const std::string& line : ExpectedLines(entry.worksheet))
            if (line.find('|') != std::string::npos) keyLines.push_back(line);
    EXPECT_EQ(FirstMissingInOrder(keyLines, PdfPagesInDrawingOrder(PathOf("k.pdf"))), "");
    // Here the text is expected to be missing, so the function returns it. Radicands that were
    // given are not drawn, and the key must not claim a seed for them.
    EXPECT_EQ(FirstMissingInOrder({"Seed 1"}, PdfPagesInDrawingOrder(PathOf("k.pdf"))), "Seed 1");
}

// A display that cannot be reached (a closed ssh session, Wayland without Qt's plugin) changes
// nothing: the tool draws offscreen and says nothing about the runtime folder of windows.
TEST_F(PdfCliTest, AStaleDisplayGivesTheSameFilesAndNoNoise) {
    const std::string sheet = std::string(SheetArguments) + "--sheet s.pdf --key k.pdf";
    // The renames run only if the tool succeeds. They move the first pair of files out of the way,
    // so that the next run, which uses the same names, can be compared with them.
    ASSERT_EQ(Cli(sheet + " && mv s.pdf s0.pdf && mv k.pdf k0.pdf", nullptr, "-u XDG_RUNTIME_DIR"), 0);
    EXPECT_EQ(base::ReadFileBytes(PathOf("err.txt")), "");
    // Names an X display, a Wayland display and the xcb platform together, so the tool must fall
    // back to offscreen drawing whichever of them it looks at first.
    ASSERT_EQ(Cli(sheet, nullptr, "-u XDG_RUNTIME_DIR DISPLAY=:99 WAYLAND_DISPLAY=wayland-99 QT_QPA_PLATFORM=xcb"), 0);
    EXPECT_EQ(base::ReadFileBytes(PathOf("err.txt")), "");
    EXPECT_EQ(base::ReadFileBytes(PathOf("s.pdf")), base::ReadFileBytes(PathOf("s0.pdf")));
    EXPECT_EQ(base::ReadFileBytes(PathOf("k.pdf")), base::ReadFileBytes(PathOf("k0.pdf")));
    // The printed result is tried as well as the sheet, this time with an X display alone and no
    // platform named.
    EXPECT_EQ(Cli("--lang EN 2 --pdf r.pdf", nullptr, "DISPLAY=:99"), 0);
    EXPECT_EQ(FirstMissingInOrder({"Nº[1] Extraction of square root"}, PdfPages(PathOf("r.pdf"))), "");
}

struct BadExerciseRow {
    const char* name;
    const char* arguments;
};

class BadExerciseRows : public PdfCliTest, public ::testing::WithParamInterface<BadExerciseRow> {};

TEST_P(BadExerciseRows, AreUsageErrorsAndWriteNothing) {
    // Exit code 2 is the tool's answer to a usage error, which sets these rows apart from a run
    // that fails for some other reason.
    EXPECT_EQ(Cli(GetParam().arguments), 2);
    EXPECT_FALSE(std::filesystem::exists(PathOf("s.pdf")));
    const std::string error = base::ReadFileBytes(PathOf("err.txt")).value_or("");
    // The message has to begin with the name of the tool, so an error printed by the shell or by a
    // library does not satisfy the check.
    EXPECT_NE(error.find("zelmora-sqrt-cli: "), std::string::npos) << error;
}

// The rows cover numbers out of range, values that cannot be read, and options that exclude or
// require each other. One bad entry refuses a whole list, as in "2;x3". Under ",2N.10" the point
// is the grouping symbol, so 1.234 is refused and not read as a decimal number. WorksheetAndPdf
// also names its output s.pdf, so the shared check for a missing file covers it.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, BadExerciseRows,
    ::testing::ValuesIn(std::vector<BadExerciseRow>{
        {"NoExercise", "--exercises 0 --sheet s.pdf --key k.pdf"},
        {"TooManyExercises", "--exercises 61 --sheet s.pdf --key k.pdf"},
        {"NotANumber", "--exercises ten --sheet s.pdf --key k.pdf"},
        {"PairsBeyondEight", "--exercises 3 --pairs 2-9 --sheet s.pdf --key k.pdf"},
        {"PairsReversed", "--exercises 3 --pairs 3-2 --sheet s.pdf --key k.pdf"},
        {"RadicandPlacesBeyondThree", "--exercises 3 --radicand-places 4 --sheet s.pdf --key k.pdf"},
        {"UnknownShareOfSquares", "--exercises 3 --perfect many --sheet s.pdf --key k.pdf"},
        {"SeedNotANumber", "--exercises 3 --seed x1 --sheet s.pdf --key k.pdf"},
        {"WithoutKey", "--exercises 3 --sheet s.pdf"},
        {"KeyWithoutExercises", "--sheet s.pdf --key k.pdf 2"},
        {"WithRadicands", "--exercises 3 --sheet s.pdf --key k.pdf 2"},
        {"WorksheetAndPdf", "--worksheet --pdf s.pdf 2"},
        {"GivenRadicandNotANumber", "--radicands '2;x3' --sheet s.pdf --key k.pdf"},
        {"GivenRadicandWithGrouping", "--format ,2N.10 --radicands '1.234' --sheet s.pdf --key k.pdf"},
        {"GivenRadicandWithThirtyOnePlaces",
         "--format ,2N.10 --radicands '2,1234567890123456789012345678901' --sheet s.pdf --key k.pdf"},
        {"GivenRadicandOfSixteenDigits", "--radicands 1234567890123456 --sheet s.pdf --key k.pdf"},
        {"GivenRadicandsNone", "--radicands ' ; ' --sheet s.pdf --key k.pdf"},
        {"GivenRadicandsAndExercises", "--exercises 3 --radicands 2 --sheet s.pdf --key k.pdf"},
        {"GivenRadicandsWithoutKey", "--radicands 2 --sheet s.pdf"},
    }),
    [](const ::testing::TestParamInfo<BadExerciseRow>& info) { return std::string(info.param.name); });

// Radicand places are honoured to the last decimal or refused before any file is written.
struct RadicandPlacesRow {
    const char* name;
    // Must begin with --format and a format of six characters, because the test cuts the format
    // out by position.
    const char* arguments;
    int status;
    int decimals;         // of every radicand, when honoured
    const char* refusal;  // a piece of the message, when refused
};

class RadicandPlacesRows : public PdfCliTest, public ::testing::WithParamInterface<RadicandPlacesRow> {};

// Gives what follows the comma, or an empty string for a whole number. It suits only formats with
// a decimal comma, as all the rows of the table below have.
std::string decimalsOf(const std::string& typed) {
    const auto comma = typed.find(',');
    return comma == std::string::npos ? std::string() : typed.substr(comma + 1);
}

TEST_P(RadicandPlacesRows, AreHonouredOrRefused) {
    const RadicandPlacesRow row = GetParam();
    // "--format " is nine characters long, and the six after it are the format, such as ",3N.10".
    const std::string format = std::string(row.arguments).substr(9, 6);  // "--format ,3N.10 ..."
    ASSERT_EQ(Cli(std::string(row.arguments) + " --seed 7 --sheet s.pdf --key k.pdf --save e.zlr_sqr"), row.status);
    if (row.status != 0) {
        const std::string error = base::ReadFileBytes(PathOf("err.txt")).value_or("");
        EXPECT_NE(error.find(row.refusal), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(PathOf("s.pdf")));
        EXPECT_FALSE(std::filesystem::exists(PathOf("k.pdf")));
        // A refused row has no saved document or key to examine, so the test ends here.
        return;
    }
    const auto saved = base::ReadLinesFile(PathOf("e.zlr_sqr"));
    ASSERT_TRUE(saved.has_value());
    engine::ConfigLines() = {format};
    std::vector<std::string> heads;
    // The first line is the count, and the typed radicands stand at indices 2, 4, 6 and so on,
    // which is why the loop starts at 2 and skips every other line.
    for (std::size_t i = 2; i < saved->size(); i += 2) {
        const std::string& typed = (*saved)[i];
        const std::string decimals = decimalsOf(typed);
        ASSERT_EQ(decimals.size(), static_cast<std::size_t>(row.decimals)) << typed;
        // A last decimal of 0 would mean that the number really has fewer places than asked. The
        // guard is needed because back() must not be called on an empty string, which is what a
        // row with no places gives.
        if (!decimals.empty()) {
            EXPECT_NE(decimals.back(), '0') << typed;
        }
        // The key's worksheet works every decimal drawn, to the root's places at least.
        const int rootPlaces = std::max(engine::FormatInForce().DecimalPlaces, (row.decimals + 1) / 2);
        const std::string pairs = engine::CalculateExact(typed, rootPlaces).pairText;
        std::string shown = decimalsOf(pairs);
        // Takes out the points between pairs so that the digits can be compared: pairs shown as
        // 02,25.00 give 2500, which begins with the typed decimals 25. Zeros added to fill up the
        // pairs may follow.
        shown.erase(std::remove(shown.begin(), shown.end(), '.'), shown.end());
        EXPECT_EQ(shown.substr(0, decimals.size()), decimals) << typed << " as " << pairs;
        heads.push_back(" " + pairs + " |");
    }
    // Without this a saved file that held no radicands would skip the loop and let the test pass
    // with nothing checked.
    ASSERT_FALSE(heads.empty());
    // Brings the heads into the form in which PDF text is compared. Each may stand on any page;
    // their order is not checked here.
    std::vector<std::string> expected = ExpectedLines(heads);
    const std::vector<std::string> pages = PdfPages(PathOf("k.pdf"));
    for (const std::string& head : expected) {
        const bool found = std::any_of(pages.begin(), pages.end(),
                                       [&](const std::string& page) { return page.find(head) != std::string::npos; });
        EXPECT_TRUE(found) << head;
    }
}

// Two limits meet in this table: the places of the number format and the digits left beside the
// pairs. Six pairs with three places and seven pairs with one both make 15 digits and are
// accepted; seven with two make 16 and are refused. For a range such as 1-7 the upper end decides,
// since a radicand of that size may be drawn.
INSTANTIATE_TEST_SUITE_P(
    Table, RadicandPlacesRows,
    ::testing::ValuesIn(std::vector<RadicandPlacesRow>{
        {"ThreeBeyondTheFormatsTwo", "--format ,2N.10 --lang EN --exercises 4 --pairs 1-2 --radicand-places 3", 2, 0,
         "at most 2, the places of the root's number format"},
        {"ThreeInAThreePlaceFormat", "--format ,3N.10 --lang EN --exercises 4 --pairs 1-2 --radicand-places 3", 0, 3,
         ""},
        {"OneInAOnePlaceFormat", "--format ,1N.10 --lang EN --exercises 4 --pairs 1-2 --radicand-places 1", 0, 1, ""},
        {"EightPairsLeaveNoRoom", "--format ,3N.10 --lang EN --exercises 4 --pairs 8-8 --radicand-places 1", 2, 0,
         "at most 0 with 8 digit pairs"},
        {"SevenPairsTakeOne", "--format ,3N.10 --lang EN --exercises 4 --pairs 7-7 --radicand-places 1", 0, 1, ""},
        {"SevenPairsRefuseTwo", "--format ,3N.10 --lang EN --exercises 4 --pairs 7-7 --radicand-places 2", 2, 0,
         "at most 1 with 7 digit pairs"},
        {"TheLargestPairsDecide", "--format ,3N.10 --lang EN --exercises 4 --pairs 1-7 --radicand-places 3", 2, 0,
         "at most 1 with 7 digit pairs"},
        {"SixPairsTakeThree", "--format ,3N.10 --lang EN --exercises 4 --pairs 6-6 --radicand-places 3", 0, 3, ""},
        {"NoPlacesFitEightPairs", "--format ,1N.10 --lang EN --exercises 4 --pairs 8-8 --radicand-places 0", 0, 0, ""},
        {"RefusedInSpanish", "--format ,2N.10 --lang ES --exercises 4 --pairs 1-2 --radicand-places 3", 2, 0,
         "Decimales del radicando: 3 pedidos, como máximo 2"},
        {"RefusedInPortuguese", "--format ,3N.10 --lang PT --exercises 4 --pairs 8-8 --radicand-places 1", 2, 0,
         "no máximo 0 com 8 pares de algarismos"},
    }),
    [](const ::testing::TestParamInfo<RadicandPlacesRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::pages::test

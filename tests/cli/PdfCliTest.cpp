// The tool's PDF files, read back with poppler: the printed result text (--pdf) and the
// exercise sheet with its answer key (--exercises), made without a display.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/Cp1252.h"
#include "document/CalculationDocument.h"
#include "document/Export.h"
#include "engine/ConfigLines.h"
#include "exercises/ExerciseSheet.h"
#include "support/DocumentTest.h"
#include "support/PdfText.h"

namespace zelmora::pages::test {
namespace {

class PdfCliTest : public document::test::DocumentTest {
protected:
    // The real tool in the test's folder, with neither a display nor a Qt platform named unless
    // the environment names them.
    int Cli(const std::string& arguments, std::string* out = nullptr, const std::string& environment = "") {
        const std::string folder = PathOf("");
        const std::string command = "cd '" + folder + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                    environment + " '" ZELMORA_CLI "' " + arguments + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        if (out != nullptr) *out = base::ReadFileBytes(PathOf("out.txt")).value_or("");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(PdfCliTest, PdfOfTheResultHoldsEveryLineAndNothingIsPrinted) {
    std::string out;
    ASSERT_EQ(Cli("--lang EN --format ,2N.10 --pdf result.pdf 2 39601 12345,678", &out), 0);
    EXPECT_EQ(out, "");
    document::CalculationDocument doc;
    doc.Initialise();
    for (const char* radicand : {"2", "39601", "12345,678"}) {
        if (radicand[0] != '2') doc.AddNew();
        doc.SetInputText(radicand);
        doc.Calculate();
    }
    const base::Lines lines = document::ExportLinesOf(doc.ResultText());
    EXPECT_EQ(FirstMissingInOrder(ExpectedLines(lines), PdfPages(PathOf("result.pdf"))), "");
    EXPECT_EQ(BoldTexts(PathOf("result.pdf")).size(), 4u);  // the title and the three headers
}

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

const char* const SheetArguments =
    "--lang EN --format ,3N.10 --exercises 12 --pairs 1-3 --radicand-places 2 --perfect some --seed 777 "
    "--title 'Class 7b' ";

TEST_F(PdfCliTest, ExercisesWriteSheetKeyAndDocumentTheSameForTheSameSeed) {
    ASSERT_EQ(Cli(std::string(SheetArguments) + "--sheet s1.pdf --key k1.pdf --save e.zlr_sqr"), 0);
    ASSERT_EQ(Cli(std::string(SheetArguments) + "--sheet s2.pdf --key k2.pdf"), 0);
    engine::ConfigLines() = {",3N.10"};
    const exercises::ExerciseOptions o = sheetOptions();
    const std::vector<exercises::Exercise> list = exercises::GenerateExercises(o);
    const exercises::ExerciseSheet sheet = exercises::BuildExerciseSheet(o, list);

    const std::vector<std::string> sheetPages = PdfPages(PathOf("s1.pdf"));
    std::vector<std::string> radicands, keyLines;
    for (const exercises::SheetEntry& entry : sheet.entries) {
        radicands.push_back(std::to_string(entry.number) + ". \u221A " + entry.radicand);
        keyLines.push_back(radicands.back());
        for (const std::string& line : ExpectedLines(entry.worksheet)) keyLines.push_back(line);
    }
    EXPECT_EQ(FirstMissingInOrder(radicands, sheetPages), "");
    EXPECT_EQ(FirstMissingInOrder(keyLines, PdfPages(PathOf("k1.pdf"))), "");
    // The same files, byte for byte.
    EXPECT_EQ(base::ReadFileBytes(PathOf("s1.pdf")), base::ReadFileBytes(PathOf("s2.pdf")));
    EXPECT_EQ(base::ReadFileBytes(PathOf("k1.pdf")), base::ReadFileBytes(PathOf("k2.pdf")));
    EXPECT_NE(base::ReadFileBytes(PathOf("s1.pdf")), base::ReadFileBytes(PathOf("k1.pdf")));

    const auto saved = base::ReadLinesFile(PathOf("e.zlr_sqr"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->front(), std::to_string(list.size()));
}

// A display that cannot be reached (a closed ssh session, Wayland without Qt's plugin) changes
// nothing: the tool draws offscreen and says nothing about the runtime folder of windows.
TEST_F(PdfCliTest, AStaleDisplayGivesTheSameFilesAndNoNoise) {
    const std::string sheet = std::string(SheetArguments) + "--sheet s.pdf --key k.pdf";
    ASSERT_EQ(Cli(sheet + " && mv s.pdf s0.pdf && mv k.pdf k0.pdf", nullptr, "-u XDG_RUNTIME_DIR"), 0);
    EXPECT_EQ(base::ReadFileBytes(PathOf("err.txt")), "");
    ASSERT_EQ(Cli(sheet, nullptr, "-u XDG_RUNTIME_DIR DISPLAY=:99 WAYLAND_DISPLAY=wayland-99 QT_QPA_PLATFORM=xcb"), 0);
    EXPECT_EQ(base::ReadFileBytes(PathOf("err.txt")), "");
    EXPECT_EQ(base::ReadFileBytes(PathOf("s.pdf")), base::ReadFileBytes(PathOf("s0.pdf")));
    EXPECT_EQ(base::ReadFileBytes(PathOf("k.pdf")), base::ReadFileBytes(PathOf("k0.pdf")));
    EXPECT_EQ(Cli("--lang EN 2 --pdf r.pdf", nullptr, "DISPLAY=:99"), 0);
    EXPECT_EQ(FirstMissingInOrder({"Nº[1] Extraction of square root"}, PdfPages(PathOf("r.pdf"))), "");
}

struct BadExerciseRow {
    const char* name;
    const char* arguments;
};

class BadExerciseRows : public PdfCliTest, public ::testing::WithParamInterface<BadExerciseRow> {};

TEST_P(BadExerciseRows, AreUsageErrorsAndWriteNothing) {
    EXPECT_EQ(Cli(GetParam().arguments), 2);
    EXPECT_FALSE(std::filesystem::exists(PathOf("s.pdf")));
    const std::string error = base::ReadFileBytes(PathOf("err.txt")).value_or("");
    EXPECT_NE(error.find("zelmora-sqrt-cli: "), std::string::npos) << error;
}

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
    }),
    [](const ::testing::TestParamInfo<BadExerciseRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::pages::test

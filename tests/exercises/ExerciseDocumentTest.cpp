/*
 * Loads generated exercises into a calculation document and looks for each expected square root
 * worksheet, under its exercise number, in the document's result text. The expected blocks come
 * from the engine directly or from the answer key, so document and key cannot drift apart
 * unnoticed. The number format is global state that the tests replace as they go, so the order of
 * those assignments matters.
 */
#include "exercises/ExerciseDocument.h"

#include <gtest/gtest.h>

#include "document/AnsweredDocumentUi.h"
#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"
#include "exercises/ExerciseSheet.h"
#include "support/DocumentTest.h"

namespace zelmora::exercises::test {
namespace {

class ExerciseDocumentTest : public document::test::DocumentTest {};

TEST_F(ExerciseDocumentTest, EveryExerciseBecomesOneNumberedCalculation) {
    ExerciseOptions o;
    o.count = 5;
    o.minPairs = 2;
    o.maxPairs = 3;
    o.radicandPlaces = 3;
    o.rootPlaces = 3;
    o.seed = 314;
    const std::vector<Exercise> exercises = GenerateExercises(o);
    document::CalculationDocument doc;
    LoadExercises(doc, exercises, o.rootPlaces);

    EXPECT_EQ(doc.CalculationList().size(), exercises.size() + 1);  // with the placeholder
    // The expected blocks are worked in the format in force, so it must now ask for three places,
    // as rootPlaces did when the document was loaded.
    engine::ConfigLines() = {",3N.10"};
    for (const Exercise& e : exercises) {
        const std::string number = std::to_string(e.number);
        const std::string block =
            "N\xBA[" + number + "] Extraction of square root\r\n\r\n" + engine::RaizQuadrada(e.value);
        EXPECT_NE(doc.ResultText().find(block), std::string::npos) << e.digits;
    }
    engine::ConfigLines() = {",2N.10"};
    EXPECT_EQ(engine::FormatInForce().DecimalPlaces, 2);
}

// "Open as document" and the answer key work the same digits: in a school grid every decimal
// of the radicand, also past the number format's places.
TEST_F(ExerciseDocumentTest, TheDocumentOfASchoolSheetShowsItsKeysGrids) {
    ExerciseOptions o;
    o.count = 6;
    o.minPairs = 2;
    o.maxPairs = 4;
    o.radicandPlaces = 3;
    o.seed = 2718;
    const std::vector<Exercise> exercises = GenerateExercises(o);
    for (const engine::WorksheetLayout layout : {engine::WorksheetLayout::Box, engine::WorksheetLayout::Division}) {
        o.layout = layout;
        const ExerciseSheet sheet = BuildExerciseSheet(o, exercises);
        document::CalculationDocument doc;
        // The layout is set before loading, and to the same value as the sheet's, since the blocks
        // are compared text for text.
        doc.SetWorksheetLayout(layout);
        LoadExercises(doc, exercises, o.rootPlaces);
        for (const SheetEntry& entry : sheet.entries) {
            std::string block = "N\xBA[" + std::to_string(entry.number) + "] Extraction of square root\r\n\r\n";
            for (const std::string& line : entry.worksheet) block += line + "\r\n";
            EXPECT_NE(doc.ResultText().find(block), std::string::npos) << entry.plainRadicand << "\n" << block;
        }
        document::AnsweredDocumentUi ui;
        ui.savePath = ui.openPath = PathOf("sheet.zlr_sqr");
        // Taken before Initialise and Open, so the reopened file is compared with what was shown
        // before saving.
        const std::string shown = doc.ResultText();
        ASSERT_TRUE(doc.SaveAs(ui));
        doc.Initialise();
        ASSERT_TRUE(doc.Open(ui).Opened);
        EXPECT_EQ(doc.ResultText(), shown) << "saved and opened again";
    }
}

// Only the decimal symbol changes: the format's grouping symbol is not written, and an integer
// gets no symbol at all.
TEST_F(ExerciseDocumentTest, TypedRadicandUsesTheDecimalSymbolInForce) {
    Exercise e;
    e.digits = "1234.567";
    EXPECT_EQ(TypedRadicand(e), "1234,567");
    engine::ConfigLines() = {".2N,10"};
    EXPECT_EQ(TypedRadicand(e), "1234.567");
    e.digits = "81";
    EXPECT_EQ(TypedRadicand(e), "81");
}

}  // namespace
}  // namespace zelmora::exercises::test

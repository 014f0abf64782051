// Worksheet additions reach the document's blocks from the calculation on; without them the
// block is the plain worksheet's.
#include "support/DocumentTest.h"

namespace zelmora::document::test {
namespace {

using WorksheetOptionsTest = DocumentTest;

engine::WorksheetOptions numberedNotes() {
    engine::WorksheetOptions options;
    options.stepNotes = [](const engine::ExtractionStep& step) {
        return std::vector<std::string>{"note of step " + std::to_string(step.position)};
    };
    return options;
}

TEST_F(WorksheetOptionsTest, NotesOnlyInBlocksCalculatedWithThem) {
    CalculationDocument doc;
    doc.SetInputText("2");
    doc.Calculate();
    const std::string plain = doc.ResultText();
    EXPECT_NE(plain.find(engine::RaizQuadrada(2)), std::string::npos);

    doc.SetWorksheetOptions(numberedNotes());
    doc.Calculate();
    EXPECT_NE(doc.ResultText().find(engine::RaizQuadrada(2, numberedNotes())), std::string::npos);
    EXPECT_NE(doc.ResultText().find("| note of step 3\r\n"), std::string::npos);

    doc.SetWorksheetOptions({});
    doc.Calculate();
    EXPECT_EQ(doc.ResultText(), plain);
}

}  // namespace
}  // namespace zelmora::document::test

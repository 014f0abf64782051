// Unsaved work of the real document: when it counts, what the window's title says, and the
// question before closing with each of its answers.
#include <gtest/gtest.h>

#include "support/DocumentTest.h"
#include "document/CalculationDocument.h"
#include "document/UnsavedWork.h"
#include "base/TextLines.h"
#include "support/Bytes.h"

namespace zelmora::document {
namespace {

using support::BytesOrMissing;
using test::CalculateAt;
using test::ScriptedUi;

// Adds nothing to its base; it gives these tests a suite name of their own and lets CloseQuestion
// below build on the same ground.
class UnsavedWorkTest : public test::DocumentTest {};

TEST_F(UnsavedWorkTest, TheTitleNamesTheFileAndMarksWorkNotSaved) {
    CalculationDocument doc;
    EXPECT_FALSE(doc.HasUnsavedWork());
    EXPECT_EQ(MainWindowTitle(doc), "Zelmora - Square Root");
    CalculateAt(doc, 1, "49");
    // Without a file the title has no name part, so the asterisk stands directly before the
    // program name.
    EXPECT_EQ(MainWindowTitle(doc), "*Zelmora - Square Root");

    ScriptedUi ui;
    ui.saveChoices = {PathOf("doc1.zlr_sqr")};
    ASSERT_TRUE(doc.SaveAs(ui));
    EXPECT_EQ(MainWindowTitle(doc), "doc1.zlr_sqr - Zelmora - Square Root");
    // Neither call changes a radicand, so the comparison with the saved ones still finds no
    // difference.
    doc.BriefExplanation();
    doc.InputLeft();
    EXPECT_EQ(MainWindowTitle(doc), "doc1.zlr_sqr - Zelmora - Square Root") << "only the radicands are saved";
    // A new calculation makes the list of radicands longer than the saved one, which counts as
    // unsaved work before anything is calculated in it.
    doc.AddNew();
    EXPECT_EQ(MainWindowTitle(doc), "*doc1.zlr_sqr - Zelmora - Square Root");
    ASSERT_TRUE(doc.Save(ui));
    EXPECT_EQ(MainWindowTitle(doc), "doc1.zlr_sqr - Zelmora - Square Root");
    // Going from 49 to 64 and back to 49 shows that contents are compared: a flag set on each
    // change would still report unsaved work at the end.
    CalculateAt(doc, 1, "64");
    EXPECT_TRUE(doc.HasUnsavedWork());
    CalculateAt(doc, 1, "49");
    EXPECT_FALSE(doc.HasUnsavedWork()) << "back to what was saved";
}

TEST_F(UnsavedWorkTest, AnOpenedDocumentHasNothingUnsavedEvenWhenItsRadicandsWereRounded) {
    // If loading rounds 2,567, the document no longer equals the bytes of its file. The comparison
    // has to start from the radicands as loaded, or the title would carry an asterisk right after
    // opening.
    base::WriteFileAtomically(PathOf("rounded.zlr_sqr"), "1\r\n1\r\n2,567\r\n");
    CalculationDocument doc;
    ScriptedUi ui;
    ui.openChoices = {PathOf("rounded.zlr_sqr")};
    ASSERT_TRUE(doc.Open(ui).Opened);
    EXPECT_FALSE(doc.HasUnsavedWork());
    EXPECT_EQ(MainWindowTitle(doc), "rounded.zlr_sqr - Zelmora - Square Root");
}

TEST_F(UnsavedWorkTest, AFailedSaveKeepsTheWorkUnsaved) {
    CalculationDocument doc;
    CalculateAt(doc, 1, "49");
    ScriptedUi ui;
    // The parent folder does not exist, so the write fails with an exception. The radicands may be
    // marked as saved only after a successful write, otherwise this failure would hide the loss.
    ui.saveChoices = {PathOf("no-such-folder/doc.zlr_sqr")};
    EXPECT_THROW(doc.SaveAs(ui), base::FileError);
    EXPECT_TRUE(doc.HasUnsavedWork());
}

// One scripted closing: the answers given, the choices made in the save dialog, and what must come
// of them. An empty optional in saveChoices is a cancelled dialog.
struct CloseRow {
    const char* name;
    std::vector<Answer> answers;
    std::vector<std::optional<std::string>> saveChoices;
    bool mayClose;
    // Compared as a whole, so a question or dialog too many, or in another order, fails the row.
    std::vector<std::string> calls;
    const char* savedBytes;  // of doc.zlr_sqr afterwards, "<missing>" when not written
};

// GoogleTest uses this to show the row by name in its messages.
std::ostream& operator<<(std::ostream& out, const CloseRow& row) { return out << row.name; }

class CloseQuestion : public UnsavedWorkTest, public ::testing::WithParamInterface<CloseRow> {};

TEST_P(CloseQuestion, AnswersDecideWhetherTheWindowCloses) {
    const CloseRow& row = GetParam();
    CalculationDocument doc;
    CalculateAt(doc, 1, "49");
    ScriptedUi ui;
    ui.answers.assign(row.answers.begin(), row.answers.end());
    // Rows hold bare file names because the folder is known only while the test runs; a cancelled
    // choice is passed on as it is.
    for (const auto& choice : row.saveChoices) ui.saveChoices.push_back(choice ? PathOf(*choice) : choice);
    EXPECT_EQ(doc.MayClose(ui), row.mayClose);
    EXPECT_EQ(ui.calls, row.calls);
    EXPECT_EQ(BytesOrMissing(PathOf("doc.zlr_sqr")), row.savedBytes);
    if (!row.answers.empty()) {
        // Each question is recorded as two entries, the caption first and then the text.
        EXPECT_EQ(ui.askTexts[0], "Information System");
        EXPECT_EQ(ui.askTexts[1],
                  "The document has calculations that were not saved. Do you want to save them before closing?");
    }
}

// Yes alone does not allow closing: the save must also go through, so a cancelled dialog keeps the
// window open and writes nothing. No closes and discards the work, Cancel does neither.
INSTANTIATE_TEST_SUITE_P(
    Rows, CloseQuestion,
    ::testing::Values(CloseRow{"YesSaves", {Answer::Yes}, {"doc.zlr_sqr"}, true, {"ask", "save"}, "1\r\n1\r\n49\r\n"},
                      CloseRow{"YesWithTheSaveCancelledStaysOpen", {Answer::Yes}, {std::nullopt}, false, {"ask", "save"},
                               "<missing>"},
                      CloseRow{"NoCloses", {Answer::No}, {}, true, {"ask"}, "<missing>"},
                      CloseRow{"CancelStaysOpen", {Answer::Cancel}, {}, false, {"ask"}, "<missing>"}));

TEST_F(UnsavedWorkTest, NothingUnsavedClosesWithoutAQuestion) {
    CalculationDocument doc;
    ScriptedUi ui;
    EXPECT_TRUE(doc.MayClose(ui));
    CalculateAt(doc, 1, "49");
    ui.saveChoices = {PathOf("doc.zlr_sqr")};
    doc.Save(ui);
    EXPECT_TRUE(doc.MayClose(ui));
    // The one recorded call is the save itself, so neither MayClose, on the new document or on the
    // saved one, asked anything.
    EXPECT_EQ(ui.calls, std::vector<std::string>{"save"});
}

TEST_F(UnsavedWorkTest, YesOnANamedDocumentSavesSilentlyAndAFailedSaveStaysOpen) {
    CalculationDocument doc;
    ScriptedUi ui;
    ui.saveChoices = {PathOf("doc.zlr_sqr")};
    CalculateAt(doc, 1, "49");
    doc.Save(ui);
    CalculateAt(doc, 1, "64");
    // No further save choice is scripted: the document already has its path, and 64 must replace
    // 49 there.
    ui.answers = {Answer::Yes};
    EXPECT_TRUE(doc.MayClose(ui));
    EXPECT_EQ(BytesOrMissing(PathOf("doc.zlr_sqr")), "1\r\n1\r\n64\r\n");

    // The file has to go first, because create_directory does not replace a file of the same name.
    std::filesystem::remove(PathOf("doc.zlr_sqr"));
    std::filesystem::create_directory(PathOf("doc.zlr_sqr"));  // nothing can be written there now
    CalculateAt(doc, 1, "81");
    ui.answers = {Answer::Yes};
    // The exception leaves MayClose instead of a result, so a caller cannot take the failed save
    // for permission to close.
    EXPECT_THROW(doc.MayClose(ui), base::FileError);
    EXPECT_TRUE(doc.HasUnsavedWork());
}

TEST_F(UnsavedWorkTest, TheQuestionSpeaksTheLanguageInForce) {
    i18n::PTraduzir("ES");
    // The expected text is in Windows-1252 bytes. The literal is split after \xBF because the D of
    // the next word is a hexadecimal digit and would be read as part of the escape.
    EXPECT_EQ(UnsavedWorkQuestion(),
              "El documento tiene c\xE1lculos que no se han guardado. \xBF"
              "Desea guardarlos antes de cerrar?");
    // The second switch shows that the text is looked up at each call and not kept from the first
    // one.
    i18n::PTraduzir("PT");
    EXPECT_EQ(UnsavedWorkQuestion(), "O documento tem c\xE1lculos que n\xE3o foram salvos. Deseja salv\xE1-los antes de fechar?");
}

}  // namespace
}  // namespace zelmora::document

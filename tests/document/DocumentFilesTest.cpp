/*
 * Drives CalculationDocument through saving, opening, New and Save against real files in a scratch
 * folder, and checks both the bytes on disk and the state left in memory. A ScriptedUi stands in
 * for the user: each test queues the answers and paths its dialogs will give, runs the operation,
 * then reads which dialogs were shown and in what order. A stored document is a line with the
 * count, then two lines per calculation, its number and its radicand, so the result text is worked
 * out again on opening. Tests of refused or cancelled operations take a snapshot beforehand and
 * require the document to equal it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <limits>

#include "support/DocumentTest.h"
#include "document/CalculationDocument.h"
#include "document/DocumentBytes.h"
#include "document/RadicandText.h"
#include "base/TextLines.h"
#include "support/Bytes.h"

namespace zelmora::document {
namespace {

using support::BytesOrMissing;
using test::CalculateAt;
using test::DocumentTest;
using test::ExpectedBlock;
using test::ScriptedUi;
using test::SnapshotOf;

class DocumentFilesTest : public DocumentTest {
protected:
    // Returns the full path, so a call can be queued straight into openChoices or passed to Open.
    // The bytes are given in full by the test, line breaks included, because many cases depend on
    // exactly where a file ends.
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = PathOf(name);
        support::WriteBytes(path, bytes);
        return path;
    }

    // A document with calculation 1 of 39601 and calculation 2 added but not calculated.
    static void MakeFiveLineDocument(CalculationDocument& doc) {
        // The name counts lines of the saved file: the count 2, then 1 and 39601, then 2 and an
        // empty line for the radicand that was never calculated.
        CalculateAt(doc, 1, "39601");
        doc.AddNew();
    }
};

TEST_F(DocumentFilesTest, SaveAndOpenRoundTripRecalculatesEveryBlock) {
    CalculationDocument doc;
    MakeFiveLineDocument(doc);
    const std::string path = PathOf("five.zlr_sqr");
    ScriptedUi ui;
    ui.saveChoices = {path};
    ASSERT_TRUE(doc.SaveAs(ui));
    // A calculation that was added but not calculated is stored with an empty radicand line, not
    // with 0, and every line ends in CR LF, the last one too.
    EXPECT_EQ(BytesOrMissing(path), "2\r\n1\r\n39601\r\n2\r\n\r\n");
    EXPECT_EQ(doc.CurrentFileName(), path);

    CalculationDocument opened;
    ScriptedUi openUi;
    openUi.openChoices = {path};
    const OpenOutcome outcome = opened.Open(openUi);
    EXPECT_TRUE(outcome.Opened);
    EXPECT_EQ(opened.ResultText(), ExpectedBlock("1", 39601) + ExpectedBlock("2", 0) + "\r\n");
    // Opening calculates the blank radicand as 0, so the list in memory now says "0" where the
    // file has an empty line. The check after this one shows that opening does not write that
    // change back to the file.
    EXPECT_EQ(opened.RadicandList(), (base::Lines{"2", "1", "39601", "2", "0"}));
    EXPECT_EQ(BytesOrMissing(path), "2\r\n1\r\n39601\r\n2\r\n\r\n");
    // Entry 0 of the list is a placeholder, so selected index 1 means calculation 1.
    EXPECT_EQ(opened.CalculationList(), (std::vector<std::string>{"(---------)", "1", "2"}));
    EXPECT_EQ(opened.SelectedIndex(), 1);
    // The input field shows the radicand in the number format, with grouping and two decimals,
    // while RadicandList keeps it as 39601.
    EXPECT_EQ(opened.InputText(), "39.601,00");
    EXPECT_EQ(opened.CurrentCalculationCaption(), "Current calculation [1]");
    EXPECT_EQ(outcome.Selection, (TextRange{0, ExpectedBlock("1", 39601).size()}));
    EXPECT_EQ(opened.CurrentFileName(), path);
    EXPECT_EQ(openUi.calls, (std::vector<std::string>{"open"}));
}

TEST_F(DocumentFilesTest, OpeningGivesWhatCalculatingBlockByBlockGives) {
    CalculationDocument built;
    std::string file = "40\r\n";
    // A new document already has calculation 1, so AddNew is needed only from k = 2 on. The
    // radicands vary in size and decimal: k = 1 gives "37,1" and k = 12 gives "444,2". The same
    // text goes into the file, so both documents start from equal input.
    for (int k = 1; k <= 40; ++k) {
        if (k > 1) built.AddNew();
        const std::string radicand = std::to_string(k * 37) + "," + std::to_string(k % 10);
        CalculateAt(built, k, radicand);
        file += std::to_string(k) + "\r\n" + radicand + "\r\n";
    }
    CalculationDocument opened;
    // The opening document gets an explanation and a result of its own first; anything of them
    // that survived Open would make the texts differ or leave ExplanationInserted true. The No
    // queued below lets Open go on without saving them.
    opened.BriefExplanation();
    CalculateAt(opened, 1, "5");
    ScriptedUi ui;
    ui.answers = {Answer::No};
    ui.openChoices = {Write("forty.zlr_sqr", file)};
    ASSERT_TRUE(opened.Open(ui).Opened);
    EXPECT_EQ(opened.ResultText(), built.ResultText());
    EXPECT_EQ(opened.RadicandList(), built.RadicandList());
    EXPECT_FALSE(opened.ExplanationInserted());
}

TEST_F(DocumentFilesTest, MoreDecimalsThanTheFormatShowsAreRoundedOnOpening) {
    CalculationDocument doc;
    ScriptedUi ui;
    // The format shows two decimals, so 2,567 becomes 2,57 in the input, in the radicand list and
    // in the root that is calculated from it. Index 2 of the list is the radicand of calculation
    // 1, after the count and the number.
    ui.openChoices = {Write("decimals.zlr_sqr", "1\r\n1\r\n2,567\r\n")};
    doc.Open(ui);
    EXPECT_EQ(doc.InputText(), "2,57");
    EXPECT_EQ(doc.RadicandList()[2], "2,57");
    EXPECT_EQ(doc.ResultText(), ExpectedBlock("1", 2.57) + "\r\n");
}

// Radicands written by any earlier form, read under a format whose grouping symbol is ".".
TEST_F(DocumentFilesTest, StoredRadicandsOpenTheSameUnderAnyFormat) {
    for (const char* format : {",2N.10", ".2N,10"}) {
        engine::ConfigLines() = {format};
        CalculationDocument doc;
        ScriptedUi ui;
        // Both marks are read as the decimal mark even where the format uses one of them for
        // grouping: "2.5" must not become 25. The list holds one form for both formats, with a
        // comma and without an exponent, so "1e3" becomes "1000".
        ui.openChoices = {Write("marks.zlr_sqr", "3\r\n1\r\n2.5\r\n2\r\n2,5\r\n3\r\n1e3\r\n")};
        doc.Open(ui);
        EXPECT_EQ(doc.RadicandList(), (base::Lines{"3", "1", "2,5", "2", "2,5", "3", "1000"})) << format;
    }
}

// Exponents beyond what any integer holds: the tiny number opens as 0, the huge one as the largest
// double, never the other way round.
TEST_F(DocumentFilesTest, RadicandsWithEnormousExponentsOpenAsTheNearestDouble) {
    CalculationDocument doc;
    ScriptedUi ui;
    // The first exponent is the smallest signed 64-bit value, and the two decimals of 0,01 push
    // the true power of ten below even that, where wrapping arithmetic would turn a tiny number
    // into a huge one. The second exponent has far more digits than a 64-bit integer can hold.
    ui.openChoices = {Write("exponents.zlr_sqr",
                            "2\r\n1\r\n0,01e-9223372036854775808\r\n2\r\n64e308195027473848059468731349294299404\r\n")};
    ASSERT_TRUE(doc.Open(ui).Opened);
    const std::string largest = StoredRadicandText(std::numeric_limits<double>::max());
    // Checks the expected text on its own before it is used, since it comes from the program's own
    // StoredRadicandText: the largest double is about 1.797e308 and must start with these digits.
    EXPECT_EQ(largest.substr(0, 15), "179769313486232");
    EXPECT_EQ(doc.RadicandList(), (base::Lines{"2", "1", "0", "2", largest}));
}

struct RefusedRow {
    const char* name;
    std::string bytes;
};

// Lets GoogleTest print a failing row by its name instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const RefusedRow& row) { return out << row.name; }

class RefusedFiles : public DocumentFilesTest, public ::testing::WithParamInterface<RefusedRow> {};

// The document has a result and an explanation before the attempt, so a refusal that comes after
// part of the state was replaced shows up in the snapshot. ADD_FAILURE does not end the test, so
// the snapshot is compared even when nothing was thrown.
TEST_P(RefusedFiles, LeaveTheDocumentAsItWas) {
    CalculationDocument doc;
    CalculateAt(doc, 1, "49");
    doc.BriefExplanation();
    const auto before = SnapshotOf(doc);
    ScriptedUi ui;
    ui.answers = {Answer::No};
    ui.openChoices = {Write("refused.zlr_sqr", GetParam().bytes)};
    try {
        doc.Open(ui);
        ADD_FAILURE() << "the file was not refused";
    } catch (const DocumentFileError& error) {
        EXPECT_NE(std::string(error.what()).find("refused.zlr_sqr"), std::string::npos) << error.what();
    }
    EXPECT_EQ(SnapshotOf(doc), before);
}

// A count of n needs 1 + 2n lines. OneLineShort promises 2 and so needs 5, but has 4; the end of
// the text after the last line break does not pass for an empty radicand. The row with an older
// tail has 9 lines where 7 are enough, but its third calculation is numbered 1. Numbers must run
// from 1 and match exactly, so "1 " with a space is refused too.
INSTANTIATE_TEST_SUITE_P(Rows, RefusedFiles,
                         ::testing::Values(RefusedRow{"Empty", ""},
                                           RefusedRow{"OneLineShort", "2\r\n1\r\n5\r\n2\r\n"},
                                           RefusedRow{"FewerLinesThanPromised", "3\r\n1\r\n5\r\n"},
                                           RefusedRow{"CountBeyondAnyFile", "1e300\r\n1\r\n5\r\n"},
                                           RefusedRow{"CountBeyondIntegers", "99999999999999999999999\r\n"},
                                           RefusedRow{"NumberingBreaksWhereAnOlderTailBegins",
                                                      "3\r\n1\r\n5\r\n2\r\n7\r\n1\r\n9\r\n2\r\n4\r\n"},
                                           RefusedRow{"NumberedFromZero", "2\r\n0\r\n5\r\n1\r\n7\r\n"},
                                           RefusedRow{"NumberWithASpace", "1\r\n1 \r\n5\r\n"}));

// A save killed halfway through an in-place write once left a new head on an old tail: the
// count still matched, the numbering did not.
TEST_F(DocumentFilesTest, ATornDocumentIsRefusedNamingTheCalculationWhoseNumberBreaks) {
    CalculationDocument doc;
    ScriptedUi ui;
    // The count 4 needs 9 lines and there are 9, so only the numbering can give the file away: the
    // third calculation begins with 2. That line also carries an escape sequence that would clear
    // a terminal.
    ui.openChoices = {Write("torn.zlr_sqr", "4\r\n1\r\n5\r\n2\r\n7\r\n2\x1b[2J\r\n9\r\n4\r\n3\r\n")};
    try {
        doc.Open(ui);
        ADD_FAILURE() << "the torn file was opened";
    } catch (const DocumentFileError& error) {
        // Stops the test here if the error has no problem attached, because the lines below
        // dereference it.
        ASSERT_TRUE(error.Problem());
        EXPECT_EQ(error.Problem()->kind, base::FileProblem::Kind::MisnumberedDocument);
        EXPECT_EQ(error.Problem()->misnumbered, 3u);
        // The number found is reported with its escape character replaced by "?", so a message
        // that quotes it cannot control the terminal it is printed on.
        EXPECT_EQ(error.Problem()->numbered, "2?[2J");
    }
}

// A sparse file: its size is there at once, and nothing of it may be read.
TEST_F(DocumentFilesTest, AFileLargerThanAnyDocumentIsRefusedBeforeItIsRead) {
    const std::string path = PathOf("huge.zlr_sqr");
    support::WriteBytes(path, "1\r\n1\r\n\r\n");
    // Grows the file to 268,435,457 bytes, one more than 256 MB. Its first lines are a correctly
    // numbered document of one calculation, so neither the count nor the numbering gives a reason
    // to refuse it.
    std::filesystem::resize_file(path, (std::uintmax_t{256} << 20) + 1);
    CalculationDocument doc;
    CalculateAt(doc, 1, "49");
    const auto before = SnapshotOf(doc);
    ScriptedUi ui;
    ui.answers = {Answer::No};
    try {
        doc.Open(ui, path);
        ADD_FAILURE() << "the huge file was opened";
    } catch (const DocumentFileError& error) {
        ASSERT_TRUE(error.Problem());
        EXPECT_EQ(error.Problem()->kind, base::FileProblem::Kind::HugeDocument);
        EXPECT_EQ(std::string(error.what()),
                  "\"" + path + "\" is not a Zelmora - Square Root document: it is larger than 256 MB, which no "
                  "document reaches.");
    }
    EXPECT_EQ(SnapshotOf(doc), before);
}

struct SizeRow {
    const char* name;
    std::uintmax_t size;
    bool refused;
};

class DocumentSizeTest : public ::testing::TestWithParam<SizeRow> {};

// The check takes a bare size, so sizes of gigabytes and beyond are tried without any file. Each
// row is tested both ways: returning normally is a failure for a refused row, and throwing is a
// failure for an accepted one.
TEST_P(DocumentSizeTest, OnlyASizePastTheCapIsRefused) {
    const SizeRow& row = GetParam();
    try {
        CheckDocumentSize(row.size, "picked.zlr_sqr");
        EXPECT_FALSE(row.refused);
    } catch (const DocumentFileError& error) {
        EXPECT_TRUE(row.refused);
        ASSERT_TRUE(error.Problem());
        EXPECT_EQ(error.Problem()->kind, base::FileProblem::Kind::HugeDocument);
        EXPECT_EQ(error.Problem()->path, "picked.zlr_sqr");
        EXPECT_EQ(error.Problem()->limitMegabytes, 256u);
    }
}

// The cap itself is still accepted. Two gigabytes is 2^31, one past the largest signed 32-bit
// value, and the last row would be -1 if converted to a signed type; either could slip under the
// cap if the size were narrowed or made signed.
INSTANTIATE_TEST_SUITE_P(Rows, DocumentSizeTest,
                         ::testing::Values(SizeRow{"Empty", 0, false}, SizeRow{"AtTheCap", LargestDocumentBytes, false},
                                           SizeRow{"OneBytePast", LargestDocumentBytes + 1, true},
                                           SizeRow{"TwoGigabytes", std::uintmax_t{2} << 30, true},
                                           SizeRow{"Largest", std::numeric_limits<std::uintmax_t>::max(), true}),
                         [](const auto& info) { return std::string(info.param.name); });

// What came through a stream opens as the file would, but has no file a later Save replaces.
TEST_F(DocumentFilesTest, BytesReadBeforehandOpenAsTheirFileAndNameWhatTheUserNamed) {
    CalculationDocument fromFile;
    ScriptedUi ui;
    fromFile.Open(ui, Write("doc.zlr_sqr", "2\r\n1\r\n39601\r\n2\r\n49\r\n"));
    CalculationDocument fromStream;
    // The same bytes as the file above, so the two result texts must be equal. The second member
    // is the name that errors carry, as the refused document at the end of this test shows.
    fromStream.Open(ui, DocumentBytes{"2\r\n1\r\n39601\r\n2\r\n49\r\n", "standard input", ""});
    EXPECT_EQ(fromStream.ResultText(), fromFile.ResultText());
    EXPECT_EQ(fromStream.CurrentFileName(), "");
    ui.saveChoices = {PathOf("saved.zlr_sqr")};
    EXPECT_TRUE(fromStream.Save(ui)) << "with no file, Save asks for one";
    EXPECT_EQ(BytesOrMissing(PathOf("saved.zlr_sqr")), "2\r\n1\r\n39601\r\n2\r\n49\r\n");
    ui.answers = {Answer::No};
    try {
        // Three calculations are promised, which takes 7 lines, and only 3 are there. The error
        // names standard input even though the document has by now been saved to a file.
        fromStream.Open(ui, DocumentBytes{"3\r\n1\r\n4\r\n", "standard input", ""});
        ADD_FAILURE() << "an incomplete document was opened";
    } catch (const DocumentFileError& error) {
        EXPECT_EQ(error.Problem()->path, "standard input");
    }
}

TEST_F(DocumentFilesTest, UnreadableFileIsAFileErrorAndChangesNothing) {
    CalculationDocument doc;
    CalculateAt(doc, 1, "49");
    const auto before = SnapshotOf(doc);
    ScriptedUi ui;
    ui.answers = {Answer::No};
    ui.openChoices = {PathOf("missing.zlr_sqr")};
    // A file that cannot be read is reported as a file error, and only after the question about
    // unsaved work has been answered; the document must still be intact then.
    EXPECT_THROW(doc.Open(ui), base::FileError);
    EXPECT_EQ(SnapshotOf(doc), before);
}

// One way into Open with a path: whether there is work to ask about, the answers queued for that
// question, and whether the file is expected to open.
struct OpenAtRow {
    const char* name;
    bool changedBefore;
    std::deque<Answer> answers;
    bool opened;
};

std::ostream& operator<<(std::ostream& out, const OpenAtRow& row) { return out << row.name; }

class OpenAtAPath : public DocumentFilesTest, public ::testing::WithParamInterface<OpenAtRow> {};

// Opening a given file asks the same question as Open and never shows the open dialog.
TEST_P(OpenAtAPath, AsksOpensQuestionAndReadsTheFile) {
    CalculationDocument doc;
    if (GetParam().changedBefore) CalculateAt(doc, 1, "49");
    const auto before = SnapshotOf(doc);
    const std::string path = Write("given.zlr_sqr", "2\r\n1\r\n81\r\n2\r\n\r\n");
    ScriptedUi ui;
    ui.answers = GetParam().answers;
    const OpenOutcome outcome = doc.Open(ui, path);
    EXPECT_EQ(outcome.Opened, GetParam().opened);
    // No open choice is queued, since the path is already given. The question is asked exactly
    // once when the document was changed, and not at all when it is fresh.
    EXPECT_EQ(std::count(ui.calls.begin(), ui.calls.end(), "open"), 0);
    EXPECT_EQ(std::count(ui.calls.begin(), ui.calls.end(), "ask"), GetParam().changedBefore ? 1 : 0);
    if (GetParam().opened) {
        EXPECT_EQ(doc.CurrentFileName(), path);
        // Guards the index below, which would otherwise read past the end of a list that was not
        // filled.
        ASSERT_GE(doc.RadicandList().size(), 3u);
        EXPECT_EQ(doc.RadicandList()[2], "81");
        EXPECT_TRUE(outcome.Selection);
    } else {
        EXPECT_EQ(SnapshotOf(doc), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, OpenAtAPath,
                         ::testing::Values(OpenAtRow{"FreshDocumentOpensWithoutAQuestion", false, {}, true},
                                           OpenAtRow{"AnsweredNoOpens", true, {Answer::No}, true},
                                           OpenAtRow{"CancelledKeepsTheDocument", true, {Answer::Cancel}, false}));

TEST_F(DocumentFilesTest, OpeningAMissingGivenFileIsAFileErrorNamingItsPath) {
    CalculationDocument doc;
    ScriptedUi ui;
    const std::string path = PathOf("missing.zlr_sqr");
    try {
        doc.Open(ui, path);
        ADD_FAILURE() << "nothing was thrown";
    } catch (const base::FileError& error) {
        ASSERT_TRUE(error.Problem());
        EXPECT_EQ(error.Problem()->kind, base::FileProblem::Kind::CannotRead);
        EXPECT_EQ(error.Problem()->path, path);
        EXPECT_EQ(std::string(error.what()), "Cannot read \"" + path + "\".");
    }
}

// A first line that is no number at all is treated differently from a wrong count: the file opens
// without an error, but no block is built. The lines are kept as they were read, nothing is
// selected, and GoTo has nowhere to go, although the displayed number falls back to 1.
TEST_F(DocumentFilesTest, FirstLineNotANumberRebuildsNothing) {
    CalculationDocument doc;
    ScriptedUi ui;
    ui.openChoices = {Write("words.zlr_sqr", "abc\r\n1\r\n5\r\n")};
    const OpenOutcome outcome = doc.Open(ui);
    EXPECT_TRUE(outcome.Opened);
    EXPECT_FALSE(outcome.Selection);
    EXPECT_EQ(doc.CalculationList(), std::vector<std::string>{"(---------)"});
    EXPECT_EQ(doc.SelectedIndex(), -1);
    EXPECT_EQ(doc.DisplayedNumber(), "1");
    EXPECT_EQ(doc.CurrentCalculationCaption(), "Current calculation [1]");
    EXPECT_EQ(doc.ResultText(), "");
    EXPECT_EQ(doc.RadicandList(), (base::Lines{"abc", "1", "5"}));
    EXPECT_FALSE(doc.GoTo());
}

TEST_F(DocumentFilesTest, NewOnAnEmptyDocumentOpensSaveAsAtOnce) {
    CalculationDocument doc;
    const std::string path = PathOf("new.zlr_sqr");
    ScriptedUi ui;
    ui.saveChoices = {path};
    EXPECT_TRUE(doc.New(ui));
    // With no work to lose the question is skipped, and the new document is written at once as a
    // single calculation with an empty radicand.
    EXPECT_EQ(ui.calls, std::vector<std::string>{"save"});
    EXPECT_EQ(ui.saveInitialPaths, std::vector<std::string>{""});
    EXPECT_EQ(BytesOrMissing(path), "1\r\n1\r\n\r\n");
    EXPECT_EQ(doc.CurrentFileName(), path);
}

TEST_F(DocumentFilesTest, CancelOnTheQuestionChangesNothing) {
    CalculationDocument doc;
    CalculateAt(doc, 1, "49");
    const auto before = SnapshotOf(doc);
    ScriptedUi ui;
    ui.answers = {Answer::Cancel, Answer::Cancel};
    EXPECT_FALSE(doc.New(ui));
    EXPECT_FALSE(doc.Open(ui).Opened);
    EXPECT_EQ(SnapshotOf(doc), before);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"ask", "ask"}));
    // The texts of a question are recorded one after the other, its title and then its message, so
    // these two entries both belong to the question that New asked.
    EXPECT_EQ(ui.askTexts[0], "Information System");
    EXPECT_EQ(ui.askTexts[1], "Want to save the current file, before creating a new one?");
}

TEST_F(DocumentFilesTest, NewAnsweredNoResetsTheDocumentAndForgetsTheNameWhenSaveAsIsCancelled) {
    CalculationDocument doc;
    ScriptedUi ui;
    CalculateAt(doc, 1, "49");
    doc.AddNew();
    // The order matters: the first path answers the SaveAs below, and the empty choice cancels the
    // Save As dialog that New opens later.
    ui.saveChoices = {PathOf("old.zlr_sqr"), std::nullopt};
    ui.answers = {Answer::No};
    doc.SaveAs(ui);
    doc.BriefExplanation();
    // New reports success although its Save As dialog was cancelled, because the reset has already
    // taken place by then; only the file name is lost.
    EXPECT_TRUE(doc.New(ui));
    EXPECT_EQ(doc.ResultText(), "");
    EXPECT_EQ(base::JoinLines(doc.RadicandList()), "1\r\n1\r\n\r\n");
    EXPECT_EQ(doc.CalculationList(), (std::vector<std::string>{"(---------)", "1"}));
    EXPECT_EQ(doc.SelectedIndex(), 1);
    EXPECT_EQ(doc.InputText(), "0,00");
    EXPECT_FALSE(doc.ExplanationInserted());
    EXPECT_EQ(doc.CurrentFileName(), "");
    EXPECT_EQ(ui.saveInitialPaths.back(), PathOf("")) << "an empty name in the previous document's folder";
    EXPECT_EQ(BytesOrMissing(PathOf("old.zlr_sqr")), "2\r\n1\r\n49\r\n2\r\n\r\n");

    // Work done after that goes nowhere without a name.
    CalculateAt(doc, 1, "16");
    ui.saveChoices = {std::nullopt};
    EXPECT_FALSE(doc.Save(ui));
    EXPECT_EQ(ui.calls.back(), "save");
    // The previous folder is offered just for the dialog New opens; this later Save starts from an
    // empty path. The old file is compared once more to show that the new radicand did not end up
    // in it.
    EXPECT_EQ(ui.saveInitialPaths.back(), "");
    EXPECT_EQ(BytesOrMissing(PathOf("old.zlr_sqr")), "2\r\n1\r\n49\r\n2\r\n\r\n");
}

TEST_F(DocumentFilesTest, YesWithACancelledSaveStillShowsTheOpenDialog) {
    CalculationDocument doc;
    CalculateAt(doc, 1, "49");
    const auto before = SnapshotOf(doc);
    ScriptedUi ui;
    ui.answers = {Answer::Yes};
    ui.saveChoices = {std::nullopt};
    ui.openChoices = {std::nullopt};
    EXPECT_FALSE(doc.Open(ui).Opened);
    // Cancelling the save after Yes does not cancel Open: the open dialog still follows. Here it
    // is cancelled as well, which is why the document stays unchanged.
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"ask", "save", "open"}));
    EXPECT_EQ(SnapshotOf(doc), before);
}

TEST_F(DocumentFilesTest, YesWithAFileNameSavesSilentlyBeforeOpening) {
    CalculationDocument doc;
    const std::string path = PathOf("kept.zlr_sqr");
    ScriptedUi ui;
    ui.saveChoices = {path};
    doc.SaveAs(ui);
    CalculateAt(doc, 1, "49");
    ui.answers = {Answer::Yes};
    ui.openChoices = {Write("other.zlr_sqr", "1\r\n1\r\n4\r\n")};
    EXPECT_TRUE(doc.Open(ui).Opened);
    // The only "save" is the dialog of the SaveAs at the start. Yes writes to the name already
    // known without a dialog, before the other file replaces the document, so the 49 is on disk.
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"save", "ask", "open"}));
    EXPECT_EQ(BytesOrMissing(path), "1\r\n1\r\n49\r\n");
    EXPECT_EQ(doc.CurrentFileName(), PathOf("other.zlr_sqr"));
}

TEST_F(DocumentFilesTest, DialogsCarryTheProgramsTitleFilterAndExtension) {
    CalculationDocument doc;
    ScriptedUi ui;
    ui.saveChoices = {std::nullopt};
    ui.openChoices = {std::nullopt};
    doc.Save(ui);
    i18n::PTraduzir("PT");
    doc.Open(ui);
    // Each dialog records three settings: title, filter and extension. The save dialog is shown
    // before the language changes and the open dialog after it, and both must carry the same
    // texts.
    const std::vector<std::string> settings{"Zelmora - Square Root", "Zelmora - Square Root(*.zlr_sqr)|*.zlr_sqr",
                                            ".zlr_sqr"};
    EXPECT_EQ(ui.dialogSettings, (std::vector<std::string>{settings[0], settings[1], settings[2], settings[0],
                                                           settings[1], settings[2]}));
}

TEST_F(DocumentFilesTest, SavingAgainReplacesTheFileSilently) {
    CalculationDocument doc;
    const std::string path = PathOf("twice.zlr_sqr");
    ScriptedUi ui;
    ui.saveChoices = {path};
    CalculateAt(doc, 1, "49");
    ASSERT_TRUE(doc.Save(ui));
    CalculateAt(doc, 1, "2,5");
    ASSERT_TRUE(doc.Save(ui));
    // The first Save has no name and asks for one; the second reuses it without a dialog. The file
    // then holds only the new radicand, so it was replaced rather than added to.
    EXPECT_EQ(ui.calls, std::vector<std::string>{"save"});
    EXPECT_EQ(BytesOrMissing(path), "1\r\n1\r\n2,5\r\n");
}

TEST_F(DocumentFilesTest, AWriteThatFailsIsAFileError) {
    CalculationDocument doc;
    ScriptedUi ui;
    // The folder does not exist and SaveAs does not create it. A failed write throws, which keeps
    // it apart from the false that Save returns when its dialog is cancelled.
    ui.saveChoices = {PathOf("no-such-folder/doc.zlr_sqr")};
    EXPECT_THROW(doc.SaveAs(ui), base::FileError);
}

}  // namespace
}  // namespace zelmora::document

/*
 * Drives a calculation document the way a window would: pick or type a calculation, set the input,
 * calculate, and look at the text, the radicand list and the caption afterwards. Calculate returns
 * an edit with a start, a removed length and a caret, and replaying it on the old text must give
 * the new text. Radicands are kept by calculation number, while blocks stand in the order of their
 * first calculation, so the two can differ. Tests that change the format or language do so before
 * the step they check, as both are read from shared state.
 */
#include "document/CalculationDocument.h"

#include <gtest/gtest.h>

#include <random>

#include "support/DocumentTest.h"
#include "document/CalculationBlock.h"
#include "document/Explanation.h"

namespace zelmora::document {
namespace {

using test::Applied;
using test::CalculateAt;
using test::DocumentTest;
using test::ExpectedBlock;
using test::SnapshotOf;

using CalculationDocumentTest = DocumentTest;

TEST_F(CalculationDocumentTest, FreshDocumentHoldsOneUncalculatedCalculation) {
    const CalculationDocument doc;
    // Entry 0 of the list is a placeholder, so a calculation's index equals its number.
    EXPECT_EQ(doc.CalculationList(), (std::vector<std::string>{"(---------)", "1"}));
    EXPECT_EQ(doc.SelectedIndex(), 1);
    EXPECT_EQ(doc.DisplayedNumber(), "1");
    // The list holds the count and then a number and a radicand for each calculation; the empty
    // third line means not calculated yet.
    EXPECT_EQ(base::JoinLines(doc.RadicandList()), "1\r\n1\r\n\r\n");
    EXPECT_EQ(doc.ResultText(), "");
    EXPECT_EQ(doc.CurrentCalculationCaption(), "Current calculation [1]");
    EXPECT_EQ(doc.InputText(), "0,00");
    EXPECT_FALSE(doc.ExplanationInserted());
    EXPECT_EQ(doc.LastInputField(), "");
    EXPECT_EQ(doc.CurrentFileName(), "");
}

TEST_F(CalculationDocumentTest, FirstCalculationGivesItsBlockAndAnEmptyLastLine) {
    CalculationDocument doc;
    const auto edit = CalculateAt(doc, 1, "25");
    ASSERT_TRUE(edit);
    const std::string block = ExpectedBlock("1", 25);
    EXPECT_EQ(doc.ResultText(), block + "\r\n");
    EXPECT_EQ(doc.RadicandList(), (base::Lines{"1", "1", "25"}));
    EXPECT_EQ(Applied("", *edit), doc.ResultText());
    // The caret lands after the new block, at the start of the empty last line.
    EXPECT_EQ(edit->Caret, block.size());
    EXPECT_EQ(doc.InputText(), "25");
    EXPECT_EQ(doc.CurrentCalculationCaption(), "Current calculation [1]");
}

TEST_F(CalculationDocumentTest, RecalculationReplacesTheBlockInPlace) {
    CalculationDocument doc;
    CalculateAt(doc, 1, "25");
    doc.AddNew();
    CalculateAt(doc, 2, "9");
    const std::string before = doc.ResultText();

    const auto edit = CalculateAt(doc, 1, "2");
    ASSERT_TRUE(edit);
    EXPECT_EQ(doc.ResultText(), ExpectedBlock("1", 2) + ExpectedBlock("2", 9) + "\r\n");
    EXPECT_EQ(edit->Start, 0u);
    // Only the old block of calculation 1 is removed; the block of 2 behind it is no part of the
    // edit.
    EXPECT_EQ(edit->Removed, ExpectedBlock("1", 25).size());
    EXPECT_EQ(Applied(before, *edit), doc.ResultText());
    EXPECT_EQ(edit->Caret, ExpectedBlock("1", 2).size());
    EXPECT_EQ(doc.RadicandList()[2], "2");
}

TEST_F(CalculationDocumentTest, BlocksStandInTheOrderOfTheirFirstCalculation) {
    CalculationDocument doc;
    CalculateAt(doc, 1, "25");
    doc.AddNew();
    doc.AddNew();
    CalculateAt(doc, 3, "16");
    const std::string before = doc.ResultText();
    const auto edit = CalculateAt(doc, 2, "4");
    ASSERT_TRUE(edit);
    EXPECT_EQ(doc.ResultText(), ExpectedBlock("1", 25) + ExpectedBlock("3", 16) + ExpectedBlock("2", 4) + "\r\n");
    EXPECT_EQ(Applied(before, *edit), doc.ResultText());
    EXPECT_EQ(edit->Caret, doc.ResultText().size() - 2);
    // The numbers stay in order here, though block 3 comes before block 2 in the text.
    EXPECT_EQ(doc.RadicandList(), (base::Lines{"3", "1", "25", "2", "4", "3", "16"}));
}

TEST_F(CalculationDocumentTest, CalculationOneNeverMatchesTwelve) {
    CalculationDocument doc;
    for (int i = 0; i < 11; ++i) doc.AddNew();
    // With 12 standing first, a search that compared only the leading 1 would stop at the wrong
    // block.
    CalculateAt(doc, 12, "144");
    CalculateAt(doc, 1, "1");
    const std::size_t twelveSize = ExpectedBlock("12", 144).size();

    doc.SelectItem(1);
    EXPECT_EQ(doc.GoTo(), (TextRange{twelveSize, twelveSize + ExpectedBlock("1", 1).size()}));
    CalculateAt(doc, 1, "81");
    EXPECT_EQ(doc.ResultText(), ExpectedBlock("12", 144) + ExpectedBlock("1", 81) + "\r\n");
    doc.SelectItem(12);
    EXPECT_EQ(doc.GoTo(), (TextRange{0, twelveSize}));
}

class NothingSelected : public DocumentTest, public ::testing::WithParamInterface<int> {};

TEST_P(NothingSelected, CalculateAndGoToChangeNothing) {
    CalculationDocument doc;
    CalculateAt(doc, 1, "25");
    doc.AddNew();
    doc.SetInputText("49");
    ASSERT_TRUE(doc.SelectItem(GetParam()));
    // The snapshot follows the selection, so it measures Calculate and GoTo alone; the input 49
    // must not reach calculation 1 or 2.
    const auto before = SnapshotOf(doc);
    EXPECT_FALSE(doc.Calculate());
    EXPECT_FALSE(doc.GoTo());
    EXPECT_EQ(SnapshotOf(doc), before);
}

INSTANTIATE_TEST_SUITE_P(PlaceholderOrNone, NothingSelected, ::testing::Values(0, -1));

TEST_F(CalculationDocumentTest, GoToANeverCalculatedOneShowsZeroAndSelectsNothing) {
    CalculationDocument doc;
    CalculateAt(doc, 1, "25");
    doc.AddNew();
    doc.SetInputText("7");
    doc.SelectItem(2);
    const auto range = doc.GoTo();
    ASSERT_TRUE(range);
    // The text ends in an empty line of two bytes, so size minus 2 is where it starts.
    const std::size_t emptyLastLine = doc.ResultText().size() - 2;
    EXPECT_EQ(*range, (TextRange{emptyLastLine, emptyLastLine}));
    EXPECT_EQ(doc.InputText(), "0,00");
    EXPECT_EQ(doc.CurrentCalculationCaption(), "Current calculation [2]");
}

TEST_F(CalculationDocumentTest, GoToLoadsTheStoredRadicandInTheFormatInForce) {
    CalculationDocument doc;
    CalculateAt(doc, 1, "1234,5");
    // Measured before the format changes: GoTo reformats the input but leaves the block as it was
    // laid out.
    const std::size_t blockSize = ExpectedBlock("1", 1234.5).size();
    doc.AddNew();
    engine::ConfigLines() = {".3N,10"};
    doc.SelectItem(1);
    EXPECT_EQ(doc.GoTo(), (TextRange{0, blockSize}));
    EXPECT_EQ(doc.InputText(), "1,234.500");
}

TEST_F(CalculationDocumentTest, OnlyGoToAndAddNewChangeTheCaption) {
    CalculationDocument doc;
    doc.AddNew();
    EXPECT_EQ(doc.CurrentCalculationCaption(), "Current calculation [2]");
    CalculateAt(doc, 1, "9");
    // Calculation 1 is selected by now, yet the caption still names 2 until GoTo runs.
    EXPECT_EQ(doc.CurrentCalculationCaption(), "Current calculation [2]");
    doc.GoTo();
    EXPECT_EQ(doc.CurrentCalculationCaption(), "Current calculation [1]");
}

TEST_F(CalculationDocumentTest, AddNewAppendsAnUncalculatedCalculationAndSelectsIt) {
    CalculationDocument doc;
    CalculateAt(doc, 1, "25");
    const std::string result = doc.ResultText();
    doc.SetInputText("77");
    doc.AddNew();
    EXPECT_EQ(doc.CalculationList(), (std::vector<std::string>{"(---------)", "1", "2"}));
    EXPECT_EQ(doc.SelectedIndex(), 2);
    EXPECT_EQ(doc.DisplayedNumber(), "2");
    EXPECT_EQ(doc.RadicandList(), (base::Lines{"2", "1", "25", "2", ""}));
    EXPECT_EQ(doc.InputText(), "0,00");
    EXPECT_EQ(doc.ResultText(), result);
    EXPECT_EQ(doc.BuscaIndice(2), 4);
}

TEST_F(CalculationDocumentTest, LeavingTheInputNormalisesIt) {
    CalculationDocument doc;
    doc.SetInputText("1234,5");
    doc.InputLeft();
    EXPECT_EQ(doc.InputText(), "1.234,50");
    doc.SetInputText("abc");
    doc.InputLeft();
    EXPECT_EQ(doc.InputText(), "0,00");
    EXPECT_EQ(doc.LastInputField(), "");
    doc.InputEntered();
    EXPECT_EQ(doc.LastInputField(), "Edit_Valor01");
}

TEST_F(CalculationDocumentTest, TypingANumberSelectsTheMatchingItemOrNone) {
    CalculationDocument doc;
    doc.AddNew();
    doc.SetDisplayedNumber("1");
    EXPECT_EQ(doc.SelectedIndex(), 1);
    doc.SetDisplayedNumber("7");
    // A number without a match keeps its typed text but clears the selection, so Calculate has
    // nothing to work on.
    EXPECT_EQ(doc.SelectedIndex(), -1);
    EXPECT_EQ(doc.DisplayedNumber(), "7");
    EXPECT_FALSE(doc.Calculate());
    // The list has the indexes 0 to 2; a refused index leaves the selection as it was.
    EXPECT_FALSE(doc.SelectItem(3));
    EXPECT_EQ(doc.SelectedIndex(), -1);
}

TEST_F(CalculationDocumentTest, NegativeRadicandGivesTheSentenceAndIsStored) {
    CalculationDocument doc;
    CalculateAt(doc, 1, "-4");
    EXPECT_EQ(doc.RadicandList()[2], "-4");
    EXPECT_EQ(doc.ResultText(), "N\xBA[1] Extraction of square root\r\n\r\n" +
                                    i18n::CatalogueInForce().Txt_NegativeRadicand + "\r\n\r\n" +
                                    std::string(41, '=') + "\r\n\r\n");
}

TEST_F(CalculationDocumentTest, BlockTitleFollowsTheLanguageInForce) {
    CalculationDocument doc;
    i18n::PTraduzir("PT");
    CalculateAt(doc, 1, "4");
    EXPECT_TRUE(doc.ResultText().starts_with("N\xBA[1] Extra\xE7\xE3o da raiz quadrada\r\n\r\n"));
}

// The block search as a reader of the whole text does it: the first header, then the first
// separator line after it.
std::optional<TextRange> searchFromTheStart(const std::string& text, const std::string& number) {
    // The closing bracket is part of the search, so 1 does not match the head of 12.
    const std::size_t start = text.find("N\xBA[" + number + "]");
    if (start == std::string::npos) return std::nullopt;
    const std::string separator = std::string(41, '=') + "\r\n";
    const std::size_t end = text.find(separator, start + 1);
    if (end == std::string::npos) return std::nullopt;
    return TextRange{start, end + separator.size()};
}

// Random sessions, typed numbers that hold brackets included: the indexed search must give what
// reading the text from its start gives, and every edit must turn the old text into the new.
TEST_F(CalculationDocumentTest, IndexedSearchAgreesWithReadingTheWholeText) {
    // A search for "1]" needs two closing brackets in the text, so the block of 1 must not answer
    // it; "(---------)" is the placeholder's own text.
    const std::vector<std::string> typed{"1", "2", "3", "12", "1]", "1] x", "", "(---------)", "21"};
    // A fixed seed with plain remainders replays the same sessions everywhere, since the standard
    // defines the generator's output but not that of its distributions.
    std::mt19937 random(20240611);
    for (int session = 0; session < 12; ++session) {
        CalculationDocument doc;
        for (int step = 0; step < 50; ++step) {
            const std::string before = doc.ResultText();
            switch (random() % 6) {
                case 0: doc.AddNew(); break;
                case 1: doc.SetDisplayedNumber(typed[random() % typed.size()]); break;
                case 2: doc.BriefExplanation(); break;
                // Four of the six cases calculate. Index 0 can come up too; then Calculate returns
                // no edit and there is nothing to replay.
                default: {
                    doc.SelectItem(static_cast<int>(random() % doc.CalculationList().size()));
                    doc.SetInputText(std::to_string(random() % 100000));
                    if (const auto edit = doc.Calculate()) {
                        ASSERT_EQ(Applied(before, *edit), doc.ResultText());
                    }
                }
            }
            // Each number is searched after each step, calculated or not, so an index left stale
            // by one edit shows up at once.
            for (const std::string& number : typed)
                ASSERT_EQ(doc.FindBlockRange(number), searchFromTheStart(doc.ResultText(), number))
                    << "session " << session << ", step " << step << ", number \"" << number << "\"";
            ASSERT_TRUE(doc.ResultText().empty() || doc.ResultText().ends_with("\r\n"));
        }
    }
}

}  // namespace
}  // namespace zelmora::document

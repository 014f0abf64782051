/*
 * Checks how explanation texts are wrapped and justified, how the explanation block is put
 * together from the catalogue in force, and how that block enters a document's result text. The
 * wrapping rows fix the rules on small texts, and the long catalogue texts then confirm them in
 * three languages. The document tests follow the text positions, because inserting the explanation
 * moves the calculation blocks behind it. The language has to be set before the block is built,
 * since the texts are taken from the catalogue in force at that moment.
 */
#include "document/Explanation.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/DocumentTest.h"
#include "document/CalculationDocument.h"
#include "document/QuebraLinha.h"
#include "base/TextLines.h"

namespace zelmora::document {
namespace {

using test::DocumentTest;
using test::ExpectedBlock;

struct WrapRow {
    const char* name;
    std::string text;
    int width;
    std::string expected;
};

// Lets a failing row be reported by its name instead of by its whole text.
std::ostream& operator<<(std::ostream& out, const WrapRow& row) { return out << row.name; }

class QuebraLinhaRows : public ::testing::TestWithParam<WrapRow> {};

TEST_P(QuebraLinhaRows, WrapsAndJustifies) {
    EXPECT_EQ(QuebraLinha(GetParam().text, GetParam().width), GetParam().expected);
}

// Six words of ten letters, one of seven and six blanks make exactly 73 characters, so there is
// nothing to pad and nothing to break.
const std::string Exactly73 = "abcdefghij klmnopqrst uvwxyzabcd efghijklmn opqrstuvwx yzabcdefgh ijklmno";

// A short line is padded by doubling blanks from the right, each at most once. "aa bb cc dd" has
// 11 characters for a width of 13, so its last two blanks are doubled; "a b" lacks two for a width
// of 5 but has one blank, so it stops at 4. A blank that opens the line is not doubled. A blank at
// which a line breaks is dropped, as in "aaa bbb ccc" at width 7, where the blank is the eighth
// character.
INSTANTIATE_TEST_SUITE_P(
    Rows, QuebraLinhaRows,
    ::testing::Values(
        WrapRow{"OneBlankDoubledOnceThoughTwoAreMissing", "a b", 5, "a  b\r\n"},
        WrapRow{"LineOfExactlyTheWidthUnchanged", Exactly73, 73, Exactly73 + "\r\n"},
        WrapRow{"OnlyBlankFirstIsNeverPadded", " abc", 10, " abc\r\n"},
        WrapRow{"WordLongerThanTheWidthIsCut", "abcdefghij", 4, "abcd\r\nefgh\r\nij\r\n"},
        WrapRow{"LongWordStartsItsOwnLine", "ab cdefghijk", 5, "ab\r\ncdefg\r\nhijk\r\n"},
        WrapRow{"BlanksDoubledFromTheRight", "aa bb cc dd", 13, "aa bb  cc  dd\r\n"},
        WrapRow{"EveryBlankOfARunDoubledOnce", "x  y", 6, "x    y\r\n"},
        WrapRow{"BreakAtABlankJustAfterTheWidth", "aaa bbb ccc", 7, "aaa bbb\r\nccc\r\n"},
        WrapRow{"LastLineOfAParagraphJustifiedToo", "one two three four", 9,
                "one  two\r\nthree\r\nfour\r\n"},
        WrapRow{"LineBreaksAndEmptyParagraphsKept", "a\r\n\r\nb c\nd\re", 5, "a\r\n\r\nb  c\r\nd\r\ne\r\n"},
        WrapRow{"TrailingBlankOfAParagraphKept", "ab: ", 6, "ab:  \r\n"}));

// The long texts of every language: no line beyond the width, and the words of each paragraph
// come out in order, each paragraph wrapped on its own.
class LongTexts : public DocumentTest, public ::testing::WithParamInterface<const char*> {};

// Splitting at white space makes doubled blanks and line breaks disappear, so the words can be
// compared before and after wrapping.
std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

TEST_P(LongTexts, WrapWithinTheWidthKeepingEveryWord) {
    // A failed language change ends the test here; otherwise the texts of another language would
    // be checked under this one's name.
    ASSERT_TRUE(i18n::PTraduzir(GetParam()));
    const i18n::Catalogue& texts = i18n::CatalogueInForce();
    for (const std::string* text : {&texts.Txt_DefinitionText, &texts.Txt_ExampleText, &texts.Txt_ExtractionSteps,
                                    &texts.Txt_ExtractionSample}) {
        std::string joined;
        for (const std::string& paragraph : base::SplitLines(*text)) {
            // An empty paragraph stands for a bare line break, which is what the whole text must
            // show at that place when it is wrapped in one call below.
            const std::string wrapped = paragraph.empty() ? "\r\n" : QuebraLinha(paragraph, ExplanationWidth);
            EXPECT_EQ(wordsOf(wrapped), wordsOf(paragraph)) << paragraph;
            for (const std::string& line : base::SplitLines(wrapped))
                EXPECT_LE(line.size(), static_cast<std::size_t>(ExplanationWidth)) << line;
            joined += wrapped;
        }
        // Wrapping the whole text must equal wrapping its paragraphs one by one, so no word moves
        // across a line break that was already in the text.
        EXPECT_EQ(QuebraLinha(*text, ExplanationWidth), joined);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LongTexts, ::testing::Values("EN", "ES", "PT"));

using ExplanationTest = DocumentTest;

TEST_F(ExplanationTest, BlockLaysOutTheThirtyOneItems) {
    const i18n::Catalogue& t = i18n::CatalogueInForce();
    const std::string doubleRule(29, '='), singleRule(29, '-');
    // The definition and the extraction steps are wrapped to 73 characters, while the two examples
    // go in as the catalogue has them, because justification would shift their layout.
    const std::string expected =
        doubleRule + "\r\nBrief explanation\r\n" + doubleRule + "\r\n\r\n" +                         // 1-4
        "Square Root\r\n" + singleRule + "\r\n\r\n\r\nDefinition:\r\n\r\n" +                         // 5-10
        QuebraLinha(t.Txt_DefinitionText, 73) + "\r\nExample:\r\n\r\n" + t.Txt_ExampleText +          // 11-15
        "\r\n\r\n\r\nExtraction of square root\r\n" + singleRule + "\r\n\r\n\r\nDefinition:\r\n\r\n" + // 16-23
        QuebraLinha(t.Txt_ExtractionSteps, 73) + "\r\nExample:\r\n\r\n" + t.Txt_ExtractionSample +    // 24-28
        "\r\n\r\n" + std::string(41, '=') + "\r\n\r\n";                                               // 29-31
    EXPECT_EQ(ExplanationBlockInForce(), expected);
    // This mark opens the header by which a calculation's block is found in the result text, so
    // the explanation must not contain it.
    EXPECT_EQ(expected.find("N\xBA["), std::string::npos);
}

TEST_F(ExplanationTest, BlockSpeaksTheLanguageInForce) {
    i18n::PTraduzir("ES");
    const std::string block = ExplanationBlockInForce();
    // \xF3 is the accented o in Windows-1252, the single-byte encoding of these texts.
    EXPECT_TRUE(block.starts_with(std::string(29, '=') + "\r\nBreve explicaci\xF3n\r\n"));
    EXPECT_NE(block.find(i18n::CatalogueInForce().Txt_ExtractionSample), std::string::npos);
}

TEST_F(ExplanationTest, InsertedOnceAndTheCaretAlwaysGoesToTheTop) {
    CalculationDocument doc;
    const ResultEdit first = doc.BriefExplanation();
    EXPECT_EQ(first.Inserted, ExplanationBlockInForce());
    EXPECT_EQ(first.Start, 0u);
    EXPECT_EQ(first.Caret, 0u);
    EXPECT_EQ(doc.ResultText(), first.Inserted);
    EXPECT_TRUE(doc.ExplanationInserted());

    // A second request inserts and removes nothing, yet it still returns an edit, because its
    // caret position 0 is what takes the user back to the top.
    const ResultEdit second = doc.BriefExplanation();
    EXPECT_EQ(second.Inserted, "");
    EXPECT_EQ(second.Removed, 0u);
    EXPECT_EQ(second.Caret, 0u);
    EXPECT_EQ(doc.ResultText(), first.Inserted);
}

TEST_F(ExplanationTest, OnAnEmptyDocumentTheFirstBlockTakesItsEmptyLastLine) {
    CalculationDocument doc;
    const std::string explanation = doc.BriefExplanation().Inserted;
    test::CalculateAt(doc, 1, "25");
    // The explanation ends with its separator line and an empty line. Leaving out the two
    // characters of that last CR LF gives the place where the first block begins, so the block
    // follows the separator directly.
    const std::size_t afterSeparator = explanation.size() - 2;
    EXPECT_EQ(doc.ResultText(), explanation.substr(0, afterSeparator) + ExpectedBlock("1", 25) + "\r\n");
    EXPECT_EQ(doc.FindBlockRange("1"), (TextRange{afterSeparator, afterSeparator + ExpectedBlock("1", 25).size()}));
}

TEST_F(ExplanationTest, BeforeAnExistingBlockItKeepsItsEmptyLine) {
    CalculationDocument doc;
    test::CalculateAt(doc, 1, "25");
    const std::string explanation = doc.BriefExplanation().Inserted;
    // Here the block was there first, so the whole explanation goes in front of it, empty line
    // included, and the block's range moves on by the full size of the explanation.
    EXPECT_EQ(doc.ResultText(), explanation + ExpectedBlock("1", 25) + "\r\n");
    doc.SelectItem(1);
    EXPECT_EQ(doc.GoTo(), (TextRange{explanation.size(), explanation.size() + ExpectedBlock("1", 25).size()}));
    // Working the same calculation again replaces its block in place; the explanation and the
    // empty line before the block must survive that.
    test::CalculateAt(doc, 1, "36");
    EXPECT_EQ(doc.ResultText(), explanation + ExpectedBlock("1", 36) + "\r\n");
}

}  // namespace
}  // namespace zelmora::document

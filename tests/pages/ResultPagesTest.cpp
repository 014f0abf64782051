/*
 * Calculates real results with CalculationDocument, prints their exported lines to PDF and
 * compares the text read back with those lines. The tests cover the order of the lines, bold
 * headers, page breaks, page numbers, paper size and a file that cannot be written. resultOf
 * builds the lines and printed turns them into pages; tests that need more than the page text
 * write the file themselves and keep its path.
 */
#include "pages/ResultPages.h"

#include <QLocale>

#include "support/DocumentTest.h"
#include "support/PdfText.h"
#include "document/CalculationDocument.h"
#include "document/Export.h"
#include "engine/ConfigLines.h"
#include "base/Cp1252.h"
#include "pages/PdfFile.h"
#include "pages/WorksheetSteps.h"

namespace zelmora::pages::test {
namespace {

const std::string WindowTitle = "Zelmora - Square Root";

class ResultPagesTest : public document::test::DocumentTest {
protected:
    // Each radicand becomes a numbered block in one document, in the order given, so {"2", "7"}
    // yields blocks 1 and 2.
    base::Lines resultOf(const std::vector<std::string>& radicands, bool explanation = false) {
        document::CalculationDocument doc;
        doc.Initialise();
        bool first = true;
        for (const std::string& radicand : radicands) {
            // The first radicand goes into the block that is there after Initialise; calling
            // AddNew for it too would shift the numbering.
            if (!first) doc.AddNew();
            first = false;
            doc.SetInputText(radicand);
            doc.Calculate();
        }
        if (explanation) doc.BriefExplanation();
        return document::ExportLinesOf(doc.ResultText());
    }
    std::vector<std::string> printed(const base::Lines& lines, const std::string& name) {
        const std::string path = PathOf(name);
        WritePdf(path, WindowTitle, [&](QPagedPaintDevice& device) { return PaintResultText(device, lines, WindowTitle); });
        return PdfPages(path);
    }
};

TEST_F(ResultPagesTest, ThreeBlocksPrintEveryLineInOrderWithTheirHeadersInBold) {
    const base::Lines lines = resultOf({"2", "39601", "12345,678"});
    const std::string path = PathOf("three.pdf");
    WritePdf(path, WindowTitle, [&](QPagedPaintDevice& device) { return PaintResultText(device, lines, WindowTitle); });

    EXPECT_EQ(FirstMissingInOrder(ExpectedLines(lines), PdfPages(path)), "");
    std::vector<std::string> boldHeaders;
    for (const std::string& text : BoldTexts(path))
        if (text.rfind("N\u00BA[", 0) == 0) boldHeaders.push_back(Normalised(text));
    EXPECT_EQ(boldHeaders, (std::vector<std::string>{"N\u00BA[1] Extraction of square root",
                                                     "N\u00BA[2] Extraction of square root",
                                                     "N\u00BA[3] Extraction of square root"}));
    // The worksheet rows carry a bar, so a bold text with a bar would mean that the bold face had
    // spread from the header to the digits.
    for (const std::string& text : BoldTexts(path)) EXPECT_EQ(text.find('|'), std::string::npos) << text;
}

TEST_F(ResultPagesTest, LongResultBreaksOnlyBetweenStepsAndNumbersEveryPage) {
    // The second character sets seven decimal places, which lengthens the worksheets enough for
    // several pages. It has to be set before resultOf calculates.
    engine::ConfigLines() = {",7N.10"};
    const base::Lines lines = resultOf({"98765432109876", "2", "45678901234,5", "7", "31415926535", "1234567"});
    const std::vector<std::string> pages = printed(lines, "long.pdf");
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(FirstMissingInOrder(ExpectedLines(lines), pages), "");
    const std::string total = std::to_string(pages.size());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::vector<std::string> pageLines = NormalisedLines(pages[page]);
        // Ensures that the top line and the page number are two different lines before both are
        // examined.
        ASSERT_GE(pageLines.size(), 2u);
        EXPECT_EQ(WithoutBlanks(pageLines.back()), std::to_string(page + 1) + "/" + total);
        if (page == 0) continue;
        const std::string& top = pageLines.front();
        // A page may open with the separator of a step or with the header of a new block. Anything
        // else would mean that a step was cut in two.
        EXPECT_TRUE(IsStepSeparator(top) || top.rfind("N\u00BA[", 0) == 0) << "page " << page + 1 << " opens with " << top;
    }
}

TEST_F(ResultPagesTest, ExplanationFlowsAsTextBeforeTheBlocks) {
    const base::Lines lines = resultOf({"2"}, true);
    std::string all;
    // The explanation wraps at the page width, so the lines are joined with blanks to let a
    // sentence be found across line ends.
    for (const std::string& page : printed(lines, "explained.pdf"))
        for (const std::string& line : NormalisedLines(page)) all += line + " ";
    // The wording has to match the printed text letter for letter, grammar included.
    const auto definition = all.find("Square root of a number is the nonnegative real number (R) and that when "
                                     "multiplied by itself, result in that number.");
    EXPECT_NE(definition, std::string::npos);
    EXPECT_LT(definition, all.find("N\u00BA[1] Extraction of square root"));
}

TEST_F(ResultPagesTest, ChosenPaperIsThePdfsPageSize) {
    EXPECT_EQ(PageSizeOf(base::Paper::A4), QPageSize::A4);
    EXPECT_EQ(PageSizeOf(base::Paper::Letter), QPageSize::Letter);
    const base::Lines lines = resultOf({"2"}, false);
    for (const base::Paper paper : {base::Paper::A4, base::Paper::Letter}) {
        // The name of the paper goes into the file name, so the two prints do not overwrite each
        // other.
        const std::string path = PathOf(std::string(base::PaperName(paper)) + ".pdf");
        // PdfDate::Now is spelled out here because the paper is the argument after it.
        WritePdf(
            path, WindowTitle, [&](QPagedPaintDevice& device) { return PaintResultText(device, lines, WindowTitle); },
            PdfDate::Now, paper);
        // PdfPaperName reports A4 in capitals but letter in lower case, so base::PaperName is not
        // used for the comparison.
        EXPECT_EQ(PdfPaperName(path), paper == base::Paper::A4 ? "A4" : "letter");
    }
}

TEST_F(ResultPagesTest, UnwritableFileThrowsAndLeavesNothing) {
    const std::string path = PathOf("missing-folder/result.pdf");
    // The folder does not exist, so opening the file is what must fail. The painter gets no lines
    // because its output does not matter here.
    EXPECT_THROW(WritePdf(path, WindowTitle, [](QPagedPaintDevice& device) {
                     return PaintResultText(device, {}, WindowTitle);
                 }),
                 base::FileError);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace zelmora::pages::test

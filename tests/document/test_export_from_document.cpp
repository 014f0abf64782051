// The exports of a result text that the real document built: exactly its lines, one empty line
// after the last block's separator, then the closing line.
#include "document/CalculationDocument.h"
#include "document/Export.h"
#include "document/ExportHtml.h"
#include "document/ExportRtf.h"

#include <gtest/gtest.h>

#include "support/DocumentTest.h"
#include "test_export_support.h"
#include "support/Bytes.h"

namespace zelmora::document {
namespace {

// The line of 41 signs that ends a calculation block.
const std::string Separator(41, '=');
constexpr std::size_t HtmlHeadLines = 11;
// Two opening lines, 416 of the logo picture, then the title and the paragraph settings: the first
// result line has index 420.
constexpr std::size_t RtfLinesBeforeResult = 2 + 416 + 2;

class ExportFromDocument : public test::DocumentTest, public ::testing::WithParamInterface<int> {
protected:
    // A document of `blocks` calculated blocks, exported both ways into a fresh folder; the
    // files' lines come back.
    void ExportBlocks(int blocks) {
        for (int k = 1; k <= blocks; ++k) {
            // A new document already has its first calculation, so one is added only from the
            // second block on. Three blocks get the radicands 7, 14 and 21.
            if (k > 1) doc.AddNew();
            test::CalculateAt(doc, k, std::to_string(k * 7));
        }
        // Both exports get the same list, so a difference between them comes from the writers.
        const base::Lines lines = ExportLinesOf(doc.ResultText());
        ExportHtml(PathOf("page.html"), lines, {"Zelmora - Square Root", "en", "http://www.zelmora.example"});
        ExportRtf(PathOf("page.rtf"), lines, "Zelmora - Square Root");
        html = base::SplitLines(support::BytesOf(PathOf("page.html")));
        rtf = base::SplitLines(support::BytesOf(PathOf("page.rtf")));
    }

    // Kept in the fixture so that the test can compare the exported lines with the result text
    // after ExportBlocks returns.
    CalculationDocument doc;
    base::Lines html, rtf;
};

TEST_P(ExportFromDocument, WritesTheResultLinesWithOneEmptyLineAfterTheLastSeparator) {
    const int blocks = GetParam();
    ExportBlocks(blocks);
    // SplitLines adds no line for a final line break, so the two breaks after the separator count
    // as one empty line.
    const std::size_t resultLines = base::SplitLines(doc.ResultText()).size();
    ASSERT_TRUE(doc.ResultText().ends_with(Separator + "\r\n\r\n"));

    // The last 1 is the closing line. Together with the checks counted from the end, this rules
    // out a second empty line before it.
    ASSERT_EQ(html.size(), HtmlHeadLines + resultLines + 1);
    EXPECT_EQ(html[html.size() - 3], Separator);
    EXPECT_EQ(html[html.size() - 2], "");
    EXPECT_EQ(html.back(), "</div></pre></td></tr></table></html>");

    ASSERT_EQ(rtf.size(), RtfLinesBeforeResult + resultLines + 1);
    EXPECT_EQ(rtf[rtf.size() - 3], Separator + "\\par");
    EXPECT_EQ(rtf[rtf.size() - 2], "\\par");
    EXPECT_EQ(rtf.back(), "\\pard }");

    // Each block has one header line, and headers are the lines that start in bold; three blocks
    // give three.
    int bold = 0;
    for (const std::string& line : html) bold += line.starts_with("<b>") ? 1 : 0;
    EXPECT_EQ(bold, blocks);
}

// Three blocks also cover the separators between blocks, which a single block does not have.
INSTANTIATE_TEST_SUITE_P(Export, ExportFromDocument, ::testing::Values(1, 3));

class EmptyExport : public test::DocumentTest {};

// A new document has an empty result text. It must give no lines, not one empty line, so the page
// is the 11 head lines and the closing line, 12 in all.
TEST_F(EmptyExport, AnEmptyResultExportsNoResultLine) {
    CalculationDocument doc;
    ExportHtml(PathOf("empty.html"), ExportLinesOf(doc.ResultText()), {"Zelmora - Square Root", "en", "http://x"});
    const base::Lines html = base::SplitLines(support::BytesOf(PathOf("empty.html")));
    ASSERT_EQ(html.size(), HtmlHeadLines + 1);
    EXPECT_EQ(html.back(), "</div></pre></td></tr></table></html>");
}

}  // namespace
}  // namespace zelmora::document

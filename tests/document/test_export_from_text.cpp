// Exports written straight from the result text, line by line, give the same files as the
// exports of its list of lines.
#include "document/Export.h"
#include "document/ExportHtml.h"
#include "document/ExportRtf.h"

#include <gtest/gtest.h>

#include "test_export_support.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::document {
namespace {

using support::BytesOf;
using support::ScratchFolder;

struct ResultTextRow {
    const char* name;
    std::string text;
};

std::ostream& operator<<(std::ostream& os, const ResultTextRow& row) { return os << row.name; }

class ExportFromText : public ::testing::TestWithParam<ResultTextRow> {};

TEST_P(ExportFromText, HtmlPageIsTheSameAsFromTheLines) {
    ScratchFolder folder;
    const HtmlPageTexts texts{"Zelmora - Square Root", "pt", "http://www.zelmora.example"};
    ExportHtml(folder.PathOf("lines.html"), ExportLinesOf(GetParam().text), texts);
    ExportHtmlFromText(folder.PathOf("text.html"), GetParam().text, texts);
    std::string expected = BytesOf(folder.PathOf("lines.html"));
    // The page names its own logo file.
    const std::size_t logo = expected.find("lines.bmp");
    ASSERT_NE(logo, std::string::npos);
    expected.replace(logo, 5, "text");
    EXPECT_EQ(BytesOf(folder.PathOf("text.html")), expected);
    EXPECT_EQ(BytesOf(folder.PathOf("text.bmp")), BytesOf(folder.PathOf("lines.bmp")));
}

TEST_P(ExportFromText, RtfDocumentIsTheSameAsFromTheLines) {
    ScratchFolder folder;
    ExportRtf(folder.PathOf("lines.rtf"), ExportLinesOf(GetParam().text), "Zelmora {Square} Root");
    ExportRtfFromText(folder.PathOf("text.rtf"), GetParam().text, "Zelmora {Square} Root");
    EXPECT_EQ(BytesOf(folder.PathOf("text.rtf")), BytesOf(folder.PathOf("lines.rtf")));
}

TEST_P(ExportFromText, LinesOneByOneAreTheListOfLines) {
    base::Lines lines;
    ForEachExportLine(GetParam().text, [&lines](std::string_view line) { lines.emplace_back(line); });
    // Read as document files are read: a final line break adds no empty line.
    EXPECT_EQ(lines, base::SplitLines(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Export, ExportFromText,
    ::testing::Values(ResultTextRow{"Empty", ""}, ResultTextRow{"ThreeBlocks", test::threeBlockResult()},
                      ResultTextRow{"NoFinalLineBreak", "N\xBA[1] <b>&\r\n{x}\\ \x97 end"},
                      ResultTextRow{"LoneCrAndLf", "a\rb\n\nc\r\r\nd\r"},
                      ResultTextRow{"OnlyLineBreaks", "\r\n\r\n\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::document

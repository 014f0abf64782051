/*
 * Checks the RTF export from the lines in memory to the file on disk. RtfDocumentLines puts two
 * opening lines, the logo picture, a title and the paragraph settings before the result, turns
 * each result line into one paragraph and ends with a closing line. This fixed layout lets the
 * tests find a part by its index and cut the result out with resultOf. The picture is checked by
 * decoding its hexadecimal digits and comparing the bytes with a freshly built metafile.
 */
#include "document/Export.h"
#include "document/ExportRtf.h"
#include "pictures/Logo.h"
#include "pictures/WindowsBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "test_export_support.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::document {
namespace {

using test::header;
using support::BytesOf;
using support::ScratchFolder;

const std::string Title = "Zelmora - Square Root";
constexpr std::size_t LogoLines = 416;
// 2 + 416 + 2 = 420 lines, so the first result line has index 420, and an empty result gives 421
// lines with the closing one.
constexpr std::size_t LinesBeforeResult = 2 + LogoLines + 2;

base::Lines resultOf(const base::Lines& document) {
    // Guards the range below: a document shorter than its fixed lines gives no paragraphs.
    if (document.size() < LinesBeforeResult + 1) return {};
    return {document.begin() + LinesBeforeResult, document.end() - 1};
}

// Reads two digits as one byte, line by line. This works only while lines have an even length, as
// the 78 and 10 digits of the logo do; a single digit left at the end of a line would be dropped.
std::string fromHex(const base::Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        for (std::size_t i = 0; i + 1 < line.size(); i += 2) bytes += static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(RtfDocument, EmptyResultHasOnlyTheFixedLines) {
    const base::Lines document = RtfDocumentLines(ExportLinesOf(""), Title);
    ASSERT_EQ(document.size(), LinesBeforeResult + 1);
    // The declared code page 1252 is what lets accented letters and dashes stand in the document
    // as single bytes.
    EXPECT_EQ(document[0], R"({\rtf1\ansi\ansicpg1252\deff0\deflang1046{\fonttbl{\f1\fswiss\fprq2\fcharset0 Arial;})"
                           R"({\f2\fswiss\fcharset0 Courier New;}})");
    EXPECT_EQ(document[1], R"({\colortbl ;\red0\green0\blue255;})");
    EXPECT_EQ(document[2 + LogoLines], "\\tab\\b\\f1\\fs32 Zelmora - Square Root\\b0  \\par");
    // Sets the tab stops and switches to font 2, the fixed-pitch one, at 10 points, since \fs
    // counts half points.
    EXPECT_EQ(document[3 + LogoLines], R"(\pard\tx0\tx959\tx1918\tx2877\tx3836\tx4795\tx5754\tx6713\tx7672\tx8631\f2\fs20)");
    EXPECT_EQ(document.back(), "\\pard }");
}

TEST(RtfDocument, LogoParagraphIsTheMetafileInHexadecimal) {
    const base::Lines& logo = RtfLogoParagraph();
    ASSERT_EQ(logo.size(), LogoLines);
    // This line opens the picture group, and the lone brace in the last line closes it. The data
    // between them must be pure hexadecimal.
    EXPECT_EQ(logo.front(), R"({\*\generator Msftedit 5.41.15.1507;}\viewkind4\uc1\pard\sb100\sa100\f0\fs24)"
                            R"({\pict\wmetafile8\picwgoal1994\pichgoal600 )");
    EXPECT_EQ(logo.back(), "}");
    const base::Lines data(logo.begin() + 1, logo.end() - 1);
    ASSERT_EQ(data.size(), 414u);  // 16,112 bytes = 32,224 digits = 413 lines of 78 and one of 10
    for (std::size_t i = 0; i + 1 < data.size(); ++i) ASSERT_EQ(data[i].size(), 78u) << "data line " << i;
    EXPECT_EQ(data.back().size(), 10u);
    for (const std::string& line : data)
        ASSERT_EQ(line.find_first_not_of("0123456789abcdef"), std::string::npos) << line;
    EXPECT_EQ(fromHex(data), pictures::WindowsMetafile(pictures::ZelmoraLogo(), 3518, 1058));
    const base::Lines document = RtfDocumentLines({}, Title);
    // The picture stands whole and unchanged after the two opening lines.
    EXPECT_TRUE(std::equal(logo.begin(), logo.end(), document.begin() + 2));
}

TEST(RtfDocument, HexLinesSplitEvenlyWithAShorterLastLine) {
    EXPECT_EQ(HexLines("", 4), base::Lines{});
    // The width counts digits, not bytes: four digits hold two bytes, so three bytes give one full
    // line and one of two digits. The explicit length is needed because the text starts with a
    // zero byte.
    EXPECT_EQ(HexLines(std::string("\x00\xff\x1a", 3), 4), (base::Lines{"00ff", "1a"}));
    // Two bytes fill the line exactly, and no empty line may follow.
    EXPECT_EQ(HexLines(std::string("\xab\xcd", 2), 4), (base::Lines{"abcd"}));
}

TEST(RtfDocument, HeadersAreBoldAndEveryLineIsAParagraph) {
    const base::Lines result = ExportLinesOf(test::threeBlockResult());
    const base::Lines paragraphs = resultOf(RtfDocumentLines(result, Title));
    ASSERT_EQ(paragraphs.size(), result.size());
    EXPECT_EQ(paragraphs.back(), "\\par") << "the empty line after the last block";
    int bold = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (IsExportHeaderLine(result[i])) {
            EXPECT_EQ(paragraphs[i], "\\b " + result[i] + "\\b0\\par");
            ++bold;
        } else {
            EXPECT_EQ(paragraphs[i], result[i] + "\\par") << "line " << i;
        }
    }
    // Guards the loop above, which would also pass if no line were recognised as a header.
    EXPECT_EQ(bold, 3);
}

TEST(RtfDocument, ControlCharactersInResultLinesAreEscaped) {
    // Left as it is, the \par in this text would start a new paragraph. Escaping has to handle
    // each character once: doing the braces first and the backslashes afterwards would double the
    // ones just added.
    const base::Lines result{"{a} \\par b", header(2) + " {x}", "\xE7\xE3o \x97 1\xB2"};
    const base::Lines paragraphs = resultOf(RtfDocumentLines(result, "T{\\}"));
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0], "\\{a\\} \\\\par b\\par");
    EXPECT_EQ(paragraphs[1], "\\b " + header(2) + " \\{x\\}\\b0\\par");
    EXPECT_EQ(paragraphs[2], "\xE7\xE3o \x97 1\xB2\\par") << "other bytes are copied as they stand";
    // The title goes through the same escaping; an unescaped brace there would upset the grouping
    // of the whole document.
    EXPECT_EQ(RtfDocumentLines({}, "T{\\}")[2 + LogoLines], "\\tab\\b\\f1\\fs32 T\\{\\\\\\}\\b0  \\par");
}

TEST(RtfExport, WritesTheDocumentWithCrLfAfterEveryLine) {
    ScratchFolder folder;
    const base::Lines result = ExportLinesOf(test::threeBlockResult());
    ExportRtf(folder.PathOf("root.rtf"), result, Title);
    const std::string bytes = BytesOf(folder.PathOf("root.rtf"));
    EXPECT_EQ(bytes, base::JoinLines(RtfDocumentLines(result, Title)));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), static_cast<long>(LinesBeforeResult + result.size() + 1));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), std::count(bytes.begin(), bytes.end(), '\n'));
}

TEST(RtfExport, UnwritablePathThrowsAndKeepsTheFolderClean) {
    ScratchFolder folder;
    EXPECT_THROW(ExportRtf(folder.PathOf("missing/root.rtf"), {"x"}, Title), base::FileError);
    // Here the target exists but is a folder, so the failure comes from the target itself and not
    // from a missing parent.
    EXPECT_THROW(ExportRtf(folder.Path().string(), {"x"}, Title), base::FileError);
    // Also shows that no temporary file stays inside the folder after either failure.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace zelmora::document

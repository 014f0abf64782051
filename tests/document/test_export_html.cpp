/*
 * Checks the HTML export in two stages: first the page as a list of lines in memory, then the page
 * and its logo bitmap on disk. HtmlPageLines puts a fixed head before the result lines and one
 * closing line after them, which is why the tests can address head lines by index and cut the
 * result out with bodyOf. HtmlLogoPath derives the bitmap's name from the page's name, and
 * ExportHtml uses it to write the picture beside the page and to refer to it. The last tests cover
 * failed writes, which must leave the folder as it was found, and the splitting of a result text
 * into lines.
 */
#include "document/Export.h"
#include "document/ExportHtml.h"
#include "pictures/Logo.h"
#include "pictures/WindowsBitmap.h"
#include "i18n/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "test_export_support.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::document {
namespace {

using test::header;
using support::BytesOf;
using support::ScratchFolder;

// Head lines have the indexes 0 to 10, so the first result line is page[11]. A line added to the
// head moves this number and the indexes used below.
constexpr std::size_t HeadLines = 11;
// Closes the elements that the last head line leaves open around the result.
const std::string ClosingLine = "</div></pre></td></tr></table></html>";

HtmlPageTexts englishTexts() { return {"Zelmora - Square Root", "en", "http://www.zelmora.example"}; }

// The result lines of a page: what stands between the head and the closing line.
base::Lines bodyOf(const base::Lines& page) {
    // A page too short for head and closing line gives an empty body instead of a reversed range,
    // so the caller's size check fails cleanly.
    if (page.size() < HeadLines + 1) return {};
    return {page.begin() + HeadLines, page.end() - 1};
}

TEST(HtmlPage, EmptyResultHasTheHeadAndTheClosingLineOnly) {
    const base::Lines page = HtmlPageLines(ExportLinesOf(""), englishTexts(), "C:\\work\\root.bmp");
    ASSERT_EQ(page.size(), HeadLines + 1);
    EXPECT_EQ(page.back(), ClosingLine);
}

TEST(HtmlPage, HeadCarriesTitleLanguageLinkAndLogo) {
    const base::Lines page = HtmlPageLines({}, englishTexts(), "C:\\work\\root.bmp");
    ASSERT_EQ(page.size(), HeadLines + 1);
    EXPECT_EQ(page[0], R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN" )"
                       R"("http://www.w3.org/TR/html4/loose.dtd">)");
    EXPECT_EQ(page[1], "<html><head><TITLE> Zelmora - Square Root - Mervane</TITLE>");
    EXPECT_EQ(page[3], R"(<meta http-equiv="Content-Language" content="en">)");
    EXPECT_EQ(page[4], R"(<meta name=Generator content="Zelmora - Square Root">)");
    EXPECT_EQ(page[5], R"(<meta name=Originator content="Zelmora - Square Root">)");
    // The path handed in goes into the page as it is, backslashes included; it is not turned into
    // a relative one.
    EXPECT_EQ(page[8], R"(<tr><td width="140px"><a href="http://www.zelmora.example"><img src="C:\work\root.bmp" )"
                       R"(style="border-style:none;border-width:0px;margin:1px 1px 1px 1px;"></a></td>)");
    EXPECT_EQ(page[9], R"(<td width="660px"><span style="font-family:Arial,sans-serif;font-size:16pt;font-weight:bold;)"
                       R"(text-align:center;">Zelmora - Square Root</span></td></tr>)");
    EXPECT_EQ(page[10], R"(<tr><td colspan="2"><pre><div style="font-family:Lucida Console,monospace;font-size:10pt;)"
                        R"(text-align:left;">)")
        << "a browser without Lucida Console still draws the worksheet in a fixed-pitch font";
}

TEST(HtmlPage, SpanishPageDeclaresItsLanguage) {
    HtmlPageTexts texts = englishTexts();
    // Takes the code from the catalogue, which ties the Spanish texts to the value a page really
    // declares.
    texts.language = i18n::TextsOf("ES").texts.Txt_HtmlLanguage;
    const base::Lines page = HtmlPageLines({}, texts, "root.bmp");
    EXPECT_EQ(page[3], R"(<meta http-equiv="Content-Language" content="es">)");
}

TEST(HtmlPage, OnlyCalculationHeadersAreBold) {
    const base::Lines result = ExportLinesOf(test::threeBlockResult());
    const base::Lines body = bodyOf(HtmlPageLines(result, englishTexts(), "root.bmp"));
    // One page line per result line; the comparison by index below depends on it.
    ASSERT_EQ(body.size(), result.size());
    EXPECT_EQ(body.back(), "") << "the empty line after the last block is exported too";
    EXPECT_EQ(body[body.size() - 2], std::string(41, '=')) << "and only one";
    int bold = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // The expected form is chosen with the same function that the export offers for headers.
        // The count of 3 at the end catches the case where it recognises none or too many.
        if (IsExportHeaderLine(result[i])) {
            EXPECT_EQ(body[i], "<b>" + result[i] + "</b>");
            ++bold;
        } else {
            EXPECT_EQ(body[i], result[i]) << "line " << i;
        }
    }
    EXPECT_EQ(bold, 3);
}

TEST(HtmlPage, MarkupCharactersInResultLinesAreEscaped) {
    // The ampersands test the order of escaping: replacing < before & would turn it into &amp;lt;.
    // The second line shows that a header is escaped inside its bold tags, which must stay markup
    // themselves.
    const base::Lines result{"a < b && c > d", header(1) + " <x>", "\"quoted\" \xE9"};
    const base::Lines body = bodyOf(HtmlPageLines(result, englishTexts(), "root.bmp"));
    ASSERT_EQ(body.size(), 3u);
    EXPECT_EQ(body[0], "a &lt; b &amp;&amp; c &gt; d");
    EXPECT_EQ(body[1], "<b>" + header(1) + " &lt;x&gt;</b>");
    EXPECT_EQ(body[2], "\"quoted\" \xE9") << "other bytes are copied as they stand";
}

TEST(HtmlPage, LogoPathCannotBreakOutOfItsAttribute) {
    // Unlike in the result text, a double quote must be escaped here: left as it is, it would end
    // the src value after /tmp/a.
    const base::Lines page = HtmlPageLines({}, englishTexts(), "/tmp/a\"b&c.bmp");
    EXPECT_NE(page[8].find(R"(<img src="/tmp/a&quot;b&amp;c.bmp" style=)"), std::string::npos) << page[8];
}

TEST(HtmlPage, HeaderNeedsTheOrdinalAndTheBracket) {
    EXPECT_TRUE(IsExportHeaderLine(header(12)));
    // The three characters at the very start are enough; what follows the bracket is not looked
    // at. A leading space already makes it an ordinary line.
    EXPECT_TRUE(IsExportHeaderLine("N\xBA["));
    EXPECT_FALSE(IsExportHeaderLine("N[1] Extraction"));
    EXPECT_FALSE(IsExportHeaderLine("N\xBA 1"));
    EXPECT_FALSE(IsExportHeaderLine(" N\xBA[1]"));
    EXPECT_FALSE(IsExportHeaderLine(""));
}

// A page path and the bitmap path expected for it.
struct LogoPathRow {
    const char* name;
    std::string page;
    std::string logo;
};

class HtmlLogoPathRule : public ::testing::TestWithParam<LogoPathRow> {};

TEST_P(HtmlLogoPathRule, ReplacesTheLastFiveCharactersOfTheNameOnly) { EXPECT_EQ(HtmlLogoPath(GetParam().page), GetParam().logo); }

// The accented rows are UTF-8, where one letter takes two bytes. In the second of them the name
// has six characters but eight bytes; cutting five bytes would split the second letter and leave a
// stray lead byte, while cutting five characters leaves the first letter whole.
INSTANTIATE_TEST_SUITE_P(
    Export, HtmlLogoPathRule,
    ::testing::ValuesIn(std::vector<LogoPathRow>{
        {"HtmlExtension", "C:\\work\\root.html", "C:\\work\\root.bmp"},
        {"FourLetterExtensionLosesALetter", "C:\\work\\root.htm", "C:\\work\\roo.bmp"},
        {"UpperCaseExtension", "/home/ana/Report.HTML", "/home/ana/Report.bmp"},
        {"AccentedNameCountsCharacters", "/tmp/ra\xC3\xADz.html", "/tmp/ra\xC3\xADz.bmp"},
        {"AccentInsideTheLastFive", "/tmp/\xC3\xB1\xC3\xBA.htm", "/tmp/\xC3\xB1.bmp"},
        {"RootHtml", "/home/ana/root.html", "/home/ana/root.bmp"},
        {"RootHtm", "/home/ana/root.htm", "/home/ana/roo.bmp"},
        {"ShortNameGetsBmpAppended", "/home/ana/ab.h", "/home/ana/ab.h.bmp"},
        {"FiveCharacterNameIsNotCutAway", "/home/ana/a.htm", "/home/ana/a.htm.bmp"},
        {"SixCharacterNameKeepsOneCharacter", "/home/ana/x.html", "/home/ana/x.bmp"},
        {"TopOfTheFileSystem", "/x.html", "/x.bmp"},
        {"ShortNameAtTheTop", "/ab.h", "/ab.h.bmp"},
        {"RelativeShortName", "a.ht", "a.ht.bmp"},
        {"RelativeName", "x.html", "x.bmp"},
        {"EmptyPath", "", ".bmp"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HtmlExport, WritesBitmapBesideThePage) {
    ScratchFolder folder;
    const std::string page = folder.PathOf("root.html");
    const base::Lines result = ExportLinesOf(test::threeBlockResult());
    ExportHtml(page, result, englishTexts());

    EXPECT_EQ(BytesOf(folder.PathOf("root.bmp")), pictures::WindowsBitmapFile(pictures::ZelmoraLogo()));
    const std::string bytes = BytesOf(page);
    // The page on disk is exactly the in-memory one, given the full path of the bitmap just
    // written.
    EXPECT_EQ(bytes, base::JoinLines(HtmlPageLines(result, englishTexts(), folder.PathOf("root.bmp"))));
    EXPECT_TRUE(bytes.ends_with(ClosingLine + "\r\n"));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), static_cast<long>(HeadLines + result.size() + 1));
    // With equal counts, and the line feeds already matched to the number of lines, a bare line
    // feed would show up here.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), std::count(bytes.begin(), bytes.end(), '\n'));
}

TEST(HtmlExport, ReplacesAnEarlierExport) {
    ScratchFolder folder;
    const std::string page = folder.PathOf("root.htm");
    // The first text is longer on purpose: overwriting without shortening would leave its tail
    // behind the second page.
    ExportHtml(page, {"first export, longer than the second one"}, englishTexts());
    ExportHtml(page, {"second"}, englishTexts());
    const base::Lines lines = base::SplitLines(BytesOf(page));
    EXPECT_EQ(bodyOf(lines), base::Lines{"second"});
    EXPECT_TRUE(std::filesystem::exists(folder.PathOf("roo.bmp")));
}

TEST(HtmlExport, UnwritableFolderThrowsAndWritesNothing) {
    ScratchFolder folder;
    EXPECT_THROW(ExportHtml(folder.PathOf("missing/root.html"), {"x"}, englishTexts()), base::FileError);
    // An empty folder also means that the missing subfolder was not created and no bitmap was
    // left.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(HtmlExport, AFailedPageTakesAwayTheBitmapItMadeAndLeavesNoTemporaryFile) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder.PathOf("root.html"));  // a folder where the page should go
    EXPECT_THROW(ExportHtml(folder.PathOf("root.html"), {"x"}, englishTexts()), base::FileError);
    // Both ways of exporting have to clean up alike, so the count below is taken after both have
    // failed.
    EXPECT_THROW(ExportHtmlFromText(folder.PathOf("root.html"), "x\r\n", englishTexts()), base::FileError);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++entries;
    // The one entry is the folder root.html made above.
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.PathOf("root.bmp")));
}

// An earlier page may still show it.
TEST(HtmlExport, AFailedPageLeavesABitmapThatWasThereBefore) {
    ScratchFolder folder;
    // The bitmap exists before the export starts. Cleaning up has to tell such a file from one
    // made by the failing call, or earlier pages would lose their picture.
    base::WriteFileAtomically(folder.PathOf("root.bmp"), "earlier logo");
    std::filesystem::create_directory(folder.PathOf("root.html"));
    EXPECT_THROW(ExportHtml(folder.PathOf("root.html"), {"x"}, englishTexts()), base::FileError);
    EXPECT_TRUE(std::filesystem::exists(folder.PathOf("root.bmp")));
}

TEST(ExportLines, AFinalLineBreakAddsNoEmptyLine) {
    EXPECT_EQ(ExportLinesOf(""), base::Lines{});
    EXPECT_EQ(ExportLinesOf("a"), base::Lines{"a"});
    EXPECT_EQ(ExportLinesOf("a\r\n"), (base::Lines{"a"}));
    // The first double break keeps its empty line in the middle, and the last one gives a single
    // empty line at the end: four lines, not five.
    EXPECT_EQ(ExportLinesOf("a\r\n\r\nb\r\n\r\n"), (base::Lines{"a", "", "b", ""}));
}

}  // namespace
}  // namespace zelmora::document

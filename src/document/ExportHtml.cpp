/*
 * Writes a result text as a web page with a logo bitmap beside it. The page can come from ready
 * lines or straight from the text; both ways share the head, the treatment of each result line,
 * the closing line and the order in which logo and page are written. The logo's path is derived
 * from the page's, and the head refers to it.
 */
#include "document/ExportHtml.h"

#include <filesystem>
#include <functional>

#include "base/Cp1252.h"
#include "document/Export.h"
#include "document/HtmlEscape.h"
#include "pictures/Logo.h"
#include "pictures/WindowsBitmap.h"

namespace zelmora::document {
namespace {

constexpr std::size_t ReplacedCharacters = 5;

bool isUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Byte position where the last `count` characters of a UTF-8 text begin (0 if it has fewer).
std::size_t startOfLastCharacters(const std::string& text, std::size_t count) {
    std::size_t position = text.size();
    while (count > 0 && position > 0) {
        --position;
        // Only a character's first byte counts, so the cut never splits one: for "aé.htm" and 5
        // characters it steps back 6 bytes, to position 1.
        if (!isUtf8Continuation(text[position])) --count;
    }
    return position;
}

std::string resultLine(std::string_view line) {
    const std::string text = HtmlEscapeText(line);
    // The header test reads the raw line, before escaping can alter its bytes, and the bold tags
    // are added after escaping so that they stay tags.
    return IsExportHeaderLine(line) ? "<b>" + text + "</b>" : text;
}

}  // namespace

std::string HtmlLogoPath(const std::string& pagePath) {
    const std::size_t nameStart = pagePath.rfind('/') == std::string::npos ? 0 : pagePath.rfind('/') + 1;
    // "/a/root.html" has 12 bytes, so the cut is at 7 and the logo becomes "/a/root.bmp". For
    // "/a/.html" the cut is 3, equal to nameStart, and the logo becomes "/a/.html.bmp".
    const std::size_t cut = startOfLastCharacters(pagePath, ReplacedCharacters);
    // Cutting into the folder, or the whole name away, would put the logo on some other file.
    if (cut <= nameStart) return pagePath + ".bmp";
    return pagePath.substr(0, cut) + ".bmp";
}

namespace {

// Closes the div, pre and table that the head leaves open; a change to the nesting there has to be
// matched here.
constexpr std::string_view PageClosingLine = "</div></pre></td></tr></table></html>";

// The title is escaped twice because it stands both as element text and inside attribute values.
// The logo path is UTF-8 and is converted to cp1252 before escaping, like the rest of the page.
// The last line opens the pre element in which the result lines keep their breaks and spacing.
base::Lines pageHeadLines(const HtmlPageTexts& texts, const std::string& logoPath) {
    const std::string titleText = HtmlEscapeText(texts.title);
    const std::string titleValue = HtmlEscapeAttribute(texts.title);
    return {
        R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN" "http://www.w3.org/TR/html4/loose.dtd">)",
        "<html><head><TITLE> " + titleText + " - Mervane</TITLE>",
        R"(<meta http-equiv="Content-type" content="text/html; charset=iso-8859-1">)",
        R"(<meta http-equiv="Content-Language" content=")" + HtmlEscapeAttribute(texts.language) + R"(">)",
        R"(<meta name=Generator content=")" + titleValue + R"(">)",
        R"(<meta name=Originator content=")" + titleValue + R"(">)",
        "</head><body>",
        R"(<table width="800px" style="border-style:none;border-width:0px;margin:0px 0px 0px 0px;" cellspacing="0" cellpadding="0">)",
        R"(<tr><td width="140px"><a href=")" + HtmlEscapeAttribute(texts.makerSiteUrl) + R"("><img src=")" +
            HtmlEscapeAttribute(base::Cp1252FromUtf8(logoPath)) +
            R"(" style="border-style:none;border-width:0px;margin:1px 1px 1px 1px;"></a></td>)",
        R"(<td width="660px"><span style="font-family:Arial,sans-serif;font-size:16pt;font-weight:bold;text-align:center;">)" +
            titleText + "</span></td></tr>",
        R"(<tr><td colspan="2"><pre><div style="font-family:Lucida Console,monospace;font-size:10pt;text-align:left;">)",
    };
}

}  // namespace

base::Lines HtmlPageLines(const base::Lines& resultLines, const HtmlPageTexts& texts, const std::string& logoPath) {
    base::Lines page = pageHeadLines(texts, logoPath);
    for (const std::string& line : resultLines) page.push_back(resultLine(line));
    page.emplace_back(PageClosingLine);
    return page;
}

namespace {

// The logo goes first, so that the page never names a picture that is not there; should the page
// then fail, a logo this export made is taken away again (one an earlier export left stays).
void writePageWithLogo(const std::string& pagePath, const std::function<void(const std::string&)>& writePage) {
    const std::string logoPath = HtmlLogoPath(pagePath);
    std::error_code ec;
    // Asked before the write below, after which the answer would always be yes. The link itself is
    // examined, so a link whose target is gone still counts as present and is not removed later.
    const bool logoWasThere = std::filesystem::exists(std::filesystem::symlink_status(logoPath, ec));
    // Outside the try: if this throws, the page has not been started.
    base::WriteFileAtomically(logoPath, pictures::WindowsBitmapFile(pictures::ZelmoraLogo()));
    try {
        writePage(logoPath);
    } catch (...) {
        // The error code keeps a failed removal from throwing, so the caller still gets the page's
        // own exception.
        if (!logoWasThere) std::filesystem::remove(logoPath, ec);
        throw;
    }
}

}  // namespace

void ExportHtml(const std::string& pagePath, const base::Lines& resultLines, const HtmlPageTexts& texts) {
    writePageWithLogo(pagePath, [&](const std::string& logoPath) {
        base::WriteLinesFile(pagePath, HtmlPageLines(resultLines, texts, logoPath));
    });
}

void ExportHtmlFromText(const std::string& pagePath, std::string_view resultText, const HtmlPageTexts& texts) {
    writePageWithLogo(pagePath, [&](const std::string& logoPath) {
        // Lines go to the stream one at a time, so a long result is not held a second time as a
        // list of lines.
        base::WriteFileAtomically(pagePath, [&](std::ostream& out) {
            for (const std::string& line : pageHeadLines(texts, logoPath)) WriteExportLine(out, line);
            ForEachExportLine(resultText, [&out](std::string_view line) { WriteExportLine(out, resultLine(line)); });
            WriteExportLine(out, PageClosingLine);
        });
    });
}

}  // namespace zelmora::document

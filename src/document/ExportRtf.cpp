/*
 * Builds the RTF document from a fixed head, one paragraph per result line and a closing brace.
 * ExportRtf collects all lines before writing, while ExportRtfFromText writes the result lines as
 * they are read; both use documentHeadLines, resultParagraph and DocumentClosingLine, so their
 * output has the same layout. The logo, a metafile spelled out in hexadecimal, is built once and
 * then copied into each document head.
 */
#include "document/ExportRtf.h"

#include "document/Export.h"
#include "pictures/Logo.h"
#include "pictures/WindowsBitmap.h"

#include <algorithm>

namespace zelmora::document {
namespace {

base::Lines buildLogoParagraph() {
    base::Lines paragraph{
        R"({\*\generator Msftedit 5.41.15.1507;}\viewkind4\uc1\pard\sb100\sa100\f0\fs24{\pict\wmetafile8\picwgoal1994\pichgoal600 )"};
    const std::string metafile = pictures::WindowsMetafile(pictures::ZelmoraLogo(), RtfLogoExtentWidth, RtfLogoExtentHeight);
    for (std::string& line : HexLines(metafile, RtfHexDigitsPerLine)) paragraph.push_back(std::move(line));
    paragraph.emplace_back("}");
    return paragraph;
}

// Bold is switched off before the paragraph ends, or it would carry on into the lines that follow.
// The space after \b ends the control word and is not shown.
std::string resultParagraph(std::string_view line) {
    const std::string text = RtfEscape(line);
    return IsExportHeaderLine(line) ? "\\b " + text + "\\b0\\par" : text + "\\par";
}

}  // namespace

std::string RtfEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\\' || c == '{' || c == '}') out += '\\';
        out += c;
    }
    return out;
}

base::Lines HexLines(std::string_view bytes, std::size_t digitsPerLine) {
    static constexpr char Digits[] = "0123456789abcdef";
    // Each byte takes two digits, so 78 digits make 39 bytes a line. The minimum of one keeps
    // start moving when digitsPerLine is 0 or 1.
    const std::size_t bytesPerLine = std::max<std::size_t>(1, digitsPerLine / 2);
    base::Lines lines;
    for (std::size_t start = 0; start < bytes.size(); start += bytesPerLine) {
        std::string line;
        for (const char c : bytes.substr(start, bytesPerLine)) {
            // Where char is signed, a byte such as 0xAB would be negative and index outside
            // Digits; as unsigned it gives "ab".
            const auto byte = static_cast<unsigned char>(c);
            line += Digits[byte >> 4];
            line += Digits[byte & 0x0F];
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

const base::Lines& RtfLogoParagraph() {
    static const base::Lines paragraph = buildLogoParagraph();
    return paragraph;
}

namespace {

constexpr std::string_view DocumentClosingLine = "\\pard }";

base::Lines documentHeadLines(const std::string& title) {
    base::Lines document{
        R"({\rtf1\ansi\ansicpg1252\deff0\deflang1046{\fonttbl{\f1\fswiss\fprq2\fcharset0 Arial;}{\f2\fswiss\fcharset0 Courier New;}})",
        R"({\colortbl ;\red0\green0\blue255;})",
    };
    const base::Lines& logo = RtfLogoParagraph();
    document.insert(document.end(), logo.begin(), logo.end());
    // The logo paragraph has no \par of its own; the one here ends it, which puts the title on the
    // logo's row.
    document.push_back("\\tab\\b\\f1\\fs32 " + RtfEscape(title) + "\\b0  \\par");
    // \pard drops the logo paragraph's spacing, then tab stops follow every 959 twips, and \fs20,
    // counted in half-points, sets 10-point type.
    document.emplace_back(R"(\pard\tx0\tx959\tx1918\tx2877\tx3836\tx4795\tx5754\tx6713\tx7672\tx8631\f2\fs20)");
    return document;
}

}  // namespace

base::Lines RtfDocumentLines(const base::Lines& resultLines, const std::string& title) {
    base::Lines document = documentHeadLines(title);
    for (const std::string& line : resultLines) document.push_back(resultParagraph(line));
    document.emplace_back(DocumentClosingLine);
    return document;
}

void ExportRtf(const std::string& path, const base::Lines& resultLines, const std::string& title) {
    base::WriteLinesFile(path, RtfDocumentLines(resultLines, title));
}

void ExportRtfFromText(const std::string& path, std::string_view resultText, const std::string& title) {
    base::WriteFileAtomically(path, [&](std::ostream& out) {
        for (const std::string& line : documentHeadLines(title)) WriteExportLine(out, line);
        ForEachExportLine(resultText, [&out](std::string_view line) { WriteExportLine(out, resultParagraph(line)); });
        WriteExportLine(out, DocumentClosingLine);
    });
}

}  // namespace zelmora::document

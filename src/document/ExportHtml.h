// The result text as a web page: a title row with the logo (written as a bitmap file beside
// the page) and the window's title, then every result line in a fixed-pitch font with the
// calculation headers in bold. The page is cp1252 text, CR LF after every line.
#pragma once

#include "base/TextLines.h"

#include <string>
#include <string_view>

namespace zelmora::document {

struct HtmlPageTexts {
    std::string title;           // the main window's title, "Zelmora - Square Root"
    std::string language;        // Txt_HtmlLanguage of the language in force: "en", "es" or "pt"
    std::string makerSiteUrl;    // the logo's link: "http://" + the maker's site host
};

// The page path with its last five characters replaced by ".bmp", whatever its extension:
// "root.html" -> "root.bmp", "root.htm" -> "roo.bmp". Characters, not bytes, are counted, as
// paths are the file system's UTF-8. A file name of five characters or fewer keeps its name and
// gets ".bmp" appended ("ab.h" -> "ab.h.bmp"), so the logo always lands beside the page.
std::string HtmlLogoPath(const std::string& pagePath);

// The lines of the page; logoPath is written into the image source as it stands (in cp1252).
base::Lines HtmlPageLines(const base::Lines& resultLines, const HtmlPageTexts& texts, const std::string& logoPath);

// Writes the logo bitmap to HtmlLogoPath(pagePath), then the page. Each file is replaced only
// once it is completely written. Throws base::FileError.
void ExportHtml(const std::string& pagePath, const base::Lines& resultLines, const HtmlPageTexts& texts);
// The same for a whole result text, its lines as ExportLinesOf gives them, written one by one.
void ExportHtmlFromText(const std::string& pagePath, std::string_view resultText, const HtmlPageTexts& texts);

}  // namespace zelmora::document

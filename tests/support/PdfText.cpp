/*
 * Reads text, paper size and bold passages back from a PDF through poppler's command-line tools,
 * capturing what they print. Blanks are normalised alike in the PDF's lines and in the expected
 * cp1252 lines, so that the two can be compared exactly. FirstMissingInOrder makes that comparison
 * over all pages joined together.
 */
#include "support/PdfText.h"

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>

#include "base/Cp1252.h"

namespace zelmora::pages::test {
namespace {

std::string output(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    pclose(pipe);
    return text;
}

// A page is stored only when its form feed arrives, and pdftotext ends each page with one. Text
// after the last form feed is dropped, so no empty extra page appears.
std::vector<std::string> pagesOf(const std::string& text) {
    std::vector<std::string> pages;
    std::string page;
    for (char c : text) {
        if (c == '\f') {
            pages.push_back(page);
            page.clear();
        } else {
            page += c;
        }
    }
    return pages;
}

}  // namespace

std::vector<std::string> PdfPages(const std::string& path) {
    return pagesOf(output("pdftotext -layout -enc UTF-8 '" + path + "' -"));
}

std::vector<std::string> PdfPagesInDrawingOrder(const std::string& path) {
    return pagesOf(output("pdftotext -raw -enc UTF-8 '" + path + "' -"));
}

// Leading blanks are dropped, inner runs become one space and the loop at the end trims the tail:
// a tab, "a", two spaces, "b" and a carriage return give "a b".
std::string Normalised(const std::string& line) {
    std::string result;
    for (char c : line) {
        const bool blank = c == ' ' || c == '\t' || c == '\r';
        if (blank && (result.empty() || result.back() == ' ')) continue;
        result += blank ? ' ' : c;
    }
    while (!result.empty() && result.back() == ' ') result.pop_back();
    return result;
}

std::vector<std::string> NormalisedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (std::string n = Normalised(line); !n.empty()) lines.push_back(n);
    return lines;
}

std::vector<std::string> ExpectedLines(const base::Lines& cp1252Lines) {
    std::vector<std::string> lines;
    for (const std::string& line : cp1252Lines)
        if (std::string n = Normalised(base::Utf8FromCp1252(line)); !n.empty()) lines.push_back(n);
    return lines;
}

namespace {

// The value of one "Name:   value" line of pdfinfo's report.
std::string pdfInfoValue(const std::string& path, const std::string& name) {
    std::istringstream report(output("pdfinfo -enc UTF-8 '" + path + "'"));
    for (std::string line; std::getline(report, line);) {
        // Searching backwards from position 0 tests the start of the line only, and the colon
        // keeps a longer name with the same beginning from matching.
        if (line.rfind(name + ":", 0) != 0) continue;
        const std::size_t start = line.find_first_not_of(' ', name.size() + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

}  // namespace

std::string PdfPaperName(const std::string& path) {
    const std::string size = pdfInfoValue(path, "Page size");
    // "595 x 842 pts (A4)" gives "A4"; a size without a name in parentheses is returned whole.
    const std::size_t open = size.find('(');
    const std::size_t close = size.find(')', open);
    if (open == std::string::npos || close == std::string::npos) return size;
    return size.substr(open + 1, close - open - 1);
}

std::vector<std::string> BoldTexts(const std::string& path) {
    // <text top="127" left="64" width="278" height="17" font="1"><b>Header</b></text>
    const std::string xml = output("pdftohtml -xml -i -stdout -q '" + path + "'");
    std::vector<std::string> texts;
    // The shortest match ends each text at its own closing tags. Entities such as &amp; stay as
    // they are in the XML.
    const std::regex bold(R"re(<text [^>]*><b>(.*?)</b></text>)re");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), bold); it != std::sregex_iterator(); ++it)
        texts.push_back((*it)[1].str());
    return texts;
}

std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// The position only moves forward and steps past each match, so a line expected twice must occur
// twice. Expecting "a", "b" where the pages hold "b", "a" returns "b". Other lines may stand
// between the matches, and an empty result means that nothing is missing. The expected lines must
// already be normalised, as ExpectedLines leaves them.
std::string FirstMissingInOrder(const std::vector<std::string>& expected, const std::vector<std::string>& pages) {
    std::vector<std::string> lines;
    for (const std::string& page : pages)
        for (std::string& line : NormalisedLines(page)) lines.push_back(std::move(line));
    std::size_t at = 0;
    for (const std::string& wanted : expected) {
        while (at < lines.size() && lines[at] != wanted) ++at;
        if (at == lines.size()) return wanted;
        ++at;
    }
    return {};
}

}  // namespace zelmora::pages::test

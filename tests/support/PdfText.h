// Reading written PDF files back with poppler's tools, as a reader of the file would see them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/TextLines.h"

namespace zelmora::pages::test {

// pdftotext -layout, one string per page (pages end at form feeds), in UTF-8.
std::vector<std::string> PdfPages(const std::string& path);

// pdftotext -raw: the text in the order it was drawn, so that columns side by side come one
// after the other; one string per page, in UTF-8.
std::vector<std::string> PdfPagesInDrawingOrder(const std::string& path);

// The lines of a page with their runs of blanks made one blank and the ends trimmed;
// empty lines are left out.
std::vector<std::string> NormalisedLines(const std::string& text);
std::string Normalised(const std::string& line);

// The cp1252 lines in UTF-8, normalised, empty ones left out.
std::vector<std::string> ExpectedLines(const base::Lines& cp1252Lines);

// The paper pdfinfo names for the first page ("A4", "letter"), else its size in points.
std::string PdfPaperName(const std::string& path);

// The texts that pdftohtml -xml reports as set in a bold font.
std::vector<std::string> BoldTexts(const std::string& path);

// pdftotext decides blanks by the gaps it sees; "1 / 7" in a small font may come out "1/7".
std::string WithoutBlanks(std::string text);

// Empty when every expected line is found in the pages in order, else the first one missing.
std::string FirstMissingInOrder(const std::vector<std::string>& expected, const std::vector<std::string>& pages);

}  // namespace zelmora::pages::test

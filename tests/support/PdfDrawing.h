// The straight lines a PDF page draws, read back with poppler's SVG writer, in page points.
#pragma once

#include <string>
#include <vector>

namespace zelmora::pages::test {

struct PdfStroke {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool black = false;

    bool vertical() const;
    bool horizontal() const;
    double length() const;
};

// The single-segment stroked paths of the page (counted from 1).
std::vector<PdfStroke> PdfStrokes(const std::string& path, int page = 1);

}  // namespace zelmora::pages::test

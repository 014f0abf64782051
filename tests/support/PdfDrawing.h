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

// A small filled black round shape the page paints (a decimal point), by its centre.
struct PdfDot {
    double x = 0, y = 0, radius = 0;
};
std::vector<PdfDot> PdfDots(const std::string& path, int page = 1);

// The strokes shaped as the grids' decimal comma: shorter than half a cell, slanting down to the
// left from an upper end on an edge of the squared paper whose left edge and side are given.
std::size_t CommaTicks(const std::vector<PdfStroke>& strokes, double left, double side);

// Whether x lies on an edge of that squared paper.
bool OnCellEdge(double x, double left, double side);

}  // namespace zelmora::pages::test

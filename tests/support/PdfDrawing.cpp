/*
 * Turns a PDF page into SVG text with an outside tool and picks shapes out of it with regular
 * expressions: two-point strokes and filled black curves. Points pass through the path's own
 * matrix, if it has one, before anything is measured, so all results share one set of axes with y
 * growing downwards. When the conversion fails the text is empty and both readers return no
 * shapes. The strokes can then be judged against squared paper.
 */
#include "support/PdfDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace zelmora::pages::test {
namespace {

constexpr double Tolerance = 0.01;

std::string svgOf(const std::string& path, int page) {
    // Written beside the PDF, with the page number in the name so that two pages of one file keep
    // separate drawings.
    const std::string svg = path + ".page" + std::to_string(page) + ".svg";
    const std::string command =
        "pdftocairo -svg -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + path + "' '" + svg + "'";
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream in(svg);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// matrix(a,b,c,d,e,f) applied to (x, y).
void transform(const std::string& matrix, double& x, double& y) {
    std::istringstream in(matrix);
    double m[6] = {1, 0, 0, 1, 0, 0};
    char comma = 0;
    for (int i = 0; i < 6; ++i) {
        in >> m[i];
        if (i < 5) in >> comma;
    }
    // The new x waits in tx because the y line still needs the old one. With
    // matrix(1,0,0,-1,0,842), the point (10, 800) becomes (10, 42).
    const double tx = m[0] * x + m[2] * y + m[4];
    y = m[1] * x + m[3] * y + m[5];
    x = tx;
}

// The bounding box of a path's points.
struct Bounds {
    // The box starts inside out, so the first point sets all four sides; with no points the width
    // stays negative and PdfDots drops the shape.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    void add(double x, double y) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
};

// Command letters are skipped and the numbers taken in pairs, so curve control points count
// towards the box too.
Bounds boundsOf(const std::string& d, const std::string& matrix) {
    static const std::regex number(R"re(-?[\d.]+)re");
    std::vector<double> values;
    for (std::sregex_iterator it(d.begin(), d.end(), number), end; it != end; ++it)
        values.push_back(std::stod(it->str()));
    Bounds bounds;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        double x = values[i], y = values[i + 1];
        if (!matrix.empty()) transform(matrix, x, y);
        bounds.add(x, y);
    }
    return bounds;
}

}  // namespace

bool PdfStroke::vertical() const { return std::abs(x1 - x2) < Tolerance; }
bool PdfStroke::horizontal() const { return std::abs(y1 - y2) < Tolerance; }
double PdfStroke::length() const { return std::hypot(x2 - x1, y2 - y1); }

std::vector<PdfStroke> PdfStrokes(const std::string& path, int page) {
    const std::string svg = svgOf(path, page);
    // Group 1 is the colour, 2 to 5 the two ends, 6 the optional matrix. A path with further
    // segments does not match.
    static const std::regex stroked(
        R"re(<path style="fill:none;[^"]*stroke:rgb\(([^)]*)\)[^"]*" d="M ([-\d.]+) ([-\d.]+) L ([-\d.]+) ([-\d.]+) "(?: transform="matrix\(([^)]*)\)")?)re");
    std::vector<PdfStroke> strokes;
    for (std::sregex_iterator it(svg.begin(), svg.end(), stroked), end; it != end; ++it) {
        const std::smatch& m = *it;
        PdfStroke s{std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), std::stod(m[5]), m[1] == "0%,0%,0%"};
        if (m[6].matched) {
            transform(m[6], s.x1, s.y1);
            transform(m[6], s.x2, s.y2);
        }
        strokes.push_back(s);
    }
    return strokes;
}

std::vector<PdfDot> PdfDots(const std::string& path, int page) {
    const std::string svg = svgOf(path, page);
    // Glyphs are defined once, unfilled, and placed with <use>; a dot is a filled curve of its own.
    static const std::regex filled(
        R"re(<path style="[^"]*fill:rgb\(0%,0%,0%\)[^"]*" d="(M [^"]* C [^"]*)"(?: transform="matrix\(([^)]*)\)")?)re");
    std::vector<PdfDot> dots;
    for (std::sregex_iterator it(svg.begin(), svg.end(), filled), end; it != end; ++it) {
        const Bounds b = boundsOf((*it)[1], (*it)[2].matched ? (*it)[2].str() : std::string());
        const double width = b.right - b.left, height = b.bottom - b.top;
        // A round shape has a box nearly square: 2.00 by 2.05 passes, 2.00 by 2.15 does not.
        if (width <= 0 || std::abs(width - height) > Tolerance * 10) continue;
        dots.push_back({(b.left + b.right) / 2, (b.top + b.bottom) / 2, width / 2});
    }
    return dots;
}

bool OnCellEdge(double x, double left, double side) {
    if (side <= 0) return false;
    const double cells = (x - left) / side;
    // The slack is a share of the cell, not of a point: with left 50 and side 20, 90.3 gives 2.015
    // cells and passes, 90.5 gives 2.025 and fails.
    return std::abs(cells - std::round(cells)) < 0.02;
}

std::size_t CommaTicks(const std::vector<PdfStroke>& strokes, double left, double side) {
    return static_cast<std::size_t>(std::count_if(strokes.begin(), strokes.end(), [&](const PdfStroke& s) {
        if (!s.black || s.vertical() || s.horizontal() || s.length() > side / 2) return false;
        // The smaller y is the upper end, whichever way the line was drawn. Level strokes are
        // already out, so the two ends differ.
        const bool firstIsUpper = s.y1 < s.y2;
        const double upperX = firstIsUpper ? s.x1 : s.x2, lowerX = firstIsUpper ? s.x2 : s.x1;
        return OnCellEdge(upperX, left, side) && lowerX < upperX;
    }));
}

}  // namespace zelmora::pages::test

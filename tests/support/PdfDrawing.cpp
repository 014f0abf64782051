/*
 * Finds the straight strokes of a PDF page by having pdftocairo turn the page into SVG and
 * searching that text with a regular expression. The SVG stays beside the PDF, with the page
 * number in its name. A failed conversion gives an empty text, and so an empty list.
 */
#include "support/PdfDrawing.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace zelmora::pages::test {
namespace {

constexpr double Tolerance = 0.01;

std::string svgOf(const std::string& path, int page) {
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
    // The old x is still needed for y, hence the temporary. With matrix(1,0,0,-1,0,842), the point
    // (10, 42) becomes (10, 800).
    const double tx = m[0] * x + m[2] * y + m[4];
    y = m[1] * x + m[3] * y + m[5];
    x = tx;
}

}  // namespace

bool PdfStroke::vertical() const { return std::abs(x1 - x2) < Tolerance; }
bool PdfStroke::horizontal() const { return std::abs(y1 - y2) < Tolerance; }
double PdfStroke::length() const { return std::hypot(x2 - x1, y2 - y1); }

std::vector<PdfStroke> PdfStrokes(const std::string& path, int page) {
    const std::string svg = svgOf(path, page);
    // The closing quote right after the second point leaves out paths with further segments. The
    // transform is optional, and without one the coordinates are taken as they stand.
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

}  // namespace zelmora::pages::test

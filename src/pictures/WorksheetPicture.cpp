/*
 * Measures a worksheet on a fixed-pitch grid and writes it as SVG text. GeometryOf derives every
 * length from one font size; MarksOf builds on it, and both FittedScale and WorksheetSvg go
 * through MarksOf so that grids count in the size. The SVG is assembled back to front: background,
 * squared paper, strokes, dots, then labels. Scales are clamped in GeometryOf, so callers may pass
 * an unchecked one.
 */
#include "pictures/WorksheetPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Cp1252.h"
#include "pictures/PictureMarks.h"

namespace zelmora::pictures {
namespace {

// In pixels at scale 1; the three ratios below multiply the scaled font size.
constexpr double BaseFontSize = 16.0;
// The advance of the usual fixed-pitch fonts (DejaVu Sans Mono, Courier New, Consolas) is
// about 0.6 of their size; the SVG asks the viewer to keep exactly that width per line.
constexpr double CharWidthPerSize = 0.6;
constexpr double LineHeightPerSize = 1.25;
constexpr double AscentPerSize = 0.95;

double clampedScale(double scale) {
    // Tested first because clamp would let a NaN through to every length.
    if (!std::isfinite(scale)) return 1.0;
    return std::clamp(scale, MinPictureScale, MaxPictureScale);
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    // Two decimals, then trailing zeros go: 33.20 becomes 33.2 and 20.00 becomes 20. The stripping
    // stops at the point, so the zeros of 100 survive.
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string xmlText(const std::string& cp1252) {
    std::string out;
    for (const char c : base::Utf8FromCp1252(cp1252)) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // Control characters become spaces, as XML 1.0 forbids most of them, and the line
            // keeps its number of cells. The cast matters where char is signed: UTF-8 bytes from
            // 0x80 up would be negative and turn into spaces. Quotes stay as they are, so the
            // result suits element content, not attributes.
            default: out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

std::string lineSvg(const PictureLine& line) {
    return "<line x1=\"" + number(line.x1) + "\" y1=\"" + number(line.y1) + "\" x2=\"" + number(line.x2) + "\" y2=\"" +
           number(line.y2) + "\"/>\n";
}

// The squared paper under the grid's strokes, the points over them.
std::string strokesSvg(const PictureMarks& marks, const PictureColours& colours) {
    std::string svg =
        "<g stroke=\"" + ColourText(colours.paper) + "\" stroke-width=\"" + number(marks.paperWidth) + "\">\n";
    // The lines are gone through twice, because each group sets colour and width for all its
    // members and paper and strokes are mixed in the list.
    for (const PictureLine& line : marks.lines)
        if (line.paper) svg += lineSvg(line);
    svg += "</g>\n<g stroke=\"" + ColourText(colours.text) + "\" stroke-width=\"" + number(marks.strokeWidth) +
           "\" stroke-linecap=\"round\">\n";
    for (const PictureLine& line : marks.lines)
        if (!line.paper) svg += lineSvg(line);
    svg += "</g>\n<g fill=\"" + ColourText(colours.text) + "\">\n";
    for (const PictureDot& dot : marks.dots)
        svg += "<circle cx=\"" + number(dot.x) + "\" cy=\"" + number(dot.y) + "\" r=\"" + number(dot.radius) + "\"/>\n";
    return svg + "</g>\n";
}

std::string labelSvg(const PictureLabel& label, const PictureGeometry& g) {
    std::string svg = "<text x=\"" + number(label.x) + "\" y=\"" + number(label.y) + "\" xml:space=\"preserve\"";
    // A centred character has a grid cell to itself and needs no fixed width.
    if (label.centred) {
        svg += " text-anchor=\"middle\"";
    } else if (!label.text.empty()) {
        // The viewer's font may be wider or narrower: the line keeps the grid's width.
        svg += " textLength=\"" + number(static_cast<double>(label.text.size()) * g.charWidth) +
               "\" lengthAdjust=\"spacingAndGlyphs\"";
    }
    return svg + ">" + xmlText(label.text) + "</text>\n";
}

}  // namespace

PictureColours ColoursOf(PictureTheme theme) {
    // Every theme other than Dark gets the second set, so a new theme needs its own branch.
    if (theme == PictureTheme::Dark) return {0xE6E6E6, 0x1E1E1E, 0x3C4B5A};
    return {0x000000, 0xFFFFFF, 0xC8D7E6};
}

std::string ColourText(unsigned rgb) {
    // Exactly "#", six digits and the terminator; the mask keeps a value with higher bits from
    // needing more.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFFu);
    return text;
}

PictureGeometry GeometryOf(const base::Lines& lines, double scale) {
    PictureGeometry g;
    g.fontSize = BaseFontSize * clampedScale(scale);
    g.charWidth = g.fontSize * CharWidthPerSize;
    g.lineHeight = g.fontSize * LineHeightPerSize;
    g.margin = g.fontSize;
    g.ascent = g.fontSize * AscentPerSize;
    for (const std::string& line : lines) g.columns = std::max(g.columns, static_cast<int>(line.size()));
    g.rows = static_cast<int>(lines.size());
    // Rounded up so that the margin is not cut. Ten lines of 40 characters at font size 16 give 32
    // + 384 = 416 by 32 + 200 = 232.
    g.width = static_cast<int>(std::ceil(2 * g.margin + g.columns * g.charWidth));
    g.height = static_cast<int>(std::ceil(2 * g.margin + g.rows * g.lineHeight));
    return g;
}

double FittedScale(const base::Lines& lines, double scale, int maxSide, double maxPixels) {
    double fitted = clampedScale(scale);
    // Not GeometryOf, which knows nothing of the wider cells of a grid.
    const PictureGeometry g = MarksOf(lines, fitted).geometry;
    const double sideRatio = static_cast<double>(maxSide) / std::max(g.width, g.height);
    // The scale acts on both sides, so the area shrinks with its square, hence the root. The
    // product is taken in double, as it could overflow an int.
    const double areaRatio = std::sqrt(maxPixels / (static_cast<double>(g.width) * g.height));
    const double ratio = std::min(sideRatio, areaRatio);
    // Lengths are rounded up to whole pixels; a little below the ratio keeps within the limits.
    if (ratio < 1.0) fitted *= ratio * 0.99;
    return fitted;
}

std::string WorksheetSvg(const base::Lines& lines, const PictureOptions& options) {
    const PictureMarks marks = MarksOf(lines, options.scale);
    const PictureGeometry& g = marks.geometry;
    const PictureColours colours = ColoursOf(options.theme);
    const std::string w = std::to_string(g.width), h = std::to_string(g.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
           " " + h + "\">\n";
    // Comes first because SVG paints in document order; left out, the page behind shows through.
    if (!options.transparent)
        svg += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + ColourText(colours.background) + "\"/>\n";
    // A worksheet of text alone would otherwise carry three empty groups.
    if (!marks.lines.empty() || !marks.dots.empty()) svg += strokesSvg(marks, colours);
    svg += "<g font-family=\"'DejaVu Sans Mono', 'Liberation Mono', 'Courier New', monospace\" font-size=\"" +
           number(g.fontSize) + "\" fill=\"" + ColourText(colours.text) + "\">\n";
    for (const PictureLabel& label : marks.labels) svg += labelSvg(label, g);
    return svg + "</g>\n</svg>\n";
}

}  // namespace zelmora::pictures

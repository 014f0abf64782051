/*
 * Turns worksheet lines and a scale into a grid of equal cells, and writes that grid as SVG.
 * GeometryOf derives all lengths from the font size, so changing the scale changes them in
 * proportion. WorksheetSvg takes sizes and baselines from it and the colours from ColoursOf, then
 * emits the background and one text element per line. FittedScale measures a trial geometry to
 * find a scale for output with limits on its size.
 */
#include "pictures/WorksheetPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Cp1252.h"

namespace zelmora::pictures {
namespace {

constexpr double BaseFontSize = 16.0;
// The advance of the usual fixed-pitch fonts (DejaVu Sans Mono, Courier New, Consolas) is
// about 0.6 of their size; the SVG asks the viewer to keep exactly that width per line.
constexpr double CharWidthPerSize = 0.6;
constexpr double LineHeightPerSize = 1.25;
constexpr double AscentPerSize = 0.95;

double clampedScale(double scale) {
    // NaN would pass through the clamp and reach the conversions to int in GeometryOf, where it
    // has no defined result.
    if (!std::isfinite(scale)) return 1.0;
    return std::clamp(scale, MinPictureScale, MaxPictureScale);
}

// At most two decimals, with trailing zeros dropped: 9.6 gives "9.6" and 16 gives "16". The loop
// stops at the decimal point, so zeros of the whole part stay.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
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
            // XML 1.0 forbids most control characters; one space for each keeps the columns in
            // place. The cast matters because bytes of multi-byte UTF-8 characters may be negative
            // as char and would otherwise become spaces.
            default: out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

}  // namespace

PictureColours ColoursOf(PictureTheme theme) {
    if (theme == PictureTheme::Dark) return {0xE6E6E6, 0x1E1E1E};
    return {0x000000, 0xFFFFFF};
}

std::string ColourText(unsigned rgb) {
    char text[8];
    // The mask limits the number to six digits, so with "#" and the terminator it exactly fills
    // the eight bytes.
    std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFFu);
    return text;
}

// At scale 1, 30 lines of up to 60 characters have cells of 9.6 x 20 and margins of 16, giving 32
// + 576 = 608 by 32 + 600 = 632 pixels. An empty worksheet still has its margins, so width and
// height are never zero and FittedScale can divide by them.
PictureGeometry GeometryOf(const base::Lines& lines, double scale) {
    PictureGeometry g;
    g.fontSize = BaseFontSize * clampedScale(scale);
    g.charWidth = g.fontSize * CharWidthPerSize;
    g.lineHeight = g.fontSize * LineHeightPerSize;
    g.margin = g.fontSize;
    g.ascent = g.fontSize * AscentPerSize;
    for (const std::string& line : lines) g.columns = std::max(g.columns, static_cast<int>(line.size()));
    g.rows = static_cast<int>(lines.size());
    g.width = static_cast<int>(std::ceil(2 * g.margin + g.columns * g.charWidth));
    g.height = static_cast<int>(std::ceil(2 * g.margin + g.rows * g.lineHeight));
    return g;
}

double BaselineOf(const PictureGeometry& g, int row) {
    // Centres the font's height within the line's: at scale 1, row 0 has its baseline at 16 + 2 +
    // 15.2 = 33.2.
    return g.margin + row * g.lineHeight + (g.lineHeight - g.fontSize) / 2 + g.ascent;
}

double FittedScale(const base::Lines& lines, double scale, int maxSide, double maxPixels) {
    double fitted = clampedScale(scale);
    const PictureGeometry g = GeometryOf(lines, fitted);
    const double sideRatio = static_cast<double>(maxSide) / std::max(g.width, g.height);
    // The area grows with the square of the scale, hence the root. For 1000 short lines at scale 1
    // the height is 20032; with a maxSide of 16384 the side ratio is about 0.818 and the scale
    // becomes about 0.81.
    const double areaRatio = std::sqrt(maxPixels / (static_cast<double>(g.width) * g.height));
    const double ratio = std::min(sideRatio, areaRatio);
    // Lengths are rounded up to whole pixels; a little below the ratio keeps within the limits.
    if (ratio < 1.0) fitted *= ratio * 0.99;
    return fitted;
}

std::string WorksheetSvg(const base::Lines& lines, const PictureOptions& options) {
    const PictureGeometry g = GeometryOf(lines, options.scale);
    const PictureColours colours = ColoursOf(options.theme);
    const std::string w = std::to_string(g.width), h = std::to_string(g.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
           " " + h + "\">\n";
    // Comes before the text because SVG paints later elements over earlier ones.
    if (!options.transparent)
        svg += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + ColourText(colours.background) + "\"/>\n";
    svg += "<g font-family=\"'DejaVu Sans Mono', 'Liberation Mono', 'Courier New', monospace\" font-size=\"" +
           number(g.fontSize) + "\" fill=\"" + ColourText(colours.text) + "\">\n";
    for (int row = 0; row < g.rows; ++row) {
        const std::string& line = lines[static_cast<std::size_t>(row)];
        svg += "<text x=\"" + number(g.margin) + "\" y=\"" + number(BaselineOf(g, row)) + "\" xml:space=\"preserve\"";
        // The viewer's font may be wider or narrower: the line keeps the grid's width.
        if (!line.empty())
            svg += " textLength=\"" + number(static_cast<double>(line.size()) * g.charWidth) +
                   "\" lengthAdjust=\"spacingAndGlyphs\"";
        svg += ">" + xmlText(line) + "</text>\n";
    }
    return svg + "</g>\n</svg>\n";
}

}  // namespace zelmora::pictures

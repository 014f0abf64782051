// A calculation's worksheet as a picture for slides and documents: the geometry and colours that
// the SVG (written here, text kept as text) and the PNG (drawn with Qt in pages) share, so that
// both show the same grid of fixed-pitch characters.
#pragma once

#include <string>

#include "base/TextLines.h"

namespace zelmora::pictures {

enum class PictureTheme { Light, Dark };

inline constexpr double MinPictureScale = 0.25;
inline constexpr double MaxPictureScale = 8.0;

struct PictureOptions {
    double scale = 1.0;  // 1 draws 16-pixel characters; brought within MinPictureScale..MaxPictureScale
    PictureTheme theme = PictureTheme::Light;
    bool transparent = false;  // no background: the slide's own shows through
};

struct PictureColours {
    unsigned text = 0, background = 0;  // 0xRRGGBB
    unsigned paper = 0;                 // the squared paper under a school grid
};

PictureColours ColoursOf(PictureTheme theme);

// "#1E1E1E"
std::string ColourText(unsigned rgb);

// Every length in pixels. Each cp1252 byte of a line takes one cell of charWidth (a school grid
// is wider: see PictureMarks).
struct PictureGeometry {
    double fontSize = 0, charWidth = 0, lineHeight = 0, margin = 0, ascent = 0;
    int columns = 0, rows = 0;
    int width = 0, height = 0;
};

PictureGeometry GeometryOf(const base::Lines& lines, double scale);

// The scale brought within its range and lowered until the picture has at most maxSide pixels a
// side and maxPixels in all, so that a long worksheet still fits a bitmap.
double FittedScale(const base::Lines& lines, double scale, int maxSide, double maxPixels);

// The SVG in UTF-8: one <text> per worksheet line, spaces kept, in a fixed-pitch font; a box or
// division grid drawn as PictureMarks lays it out, one <text> per cell.
std::string WorksheetSvg(const base::Lines& lines, const PictureOptions& options);

}  // namespace zelmora::pictures

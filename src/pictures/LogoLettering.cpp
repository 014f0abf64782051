/*
 * Builds the logo's shapes as lists of points joined by straight segments; curves become short
 * chords. Each letter function returns a Glyph in its own coordinates, with y upwards from the
 * baseline. WordStrokes lays the glyphs side by side, and place moves them into the picture, where
 * y runs downwards. RadicalStrokes skips these steps, its points being picture coordinates
 * already.
 */
#include "pictures/LogoLettering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelmora::pictures {
namespace {

// Heights of the centre lines above the baseline; the stroke is about 2 pixels wide.
constexpr double Bottom = 1.0;
constexpr double XHeight = 12.0;
constexpr double Ascender = 19.5;
constexpr double Middle = (Bottom + XHeight) / 2;
constexpr double HalfBowl = (XHeight - Bottom) / 2;
// Counted between centre lines, so the visible space is smaller by one stroke width.
constexpr double LetterGap = 4.4;

struct Glyph {
    std::vector<LogoStroke> strokes;  // x from the glyph's left edge, y upwards from the baseline
    double width = 0;
};

LogoStroke line(LogoPoint from, LogoPoint to) { return {from, to}; }

// An elliptical arc from one angle to another (degrees, counter-clockwise, 0 pointing right).
LogoStroke arc(LogoPoint centre, double radiusX, double radiusY, double fromDegrees, double toDegrees) {
    constexpr int StepsPerTurn = 96;
    // The number of chords follows the angle: 312 degrees give 83, and a very short arc still gets
    // 2.
    const int steps = std::max(2, static_cast<int>(std::abs(toDegrees - fromDegrees) / 360.0 * StepsPerTurn));
    LogoStroke points;
    for (int i = 0; i <= steps; ++i) {
        const double degrees = fromDegrees + (toDegrees - fromDegrees) * i / steps;
        const double radians = degrees * std::numbers::pi / 180.0;
        points.push_back({centre.x + radiusX * std::cos(radians), centre.y + radiusY * std::sin(radians)});
    }
    return points;
}

Glyph letterZ() {
    const double w = 10.0;
    return {{{{0, Ascender}, {w, Ascender}, {0, Bottom}, {w, Bottom}}}, w};
}

Glyph letterE() {
    const double r = 5.0;
    // The arc starts at the right end of the crossbar, runs over the top and stops at 312 degrees,
    // leaving the letter open at the lower right.
    return {{line({0, Middle}, {2 * r, Middle}), arc({r, Middle}, r, HalfBowl, 0, 312)}, 2 * r};
}

// A single upright has no width between centre lines, so the next letter starts just one LetterGap
// further on.
Glyph letterL() { return {{line({0, Ascender + 0.5}, {0, Bottom})}, 0}; }

Glyph letterM() {
    // The arches are 4 high, so starting them 4 below XHeight brings their tops level with the
    // other small letters.
    const double r = 3.6, shoulder = XHeight - 4.0;
    return {
        {line({0, XHeight}, {0, Bottom}), arc({r, shoulder}, r, 4.0, 180, 0), line({2 * r, shoulder}, {2 * r, Bottom}),
         arc({3 * r, shoulder}, r, 4.0, 180, 0), line({4 * r, shoulder}, {4 * r, Bottom})},
        4 * r};
}

Glyph letterO() {
    const double r = 5.2;
    return {{arc({r, Middle}, r, HalfBowl, 0, 360)}, 2 * r};
}

// The arc stops at 70 degrees, where x is about 5.9; the width of 6.0 follows that end and not the
// full arch of 8.8.
Glyph letterR() { return {{line({0, XHeight}, {0, Bottom}), arc({4.4, XHeight - 4.6}, 4.4, 4.6, 180, 70)}, 6.0}; }

Glyph letterA() {
    const double r = 4.9;
    return {{arc({r, Middle}, r, HalfBowl, 0, 360), line({2 * r, XHeight}, {2 * r, Bottom})}, 2 * r};
}

void place(const Glyph& glyph, double left, double baseline, std::vector<LogoStroke>& out) {
    for (const LogoStroke& stroke : glyph.strokes) {
        LogoStroke placed;
        // Subtracting turns the glyph's upward y into the picture's downward y.
        for (const LogoPoint& p : stroke) placed.push_back({left + p.x, baseline - p.y});
        out.push_back(std::move(placed));
    }
}

}  // namespace

std::vector<LogoStroke> RadicalStrokes() {
    return {{{5.0, 22.5}, {9.0, 20.0}, {15.5, 33.0}, {23.5, 6.0}, {128.0, 6.0}}};
}

std::vector<LogoStroke> WordStrokes(double left, double baseline) {
    const Glyph glyphs[] = {letterZ(), letterE(), letterL(), letterM(), letterO(), letterR(), letterA()};
    std::vector<LogoStroke> strokes;
    double x = left;
    for (const Glyph& glyph : glyphs) {
        place(glyph, x, baseline, strokes);
        // From a left edge of 33.5 the last letter starts at 110.7 and ends at 120.5, short of the
        // radical bar's end at 128.
        x += glyph.width + LetterGap;
    }
    return strokes;
}

}  // namespace zelmora::pictures

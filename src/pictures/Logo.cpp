/*
 * Computes the logo's pixels from geometry alone. For each pixel centre DrawZelmoraLogo takes the
 * band's colour, then blends in shadows, radical, word and finally the rounded outline, each
 * weighted by how much of the pixel the shape covers. Those weights come from distances to stroke
 * centre lines or to the outline, which is what smooths the edges without any supersampling.
 */
#include "pictures/Logo.h"

#include "pictures/LogoLettering.h"

#include <algorithm>
#include <cmath>

namespace zelmora::pictures {
namespace {

struct Colour {
    double red, green, blue;
};

constexpr Colour White{255, 255, 255};
constexpr Colour BandLeft{28, 44, 110};
constexpr Colour BandRight{18, 138, 150};
constexpr Colour Amber{255, 190, 64};
constexpr Colour Shadow{6, 16, 40};

// Lengths are in logo pixels; a stroke is twice its half width thick.
constexpr double CornerRadius = 6.0;
constexpr double RadicalHalfWidth = 1.3;
constexpr double LetterHalfWidth = 1.2;
constexpr double WordLeft = 33.5;
constexpr double WordBaseline = 32.0;

// Linear blend: amount 0 leaves under, 1 gives over. Channels stay fractional until toPixel, so
// the successive blends do not add up rounding errors.
Colour mix(Colour under, Colour over, double amount) {
    return {under.red + (over.red - under.red) * amount, under.green + (over.green - under.green) * amount,
            under.blue + (over.blue - under.blue) * amount};
}

double distanceToSegment(LogoPoint p, LogoPoint a, LogoPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // t is the position of p's projection along the segment. Clamping it to 0..1 measures beyond
    // the ends from the end point, which makes the stroke ends round. A segment of no length
    // counts as a point.
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double distanceToStrokes(LogoPoint p, const std::vector<LogoStroke>& strokes) {
    // Larger than any distance in the logo, so an empty list of strokes covers nothing. A stroke
    // with a single point has no segment and is not drawn either.
    double nearest = 1e9;
    for (const LogoStroke& stroke : strokes)
        for (std::size_t i = 0; i + 1 < stroke.size(); ++i)
            nearest = std::min(nearest, distanceToSegment(p, stroke[i], stroke[i + 1]));
    return nearest;
}

// Share of a pixel covered by an edge at the given signed distance (negative inside).
double coverage(double signedDistance) { return std::clamp(0.5 - signedDistance, 0.0, 1.0); }

// A pixel centre 1.5 from the centre line of a stroke with half width 1.2 lies 0.3 outside its
// edge and is covered by 0.2.
double strokeCoverage(LogoPoint p, const std::vector<LogoStroke>& strokes, double halfWidth) {
    return coverage(distanceToStrokes(p, strokes) - halfWidth);
}

// Signed distance to the rounded outline of the whole picture.
double bandDistance(LogoPoint p) {
    const double halfW = LogoWidth / 2.0, halfH = LogoHeight / 2.0;
    // Both are measured from the rectangle inset by the corner radius. The corner pixel centre
    // (0.5, 0.5) gives 5.5 and 5.5, so 7.78 - 6 = 1.78 outside: not covered. At (66.5, 0.5) only
    // qy is positive, and 5.5 - 6 = -0.5 is fully covered.
    const double qx = std::abs(p.x - halfW) - (halfW - CornerRadius);
    const double qy = std::abs(p.y - halfH) - (halfH - CornerRadius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - CornerRadius;
}

// Diagonal shading with a soft light along the top, like light falling on a glossy band.
Colour bandColour(LogoPoint p) {
    const double across = std::clamp((p.x + 0.35 * (LogoHeight - p.y)) / (LogoWidth + 0.35 * LogoHeight), 0.0, 1.0);
    const Colour base = mix(BandLeft, BandRight, across);
    const double light = 0.16 * std::pow(1.0 - p.y / LogoHeight, 2.0);
    return mix(base, White, light);
}

RgbPixel toPixel(Colour c) {
    auto channel = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return {channel(c.red), channel(c.green), channel(c.blue)};
}

}  // namespace

Picture DrawZelmoraLogo() {
    const std::vector<LogoStroke> radical = RadicalStrokes();
    const std::vector<LogoStroke> word = WordStrokes(WordLeft, WordBaseline);
    Picture picture{LogoWidth, LogoHeight, {}};
    picture.pixels.reserve(static_cast<std::size_t>(LogoWidth) * static_cast<std::size_t>(LogoHeight));
    for (int y = 0; y < LogoHeight; ++y) {
        for (int x = 0; x < LogoWidth; ++x) {
            const LogoPoint p{x + 0.5, y + 0.5};
            // Sampling up and to the left makes the shadow fall down and to the right. Both
            // shadows are blended before either shape, so neither darkens the amber or the white.
            const LogoPoint shadowed{p.x - 0.8, p.y - 0.9};
            Colour c = bandColour(p);
            c = mix(c, Shadow, 0.45 * strokeCoverage(shadowed, word, LetterHalfWidth));
            c = mix(c, Shadow, 0.45 * strokeCoverage(shadowed, radical, RadicalHalfWidth));
            c = mix(c, Amber, strokeCoverage(p, radical, RadicalHalfWidth));
            c = mix(c, White, strokeCoverage(p, word, LetterHalfWidth));
            // Last, so that the corners outside the band turn white whatever was drawn there.
            c = mix(White, c, coverage(bandDistance(p)));
            picture.pixels.push_back(toPixel(c));
        }
    }
    return picture;
}

}  // namespace zelmora::pictures

#include "ui/common/ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace zelmora::ui {
namespace {

double luminance(const QColor& colour) {
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// Smoothed glyph edges never reach the full colour, so the shade is chosen with room to spare.
constexpr double Wanted = ReadableContrast + 0.5;

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& wanted, const QColor& background) {
    if (ContrastRatio(wanted, background) >= Wanted) return wanted;
    const bool darkBackground = luminance(background) < 0.18;
    float hue = 0, saturation = 0, lightness = 0, alpha = 1;
    wanted.getHslF(&hue, &saturation, &lightness, &alpha);
    // Lightness moves in small steps towards white or black; black and white always read.
    for (int step = 0; step <= 100; ++step) {
        lightness = std::clamp(lightness + (darkBackground ? 0.01f : -0.01f), 0.0f, 1.0f);
        const QColor shade = QColor::fromHslF(hue, saturation, lightness, alpha);
        if (ContrastRatio(shade, background) >= Wanted) return shade;
    }
    return darkBackground ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace zelmora::ui

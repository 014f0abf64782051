// A text colour that keeps its hue but is made lighter or darker until it stands out from its
// background by the 4.5:1 contrast that small text needs, so marked texts (feedback, rules)
// stay readable under dark palettes too.
#pragma once

#include <QColor>

namespace zelmora::ui {

inline constexpr double ReadableContrast = 4.5;

// The contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// `wanted` itself when it already reads on `background` with room to spare; else the nearest
// lighter (on a dark background) or darker shade that does.
QColor ReadableOn(const QColor& wanted, const QColor& background);

}  // namespace zelmora::ui

// The strokes of the logo: the radical sign and the word "Zelmora" in a small geometric
// typeface of round strokes, as centre lines in pixel coordinates of the 133 x 40 logo.
#pragma once

#include <vector>

namespace zelmora::pictures {

struct LogoPoint {
    double x = 0;
    double y = 0;
};

// A stroke is drawn along its centre line with round ends and joins.
using LogoStroke = std::vector<LogoPoint>;

// The radical sign from its small leading tick to the end of its bar.
std::vector<LogoStroke> RadicalStrokes();

// "Zelmora" set on the baseline, starting at the given left edge.
std::vector<LogoStroke> WordStrokes(double left, double baseline);

}  // namespace zelmora::pictures

// What a worksheet picture draws, in pixels, shared by the SVG and the PNG: the runs of text
// lines on the fixed-pitch cells, and each box or division grid as the printed pages draw it,
// on light squared paper of cells as tall as a line, the radical sign, bar, box, rules and marks
// as lines and a decimal point as a dot.
#pragma once

#include <string>
#include <vector>

#include "base/TextLines.h"
#include "pictures/WorksheetPicture.h"

namespace zelmora::pictures {

struct PictureLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool paper = false;  // the squared paper's, not a stroke of the grid
};

struct PictureDot {
    double x = 0, y = 0, radius = 0;
};

// cp1252 text on its baseline: a whole worksheet line from x, or a grid cell's character centred
// on x.
struct PictureLabel {
    double x = 0, y = 0;
    std::string text;
    bool centred = false;
};

struct PictureMarks {
    PictureGeometry geometry;  // the picture's size; columns and rows count the text lines' cells
    double strokeWidth = 0, paperWidth = 0;
    std::vector<PictureLabel> labels;
    std::vector<PictureLine> lines;
    std::vector<PictureDot> dots;
};

PictureMarks MarksOf(const base::Lines& lines, double scale);

}  // namespace zelmora::pictures

// The printed result text, laid out as the exports lay it out: a title row with the logo and
// the window's title, every calculation block in a fixed-pitch font with its header in bold,
// never broken inside a step, and the brief explanation flowing as text.
#pragma once

#include <QPagedPaintDevice>

#include <string>

#include "base/TextLines.h"

namespace zelmora::pages {

// The lines as the exports take them (document::ExportLinesOf); the number of pages.
int PaintResultText(QPagedPaintDevice& device, const base::Lines& lines, const std::string& windowTitle);

}  // namespace zelmora::pages

// Pages whose body flows in columns below a heading: the first page has a heading of its own,
// every later page a shorter one, so that a loose page still says what it belongs to. The
// blocks fill the first column from the top, then the next; the rules of PageFlow apply to
// each column as to a page.
#pragma once

#include <QPagedPaintDevice>

#include <vector>

#include "pages/PageFlow.h"

namespace zelmora::pages {

struct ColumnLayout {
    int columns = 1;
    qreal gap = 0;  // between columns, in device pixels
};

// The width of one column on the device.
qreal ColumnWidth(const QPaintDevice& device, const ColumnLayout& layout);

// Paints the pages with their footer of page numbers; the number of pages.
int PaintColumnPages(QPagedPaintDevice& device, const Unit& firstHeading, const Unit& laterHeading,
                     const std::vector<Block>& blocks, const ColumnLayout& layout);

}  // namespace zelmora::pages

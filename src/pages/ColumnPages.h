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

// While one lives, every PaintColumnPages on its device goes on with its painter, each document
// from a new page with its own page numbers: several sheets in one file.
class ContinuedPages {
public:
    explicit ContinuedPages(QPagedPaintDevice& device);
    ~ContinuedPages();
    ContinuedPages(const ContinuedPages&) = delete;
    ContinuedPages& operator=(const ContinuedPages&) = delete;

    int Pages() const { return pages_; }

private:
    friend int PaintColumnPages(QPagedPaintDevice&, const Unit&, const Unit&, const std::vector<Block>&,
                                const ColumnLayout&);
    QPagedPaintDevice& device_;
    QPainter painter_;
    int pages_ = 0;
    ContinuedPages* outer_ = nullptr;
};

// Paints the pages with their footer of page numbers; the number of pages.
int PaintColumnPages(QPagedPaintDevice& device, const Unit& firstHeading, const Unit& laterHeading,
                     const std::vector<Block>& blocks, const ColumnLayout& layout);

}  // namespace zelmora::pages

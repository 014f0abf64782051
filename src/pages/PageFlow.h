// Pagination shared by every printed document. A document is a list of blocks; a block is a
// list of units, and a unit never breaks across pages (a step of a worksheet, a line of flowing
// text, an exercise with its working space). A block that fits on a page starts on a new page
// rather than break; a longer one breaks between its units. Every page gets "n / N" in its footer.
#pragma once

#include <QPainter>
#include <QPagedPaintDevice>

#include <functional>
#include <vector>

namespace zelmora::pages {

// One painted piece of a page, in device pixels; paint draws it with its top-left at (0, top).
struct Piece {
    qreal height = 0;
    std::function<void(QPainter& painter, qreal top)> paint;
};

using Unit = std::vector<Piece>;

// The sum of its pieces' heights.
qreal HeightOf(const Unit& unit);

struct Block {
    std::vector<Unit> units;
    bool keepTogether = true;  // start a new page rather than break, when the block fits on one
};

struct PlacedPiece {
    qreal top = 0;
    const Piece* piece = nullptr;
};
using PageContent = std::vector<PlacedPiece>;

// The pieces of every page, for pages of the given height.
std::vector<PageContent> Paginate(const std::vector<Block>& blocks, qreal pageHeight);

// The same for runs of varying height (a page's columns below a heading): slotHeight gives the
// height of the n-th run, counted from 0.
std::vector<PageContent> Paginate(const std::vector<Block>& blocks, const std::function<qreal(int slot)>& slotHeight);

// Lays the blocks out on the device's pages (from the painter's origin, the page's printable
// area) with a footer of page numbers; the number of pages.
int PaintBlocks(QPagedPaintDevice& device, const std::vector<Block>& blocks);

}  // namespace zelmora::pages

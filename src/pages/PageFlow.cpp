/*
 * Distributes pieces over pages from top to bottom, then paints the pages. Paginate feeds a Pager
 * block by block and unit by unit, asking for room at each level before the pieces are placed, so
 * the largest group that fits on a page stays whole. The placed pieces are pointers into the
 * caller's blocks, which must stay alive and unchanged until painting is done. Painting starts
 * only after all pages are laid out, because each footer needs the total.
 */
#include "pages/PageFlow.h"

#include "pages/PageParts.h"

namespace zelmora::pages {
namespace {

qreal heightOf(const Block& block) {
    qreal height = 0;
    for (const Unit& unit : block.units) height += HeightOf(unit);
    return height;
}

class Pager {
public:
    // Starts with one empty page, so an empty document still gives a page.
    explicit Pager(std::function<qreal(int slot)> slotHeight)
        : slotHeight_(std::move(slotHeight)), pageHeight_(slotHeight_(0)), pages_(1) {}

    // A new page when what follows does not fit below what the page already holds.
    void makeRoomFor(qreal height) {
        // At the top of a page nothing moves: a piece taller than the page would otherwise leave
        // an empty page before it.
        if (top_ > 0 && top_ + height > pageHeight_) {
            pages_.emplace_back();
            pageHeight_ = slotHeight_(static_cast<int>(pages_.size()) - 1);
            top_ = 0;
        }
    }
    void place(const Piece& piece) {
        makeRoomFor(piece.height);  // only a unit taller than a page breaks inside
        pages_.back().push_back({top_, &piece});
        top_ += piece.height;
    }
    qreal pageHeight() const { return pageHeight_; }
    std::vector<PageContent> take() { return std::move(pages_); }

private:
    // Must stay declared before pageHeight_, whose initialiser calls it.
    std::function<qreal(int slot)> slotHeight_;
    qreal pageHeight_;
    qreal top_ = 0;
    std::vector<PageContent> pages_;
};

}  // namespace

qreal HeightOf(const Unit& unit) {
    qreal height = 0;
    for (const Piece& piece : unit) height += piece.height;
    return height;
}

std::vector<PageContent> Paginate(const std::vector<Block>& blocks, qreal pageHeight) {
    return Paginate(blocks, [pageHeight](int) { return pageHeight; });
}

std::vector<PageContent> Paginate(const std::vector<Block>& blocks, const std::function<qreal(int slot)>& slotHeight) {
    Pager pager(slotHeight);
    for (const Block& block : blocks) {
        const qreal height = heightOf(block);
        // With a page of 900 filled to 700, a block of 300 moves to the next page, while one of
        // 1200 starts at 700 and breaks between its units.
        if (block.keepTogether && height <= pager.pageHeight()) pager.makeRoomFor(height);
        for (const Unit& unit : block.units) {
            if (HeightOf(unit) <= pager.pageHeight()) pager.makeRoomFor(HeightOf(unit));
            for (const Piece& piece : unit) pager.place(piece);
        }
    }
    return pager.take();
}

int PaintBlocks(QPagedPaintDevice& device, const std::vector<Block>& blocks) {
    const QFont footerFont = SansFont(8);
    const qreal footerHeight = LineHeight(device, footerFont) + Points(device, 8);
    const qreal width = device.width();
    const std::vector<PageContent> pages = Paginate(blocks, device.height() - footerHeight);
    const int count = static_cast<int>(pages.size());

    QPainter painter(&device);
    for (int page = 0; page < count; ++page) {
        if (page > 0) device.newPage();
        for (const PlacedPiece& placed : pages[static_cast<std::size_t>(page)]) placed.piece->paint(painter, placed.top);
        const QString number = QStringLiteral("%1 / %2").arg(page + 1).arg(count);
        CentredLine(device, footerFont, number, width).paint(painter, device.height() - LineHeight(device, footerFont));
    }
    painter.end();
    return count;
}

}  // namespace zelmora::pages

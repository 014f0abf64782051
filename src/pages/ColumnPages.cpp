/*
 * Splits blocks into column-high runs and paints them page by page, with a heading above and a
 * page number below. A call normally opens and ends a painter of its own; while a ContinuedPages
 * lives on the same device, the continuedNow pointer leads the call to that object's painter and
 * page count, so several documents end up in one output.
 */
#include "pages/ColumnPages.h"

#include <algorithm>
#include <optional>

#include "pages/PageParts.h"

namespace zelmora::pages {
namespace {

void paintUnit(QPainter& painter, const Unit& unit) {
    qreal top = 0;
    for (const Piece& piece : unit) {
        piece.paint(painter, top);
        top += piece.height;
    }
}

ContinuedPages* continuedNow = nullptr;

}  // namespace

// Keeps the previous object in outer_, so nested ones must end in reverse order for the destructor
// to restore the right one.
ContinuedPages::ContinuedPages(QPagedPaintDevice& device) : device_(device), painter_(&device), outer_(continuedNow) {
    continuedNow = this;
}

ContinuedPages::~ContinuedPages() {
    continuedNow = outer_;
    painter_.end();
}

qreal ColumnWidth(const QPaintDevice& device, const ColumnLayout& layout) {
    const int columns = std::max(1, layout.columns);
    // A width of 1000 with 2 columns and a gap of 40 gives (1000 - 40) / 2 = 480.
    return (device.width() - layout.gap * (columns - 1)) / columns;
}

int PaintColumnPages(QPagedPaintDevice& device, const Unit& firstHeading, const Unit& laterHeading,
                     const std::vector<Block>& blocks, const ColumnLayout& layout) {
    const int columns = std::max(1, layout.columns);
    const QFont footerFont = SansFont(8);
    const qreal footerHeight = LineHeight(device, footerFont) + Points(device, 8);
    const qreal body = device.height() - footerHeight;
    const qreal firstTop = HeightOf(firstHeading);
    const qreal laterTop = HeightOf(laterHeading);
    // Slots count columns across pages: with 2 columns, slots 0 and 1 lie under the first heading,
    // later ones under the later heading.
    const std::vector<PageContent> runs =
        Paginate(blocks, [&](int slot) { return body - (slot < columns ? firstTop : laterTop); });
    // Rounds up: 5 runs in 2 columns need (5 + 1) / 2 = 3 pages.
    const int count = static_cast<int>((runs.size() + static_cast<std::size_t>(columns) - 1) / columns);
    const qreal step = ColumnWidth(device, layout) + layout.gap;

    ContinuedPages* continued = continuedNow != nullptr && &continuedNow->device_ == &device ? continuedNow : nullptr;
    std::optional<QPainter> own;
    if (continued == nullptr) own.emplace(&device);
    QPainter& painter = continued != nullptr ? continued->painter_ : *own;
    for (int page = 0; page < count; ++page) {
        // The device already stands on its first page, so only the first page painted on it asks
        // for no new one.
        if (page > 0 || (continued != nullptr && continued->pages_ > 0)) device.newPage();
        paintUnit(painter, page == 0 ? firstHeading : laterHeading);
        for (int column = 0; column < columns; ++column) {
            const auto slot = static_cast<std::size_t>(page * columns + column);
            if (slot >= runs.size()) break;
            painter.save();
            painter.translate(step * column, page == 0 ? firstTop : laterTop);
            for (const PlacedPiece& placed : runs[slot]) placed.piece->paint(painter, placed.top);
            painter.restore();
        }
        const QString number = QStringLiteral("%1 / %2").arg(page + 1).arg(count);
        CentredLine(device, footerFont, number, device.width())
            .paint(painter, device.height() - LineHeight(device, footerFont));
    }
    if (continued != nullptr)
        continued->pages_ += count;
    else
        painter.end();
    return count;
}

}  // namespace zelmora::pages

#include "ui/mainwindow/CalculationRowFit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

#include "ui/mainwindow/ControlAnchors.h"

namespace zelmora::ui {

namespace {

constexpr int gap = 8;
// A line edit keeps a little room around its text.
constexpr int textMargins = 6;
constexpr Qt::Edges leftTop = Qt::LeftEdge | Qt::TopEdge;

// The bounds at `design`, moved right to start at `from` at least, and widened to `needed`.
QRect grown(const QRect& design, int from, int needed) {
    QRect bounds = design;
    bounds.moveLeft(std::max(design.left(), from));
    bounds.setWidth(std::max(design.width(), needed));
    return bounds;
}

// What the list needs to show its present text whole, beside its arrow.
int widthShowing(QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    const QFontMetrics metrics(list->font());
    const QSize text(metrics.horizontalAdvance(list->currentText()) + textMargins, metrics.height());
    return list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, list).width();
}

}  // namespace

CalculationRowFit::CalculationRowFit(ControlAnchors& anchors, CalculationRow row)
    : anchors_(anchors),
      row_(row),
      listBounds_(anchors.DesignBounds(row.list)),
      goToBounds_(anchors.DesignBounds(row.goTo)),
      addNewBounds_(anchors.DesignBounds(row.addNew)),
      currentBounds_(anchors.DesignBounds(row.current)) {
    // The list's text changes without the window knowing (an item picked, a number typed).
    QObject::connect(row_.list, &QComboBox::editTextChanged, row_.list, [this] { Apply(); });
}

void CalculationRowFit::Apply() {
    const QRect list = grown(listBounds_, listBounds_.left(), widthShowing(row_.list));
    anchors_.Place(row_.list, list, leftTop);
    const QRect goTo = grown(goToBounds_, list.right() + 1 + gap, row_.goTo->sizeHint().width());
    anchors_.Place(row_.goTo, goTo, leftTop);
    const QRect addNew = grown(addNewBounds_, goTo.right() + 1 + gap, row_.addNew->sizeHint().width());
    anchors_.Place(row_.addNew, addNew, leftTop);

    QLabel* current = row_.current;
    const int available = currentBounds_.right() + 1 - (addNew.right() + 1 + gap);
    current->setWordWrap(false);
    const int needed = current->sizeHint().width();
    QRect bounds = currentBounds_;
    if (needed <= std::max(available, currentBounds_.width())) {
        bounds.setLeft(currentBounds_.right() + 1 - std::max(needed, currentBounds_.width()));
    } else {
        current->setWordWrap(true);
        const int height = current->heightForWidth(available);
        bounds.setLeft(currentBounds_.right() + 1 - available);
        bounds.setTop(std::min(currentBounds_.top(), row_.bottomLimit - height));
        bounds.setHeight(std::max(height, currentBounds_.height()));
    }
    anchors_.Place(current, bounds, Qt::TopEdge | Qt::RightEdge);
}

}  // namespace zelmora::ui

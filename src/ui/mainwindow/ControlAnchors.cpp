/*
 * Keeps one entry per control, holding its bounds at the design size and its anchored edges, and
 * works out the real geometry from that and the client's present size. The setters change an entry
 * and place that control at once, while Apply places them all. Entries hold design bounds, not
 * current ones, so repeated resizes do not add up.
 */
#include "ui/mainwindow/ControlAnchors.h"

#include <QWidget>

namespace zelmora::ui {

void ControlAnchors::Place(QWidget* control, QRect designBounds, Qt::Edges anchors) {
    if (Entry* entry = find(control)) {
        entry->bounds = designBounds;
        entry->anchors = anchors;
        apply(*entry);
        return;
    }
    entries_.push_back({control, designBounds, anchors});
    apply(entries_.back());
}

void ControlAnchors::SetHeight(QWidget* control, int height) {
    if (Entry* entry = find(control)) {
        entry->bounds.setHeight(height);
        apply(*entry);
    }
}

void ControlAnchors::SetWidthKeepingRight(QWidget* control, int width) {
    if (Entry* entry = find(control)) {
        // QRect::right() is left + width - 1, hence the + 1: with left 100 and width 50, a new
        // width of 80 gives left 70.
        entry->bounds.setLeft(entry->bounds.right() + 1 - width);
        apply(*entry);
    }
}

QRect ControlAnchors::DesignBounds(const QWidget* control) const {
    for (const Entry& entry : entries_) {
        if (entry.control == control) return entry.bounds;
    }
    // A control never placed gives a null rectangle.
    return {};
}

void ControlAnchors::Apply() {
    for (const Entry& entry : entries_) apply(entry);
}

ControlAnchors::Entry* ControlAnchors::find(const QWidget* control) {
    for (Entry& entry : entries_) {
        if (entry.control == control) return &entry;
    }
    return nullptr;
}

void ControlAnchors::apply(const Entry& entry) const {
    const int grownWidth = client_->width() - designSize_.width();
    const int grownHeight = client_->height() - designSize_.height();
    QRect bounds = entry.bounds;
    if (entry.anchors & Qt::RightEdge) {
        if (entry.anchors & Qt::LeftEdge) {
            bounds.setWidth(bounds.width() + grownWidth);
        } else {
            bounds.translate(grownWidth, 0);
        }
    }
    if (entry.anchors & Qt::BottomEdge) {
        if (entry.anchors & Qt::TopEdge) {
            bounds.setHeight(bounds.height() + grownHeight);
        } else {
            bounds.translate(0, grownHeight);
        }
    }
    entry.control->setGeometry(bounds);
}

}  // namespace zelmora::ui

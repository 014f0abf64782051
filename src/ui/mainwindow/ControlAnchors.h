// Anchored placement of the main window's controls: each control keeps its distance to the
// client edges it is anchored to, so a control anchored left and right grows with the window
// and one anchored only right moves with the right edge. Bounds are given for the window's
// design client size.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace zelmora::ui {

class ControlAnchors {
public:
    ControlAnchors(QWidget* client, QSize designSize) : client_(client), designSize_(designSize) {}

    void Place(QWidget* control, QRect designBounds, Qt::Edges anchors = Qt::LeftEdge | Qt::TopEdge);
    void SetHeight(QWidget* control, int height);
    // Keeps the right edge where it is (for right-aligned captions that outgrow their box).
    void SetWidthKeepingRight(QWidget* control, int width);
    QRect DesignBounds(const QWidget* control) const;

    // Places every control for the client's current size.
    void Apply();

private:
    struct Entry {
        QWidget* control;
        QRect bounds;
        Qt::Edges anchors;
    };
    Entry* find(const QWidget* control);
    void apply(const Entry& entry) const;

    QWidget* client_;
    QSize designSize_;
    std::vector<Entry> entries_;
};

}  // namespace zelmora::ui

// The result editor's zoom: Scintilla's own zoom, the keys a reader expects for it, and the
// line-number gutter (drawn by this program, not by Scintilla) kept in step with the text.
#include <QKeyEvent>

#include <algorithm>

#include "ui/editor/ResultEditor.h"

namespace zelmora::ui {

int ResultEditor::ZoomLevel() const { return static_cast<int>(SendScintilla(SCI_GETZOOM)); }

// Beyond the 20 points of zoomTo, so that presenter mode can fill a large screen.
void ResultEditor::SetZoomLevel(int points) {
    SendScintilla(SCI_SETZOOM, static_cast<long>(std::clamp(points, MinimumZoom, MaximumZoom)));
}

QFont ResultEditor::ZoomedFont() const {
    QFont zoomed = font();
    // Scintilla never draws below two points, whatever the zoom.
    zoomed.setPointSizeF(std::max(2.0, zoomed.pointSizeF() + ZoomLevel()));
    return zoomed;
}

void ResultEditor::followZoom() {
    connect(this, &QsciScintillaBase::SCN_ZOOM, this, [this] {
        updateGutter();
        emit ZoomChanged(ZoomLevel());
    });
}

bool ResultEditor::zoomByKey(QKeyEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier) || (event->modifiers() & Qt::AltModifier)) return false;
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal: zoomIn(); return true;
        case Qt::Key_Minus: zoomOut(); return true;
        case Qt::Key_0: zoomTo(0); return true;
        default: return false;
    }
}

}  // namespace zelmora::ui

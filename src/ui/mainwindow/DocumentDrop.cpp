/*
 * Filters the drag events of the watched widgets: a drag or drop carrying a local document file is
 * accepted and consumed here, and the rest goes on to the widget. Each event tests its data afresh
 * through DroppedDocumentPath, so nothing is remembered from enter to drop.
 */
#include "ui/mainwindow/DocumentDrop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "document/CalculationDocument.h"
#include "ui/common/QtText.h"

namespace zelmora::ui {

std::optional<std::string> DroppedDocumentPath(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    const QString extension = QtFromCp1252(document::DocumentDefaultExtension);
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString file = url.toLocalFile();
        if (file.endsWith(extension, Qt::CaseInsensitive)) return QFile::encodeName(file).toStdString();
    }
    return std::nullopt;
}

void DocumentDrop::Watch(QWidget* target) {
    // Qt sends drag events only to widgets that accept drops; without this the filter would see
    // none.
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool DocumentDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // The enter and move events both derive from QDropEvent, so one cast serves both.
            auto* drag = static_cast<QDropEvent*>(event);
            if (!DroppedDocumentPath(drag->mimeData())) break;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const auto path = DroppedDocumentPath(drop->mimeData());
            // Leaving the switch passes the event on unaccepted by this filter.
            if (!path) break;
            drop->acceptProposedAction();
            // Opened once the drag is over: the question and any message are modal windows.
            QTimer::singleShot(0, this, [this, file = *path] { opener_(file); });
            return true;
        }
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zelmora::ui

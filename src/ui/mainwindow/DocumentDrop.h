// Dropping a document file (.zlr_sqr) onto a window: the watched widgets accept the drag of
// such a file and hand its path to the window; other drops go on as before.
#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <string>

class QMimeData;
class QWidget;

namespace zelmora::ui {

// The first local .zlr_sqr file among the dragged data, in the file system's encoding.
std::optional<std::string> DroppedDocumentPath(const QMimeData* data);

class DocumentDrop : public QObject {
public:
    using Opener = std::function<void(const std::string& path)>;

    DocumentDrop(QObject* parent, Opener opener) : QObject(parent), opener_(std::move(opener)) {}

    // Accepts document drops on `target` (its drop events, whatever the widget does with others).
    void Watch(QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Opener opener_;
};

}  // namespace zelmora::ui

// File > Recent documents: the documents last opened or saved, kept in the user's preferences so
// that every window of the program shows the same list. A document that is gone is forgotten
// when chosen, with a message that says so.
#pragma once

#include <QObject>

#include <functional>
#include <string>

class QMenu;
class QWidget;

namespace zelmora::ui {

class RecentDocumentsMenu : public QObject {
public:
    using Opener = std::function<void(const std::string& path)>;

    // Adds the submenu to the end of `fileMenu`; a chosen document is opened through `open`, as
    // Open does after its dialog. `window` is the parent of the message and must outlive the menu.
    RecentDocumentsMenu(QWidget* window, QMenu* fileMenu, Opener open);

    // Puts `path` (the file system's encoding) at the head of the list; an empty path is no document.
    void Remember(const std::string& path);

    // The submenu's title in the language in force.
    void ApplyCaptions();

private:
    void MM_RecentesShow();
    void openRecentDocument(const std::string& path);

    QWidget* window_;
    Opener open_;
    QMenu* MM_Recentes = nullptr;
};

}  // namespace zelmora::ui

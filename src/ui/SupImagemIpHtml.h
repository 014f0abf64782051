// The help window's HTML content panel. Each page opened gets a fresh document whose pictures
// come only from local files of the program's folder: the picture hook asks the help core
// which file to show and falls back to the default picture that the program registered at
// start. Links are not followed here; the window decides what a clicked link does.
#pragma once

#include <QTextBrowser>

#include <optional>
#include <string>

class QImage;
class QMouseEvent;
class QKeyEvent;

namespace zelmora::ui {

// Loads ErroOpenImagem.xpm from the working directory and keeps it as the picture drawn in
// place of any picture that cannot be loaded; without the file no default picture is kept.
// The program calls it once at start; a panel that needs the picture before it was called
// loads it then.
void RegisterDefaultPicture();

class TSupImagemIpHtml : public QTextBrowser {
    Q_OBJECT

public:
    explicit TSupImagemIpHtml(QWidget* parent = nullptr);

    // Shows a page given as its cp1252 bytes in a new document; its relative picture and link
    // references count from the program's folder.
    void ShowPage(const std::string& pageBytes);

    // The picture hook: pictures are read from the file the help core names for the reference,
    // else the default picture is given, else nothing. Nothing else is ever loaded.
    QVariant loadResource(int type, const QUrl& name) override;

    // The target of a clicked link as written in the page. anchorClicked reports a parsed URL,
    // which loses the case of a scheme and turns "\" into "%5C"; the written target is taken
    // from the link that was clicked or activated by key whenever it can be found.
    QString LinkTarget(const QUrl& link) const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string pictureReference(const QUrl& name) const;
    QString anchorUnderCursor() const;

    QString programFolder_;
    // The written target of the link under the mouse while a click is being handled.
    std::optional<QString> clickedAnchor_;
};

}  // namespace zelmora::ui

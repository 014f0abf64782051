#include "ui/SupImagemIpHtml.h"

#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <exception>

#include "helpview/HelpLinks.h"
#include "base/TextLines.h"
#include "ui/common/PagePalette.h"
#include "ui/common/QtText.h"

namespace zelmora::ui {

namespace {

struct DefaultPicture {
    bool registered = false;
    QImage picture;  // null when ErroOpenImagem.xpm was missing or unreadable
};

DefaultPicture& defaultPicture() {
    static DefaultPicture kept;
    return kept;
}

// Read as bytes, so that a cp1252 file name is opened exactly as the help core found it.
QImage readPicture(const std::string& file) {
    const auto bytes = base::ReadFileBytes(file);
    if (!bytes) return {};
    QImage picture;
    picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()));
    return picture;
}

const QImage& registeredDefaultPicture() {
    if (!defaultPicture().registered) RegisterDefaultPicture();
    return defaultPicture().picture;
}

// A parsed relative URL back to the text it was written as ("%5C" becomes "\" again).
QString writtenRelativeUrl(const QUrl& url) {
    QString text = url.path(QUrl::FullyDecoded);
    if (url.hasQuery()) text += QChar(u'?') + url.query(QUrl::FullyDecoded);
    if (url.hasFragment()) text += QChar(u'#') + url.fragment(QUrl::FullyDecoded);
    return text;
}

}  // namespace

void RegisterDefaultPicture() {
    DefaultPicture& kept = defaultPicture();
    kept.registered = true;
    kept.picture = QImage();
    try {
        if (const auto file = helpview::DefaultPictureFile()) kept.picture = readPicture(*file);
    } catch (const std::exception&) {
        kept.picture = QImage();
    }
}

TSupImagemIpHtml::TSupImagemIpHtml(QWidget* parent) : QTextBrowser(parent) {
    UsePagePalette(this);
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void TSupImagemIpHtml::ShowPage(const std::string& pageBytes) {
    programFolder_ = QDir::currentPath();
    // The panel owns the new document, so the previous page's document is deleted with it.
    auto* page = new QTextDocument(this);
    page->setBaseUrl(QUrl::fromLocalFile(programFolder_ + QChar(u'/')));
    setDocument(page);
    page->setHtml(QtFromCp1252(pageBytes));
    // Filling the document leaves the cursor after its end, where the first show would scroll.
    setTextCursor(QTextCursor(page));
    verticalScrollBar()->setValue(0);
}

QVariant TSupImagemIpHtml::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::ImageResource) return {};
    try {
        if (const auto file = helpview::NovoGetImage(pictureReference(name))) {
            QImage picture = readPicture(*file);
            if (!picture.isNull()) return picture;
        }
    } catch (const std::exception&) {
        // A picture that cannot be read is shown as the default picture.
    }
    const QImage& fallback = registeredDefaultPicture();
    if (fallback.isNull()) return {};
    return fallback;
}

// The document hands references resolved against the program's folder; the help core wants
// them relative to it, as the page wrote them.
std::string TSupImagemIpHtml::pictureReference(const QUrl& name) const {
    if (name.isLocalFile()) {
        const QString folder = programFolder_.isEmpty() ? QDir::currentPath() : programFolder_;
        return Cp1252FromQt(QDir(folder).relativeFilePath(name.toLocalFile()));
    }
    if (name.isRelative()) return Cp1252FromQt(writtenRelativeUrl(name));
    return Cp1252FromQt(name.toString());
}

QString TSupImagemIpHtml::LinkTarget(const QUrl& link) const {
    if (clickedAnchor_ && !clickedAnchor_->isEmpty()) return *clickedAnchor_;
    if (link.isRelative()) return writtenRelativeUrl(link);
    return link.toString();
}

void TSupImagemIpHtml::mouseReleaseEvent(QMouseEvent* event) {
    clickedAnchor_ = anchorAt(event->position().toPoint());
    QTextBrowser::mouseReleaseEvent(event);
    clickedAnchor_.reset();
}

void TSupImagemIpHtml::keyPressEvent(QKeyEvent* event) {
    clickedAnchor_ = anchorUnderCursor();
    QTextBrowser::keyPressEvent(event);
    clickedAnchor_.reset();
}

// A link reached with the keyboard is the cursor's selection; its first character carries it.
QString TSupImagemIpHtml::anchorUnderCursor() const {
    const QTextCursor selection = textCursor();
    if (!selection.hasSelection()) return {};
    QTextCursor first(document());
    first.setPosition(selection.selectionStart() + 1);
    return first.charFormat().anchorHref();
}

}  // namespace zelmora::ui

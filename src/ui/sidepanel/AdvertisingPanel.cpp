#include "ui/sidepanel/AdvertisingPanel.h"

#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QTextDocument>

#include <exception>

#include "ads/LinkPolicy.h"
#include "ads/PictureLocalisation.h"
#include "base/TextLines.h"
#include "ui/common/PagePalette.h"
#include "ui/common/QtText.h"

namespace zelmora::ui {

namespace {

// The fixed-pitch text of a page (pre, tt, code...) is set in Courier New; a desktop without
// it gets its own fixed-pitch face.
constexpr const char* fixedPitchStyle = "pre, tt, code, kbd, samp { font-family: 'Courier New', monospace; }";

// Read as bytes, so that a cp1252 file name is opened exactly as the core named it.
QImage readPicture(const std::filesystem::path& file) {
    const auto bytes = base::ReadFileBytes(file.string());
    if (!bytes) return {};
    QImage picture;
    picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()));
    return picture;
}

// The address is a file path, so a "?" or "#" in it belongs to the file's name.
QString queryAndFragment(const QUrl& name) {
    QString text;
    if (name.hasQuery()) text += QChar(u'?') + name.query(QUrl::FullyDecoded);
    if (name.hasFragment()) text += QChar(u'#') + name.fragment(QUrl::FullyDecoded);
    return text;
}

void openWithDesktop(const QUrl& address) { QDesktopServices::openUrl(address); }

}  // namespace

AdvertisingPanel::AdvertisingPanel(QWidget* parent) : QTextBrowser(parent), openOnDesktop_(openWithDesktop) {
    UsePagePalette(this);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &AdvertisingPanel::IpHtmlPanel_PublicidadeHotClick);
}

void AdvertisingPanel::ShowPage(const std::string& file, const std::string& html) {
    programFolder_ = QDir::currentPath();
    QTextDocument* previous = page_;
    page_ = new QTextDocument(this);
    page_->setBaseUrl(QUrl::fromLocalFile(programFolder_ + QChar(u'/')));
    page_->setDefaultStyleSheet(QtFromCp1252(fixedPitchStyle));
    setDocument(page_);
    page_->setHtml(QtFromCp1252(html));
    delete previous;
    shownFile_ = file;
}

QVariant AdvertisingPanel::loadResource(int type, const QUrl& name) {
    // An empty answer rather than none: the document would otherwise read the file itself.
    if (type != QTextDocument::ImageResource) return QByteArray();
    return pictureFor(pictureAddress(name));
}

QImage AdvertisingPanel::pictureFor(const std::string& address) const {
    if (!resolvePicture_) return {};
    try {
        if (const auto file = resolvePicture_(address)) {
            QImage picture = readPicture(*file);
            if (!picture.isNull()) return picture;
        }
        if (const auto fallback = resolvePicture_(ads::kFallbackPicture)) return readPicture(*fallback);
    } catch (const std::exception&) {
        // A picture that cannot be read leaves its place empty.
    }
    return {};
}

// The document hands picture addresses resolved against the program's folder; the core wants
// them as the page wrote them, relative to that folder. Anything else (another scheme, a path
// outside the folder) is passed on as it stands, and the core refuses it.
std::string AdvertisingPanel::pictureAddress(const QUrl& name) const {
    if (name.isLocalFile()) {
        const QString folder = programFolder_.isEmpty() ? QDir::currentPath() : programFolder_;
        return Cp1252FromQt(QDir(folder).relativeFilePath(name.toLocalFile()) + queryAndFragment(name));
    }
    if (name.isRelative()) return Cp1252FromQt(name.path(QUrl::FullyDecoded) + queryAndFragment(name));
    return Cp1252FromQt(name.toString());
}

void AdvertisingPanel::IpHtmlPanel_PublicidadeHotClick(const QUrl& link) {
    if (!ads::MayOpenOnDesktop(Cp1252FromQt(link.toString(QUrl::FullyEncoded)))) return;
    if (openOnDesktop_) openOnDesktop_(link);
}

}  // namespace zelmora::ui

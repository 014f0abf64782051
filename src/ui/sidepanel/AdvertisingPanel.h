// IpHtmlPanel_Publicidade: the main window's advertising panel. It shows pages that the
// advertising core has already made local, and never reaches the network itself: every picture
// comes from a file the core names, and a clicked link goes to the desktop's web browser only
// when it is a web address.
#pragma once

#include <QTextBrowser>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QImage;
class QTextDocument;

namespace zelmora::ui {

class AdvertisingPanel : public QTextBrowser {
    Q_OBJECT

public:
    // From a picture address as the page wrote it (relative to the program's folder, cp1252)
    // to the file to load; the main window passes Advertising::HTML_Publicidade_NovoGetImage.
    using PictureResolver = std::function<std::optional<std::filesystem::path>(const std::string& address)>;
    // The desktop's default handler for a web address.
    using DesktopOpener = std::function<void(const QUrl& address)>;

    explicit AdvertisingPanel(QWidget* parent = nullptr);

    void SetPictureResolver(PictureResolver resolver) { resolvePicture_ = std::move(resolver); }
    void SetDesktopOpener(DesktopOpener opener) { openOnDesktop_ = std::move(opener); }

    // Replaces the page shown by a new document made of the file's bytes (cp1252). Picture
    // addresses count from the program's folder, the working directory.
    void ShowPage(const std::string& file, const std::string& html);

    // The file of the page shown; empty before the first page.
    const std::string& ShownFile() const { return shownFile_; }

    // The picture loader of the pages: the resolver's file, else the shipped fallback picture,
    // else an empty picture. Nothing but pictures is loaded.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void IpHtmlPanel_PublicidadeHotClick(const QUrl& link);
    QImage pictureFor(const std::string& address) const;
    std::string pictureAddress(const QUrl& name) const;

    PictureResolver resolvePicture_;
    DesktopOpener openOnDesktop_;
    QTextDocument* page_ = nullptr;
    QString programFolder_;
    std::string shownFile_;
};

}  // namespace zelmora::ui

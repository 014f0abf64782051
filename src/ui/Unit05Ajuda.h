// The help-topics window: the topics of help/Topics.INI in the language of LC.INI, the page of
// the chosen topic, links between pages and to the web, and the two searches. Everything it
// knows lives in helpview::HelpBrowser; the window reads its controls, calls one operation per
// event and shows what comes back. The main window creates it on F1 and learns of its closing
// through the close handler.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "helpview/HelpBrowser.h"
#include "ui/mainwindow/ControlAnchors.h"
#include "ui/common/SecondaryWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zelmora::ui {

class TSupImagemIpHtml;

class TForm5 : public SecondaryWindow {
    Q_OBJECT

public:
    static constexpr int DesignWidth = 624;
    static constexpr int DesignHeight = 416;

    // Receives an address ("http://...", "https://..." or "ftp://...", cp1252) for the desktop's
    // default handler.
    using DesktopOpener = std::function<void(const std::string& address)>;

    // Creates the window hidden, translated by the language of LC.INI (language only), with the
    // topics listed and the first topic's page shown. It is a window of its own, kept above
    // `mainWindow` and centred on it when first shown.
    explicit TForm5(QWidget* mainWindow = nullptr);

    void PTraduzir(const std::string& code);

    // Replaces the desktop's default handler (QDesktopServices::openUrl) for web links.
    void SetDesktopOpener(DesktopOpener opener) { desktopOpener_ = std::move(opener); }

    // Brings the open window to the front with the focus, restoring it when minimised.
    void ReceiveFocus();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void createSearchControls();
    void setTabOrderChain();
    void connectHandlers();

    void FormCreate();
    void FormResize();
    void ListBox_TopicoSelectionChange();
    void IpHtmlPanel_ConteudoHotClick(const QUrl& link);
    void Button_PesquisarClick();
    void Button_RemoverClick();

    void showState(const std::optional<helpview::HelpPage>& page, bool withTexts);
    void showTexts();
    void showTopics();
    void showTopicFileState();
    void showPage(const std::optional<helpview::HelpPage>& page);

    helpview::HelpBrowser browser_;
    ControlAnchors anchors_;
    // Set while the program refills the topic list, whose selection changes are the user's.
    bool programChange_ = false;
    DesktopOpener desktopOpener_;

    QLabel* Image_logo = nullptr;
    QLabel* Label_Pesquisar = nullptr;
    QLineEdit* Edit_Pesquisar = nullptr;
    QPushButton* Button_Pesquisar = nullptr;
    QLabel* Label_Tipo = nullptr;
    QComboBox* ComboBox_Tipo = nullptr;
    QPushButton* Button_Remover = nullptr;
    QLabel* Label_Topico = nullptr;
    QLabel* Label_Conteudo = nullptr;
    QListWidget* ListBox_Topico = nullptr;
    TSupImagemIpHtml* IpHtmlPanel_Conteudo = nullptr;
    QListWidget* ListBox_Endereco = nullptr;
    QPushButton* Button_Erro_Topics = nullptr;
    QPushButton* Button_Erro_Topics2 = nullptr;
};

}  // namespace zelmora::ui

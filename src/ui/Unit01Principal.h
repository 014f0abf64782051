// The main window. It owns the calculation document, the timers, the splash, the advertising
// panel's state and the "open" flags of the secondary windows; each handler reads its widgets,
// forwards the event to the document (or to the export, calculator or advertising core) and
// shows what comes back. Its controls, menus and timers are built in Unit01PrincipalControls.cpp,
// its handlers live in Unit01Principal.cpp. The commands beyond its own menus (printing,
// teaching, recent documents, the standard keys) are objects of their own that the window
// creates with the menus they fill and tells of each change of language.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/CalculationDocument.h"
#include "document/ExportClash.h"
#include "ui/common/FileDialogs.h"
#include "ui/mainwindow/CalculationRowFit.h"
#include "ui/mainwindow/ControlAnchors.h"
#include "ui/mainwindow/DocumentChanges.h"
#include "ui/mainwindow/StartUpSplash.h"
#include "ui/sidepanel/LoadedHttpClient.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSessionManager;
class QTimer;

namespace zelmora::ui {

class AdvertisingHostAdapter;
class AdvertisingPanel;
class PrintCommands;
class PictureCommands;
class RecentDocumentsMenu;
class ResultEditor;
class StandardKeys;
class TeachingCommands;
class ExactDigitsCommands;
class LayoutCommands;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

class TForm1 : public QMainWindow, private DocumentChanges {
    Q_OBJECT

public:
    static constexpr int DesignClientWidth = 780;
    static constexpr int DesignClientHeight = 480;

    // The advertising panel downloads through libcurl from the build's advertising server.
    explicit TForm1(QWidget* parent = nullptr);
    // The advertising panel downloads through `adHttp`, which must outlive the window.
    explicit TForm1(ads::HttpClient& adHttp, QWidget* parent = nullptr);
    ~TForm1() override;

    // Puts a language into effect: the window's captions and the catalogue. Any code other
    // than "EN", "ES" or "PT" changes nothing.
    void PTraduzir(const std::string& code);
    // Reads LC.INI (language and country must both be valid) and applies its language.
    void PTraduz_LC_INI();

    // Opens a document named on the command line, as Open does without its dialog.
    void OpenDocumentAtStart(const std::string& path);

    const document::CalculationDocument& Document() const { return document_; }
    bool LanguageSetupPending() const { return LanguageSetupPending_; }
    const std::string& AdLocaleTag() const { return AdLocaleTag_; }
    // Tests shorten the advertising start-up's time limit; the program keeps the core's own.
    void SetAdStartupTimeLimit(std::chrono::milliseconds limit);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm1(ads::HttpClient* adHttp, QWidget* parent);

    // Construction (Unit01PrincipalControls.cpp).
    void useCompactFont();
    void createControls();
    void createEditorPopupMenu();
    void createMainMenu();
    void createTimers();
    void createAdvertising();
    void connectHandlers();
    void setTabOrderChain();
    void applyCaptions();
    void nameForScreenReaders();
    void fitCalculationRow();

    // Life cycle and layout.
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void FormResize();
    void Dimensoes_Iniciais();
    void MM_fecharClick();
    void SessionCommitData(QSessionManager& manager);

    // Calculation commands.
    void Button_CalcularClick();
    void redrawCurrentCalculation();
    void Button_Calculo_IrClick();
    void Button_Calculo_NovoClick();
    void Edit_Valor01Enter();
    void Edit_Valor01Exit();
    void ComboBox_CalculoChange(const QString& text);
    void ComboBox_CalculoSelect(int index);
    void Button_ExplicacaoClick();
    void MI_CalculadoraClick();

    // Files and exports.
    void MI_NovoClick();
    void MI_AbrirClick();
    void openDocument(document::DocumentUi& ui);
    void openDocumentAt(const std::string& path);
    void acceptDocumentDrops();
    void MI_SalvarClick();
    void MI_SalvarComoClick();
    void MenuItem_ConverterHTMLClick();
    void MenuItem_ConverterRTFClick();

    // The result editor and the logo.
    void MenuItem_SelecionarClick();
    void MenuItem_CopiarClick();
    void Image_logoClick();

    // Secondary windows.
    void MI_sobreClick();
    void MI_IdiomaClick();
    void MI_ConfigClick();
    void MI_TopicosClick();
    void Timer_Fechar_Form3Timer();
    void Timer_Fechar_Form4Timer();
    void Timer_Fechar_Form6Timer();

    // The splash and the advertising panel.
    void Timer_Fim_ApresentacaoTimer();
    void Timer_Ini_PublTimer();
    void HTML_Publ_Off_Line_TimerTimer();
    void HTML_Publ_On_Line_TimerTimer();

    // Showing the document.
    void readInput();
    void showInput();
    void showCaption();
    void showCalculationList();
    void showWholeDocument();
    void showTitle();
    void showEdit(const document::ResultEdit& edit);
    void showRange(const document::TextRange& range);
    template <typename Command>
    void runDocumentCommand(Command&& command);
    // How the added commands change the document.
    void ChangeDocument(const Change& change) override;
    std::optional<std::string> chooseExportFile(const QAction* item, const char* format, const char* extension);
    bool refusedOverDocument(const std::string& path, document::ExportKind kind);
    void showConvertedOk();

    document::CalculationDocument document_;
    DialogDocumentUi dialogs_{this};
    bool firstShowDone_ = false;
    bool showingState_ = false;
    // The items of ComboBox_Calculo, as the document gave them.
    std::vector<std::string> listedCalculations_;
    // The radicands the user agreed to close on when the desktop's log-out asked, so that the
    // close that follows does not ask again about the same work.
    std::optional<base::Lines> closeAgreedFor_;

    // Window-level state shared with the secondary windows and the advertising panel. Whether
    // a splash counts as showing for the advertising start-up is the advertising core's
    // SplashShowing(); splash_ holds the window itself, gone once closed.
    bool LanguageSetupPending_ = false;
    std::string AdLocaleTag_;
    StartUpSplash splash_;
    bool AboutWindowOpen_ = false;
    bool LanguageDialogOpen_ = false;
    bool SettingsDialogOpen_ = false;
    bool HelpWindowOpen_ = false;
    // The instance of each secondary window last created. The help window ends when it closes;
    // the others, closed from their title bar, are only hidden until the next opening.
    QPointer<TForm3> aboutWindow_;
    QPointer<TForm4> languageDialog_;
    QPointer<TForm5> helpWindow_;
    QPointer<TForm6> settingsDialog_;

    // The advertising core over this window's timers, splash and panel. The HTTP client is
    // declared first so that it outlives the core that holds it.
    LoadedHttpClient adHttp_;
    ads::HttpClient& adHttpInUse_;
    std::unique_ptr<AdvertisingHostAdapter> adHost_;

    // Controls, named as the tests and the rest of the program know them.
    QWidget* client_ = nullptr;
    std::optional<ControlAnchors> anchors_;
    std::optional<CalculationRowFit> rowFit_;
    QLabel* Image_logo = nullptr;
    QLabel* Label_Calculo = nullptr;
    QComboBox* ComboBox_Calculo = nullptr;
    QPushButton* Button_Calculo_Ir = nullptr;
    QPushButton* Button_Calculo_Novo = nullptr;
    QLabel* Label_CalculoAtual = nullptr;
    QFrame* Panel_Divisoria = nullptr;
    QLabel* Label_Valor01 = nullptr;
    QLineEdit* Edit_Valor01 = nullptr;
    QPushButton* Button_Calcular = nullptr;
    QPushButton* Button_Explicacao = nullptr;
    QLabel* Label_Resultado = nullptr;
    ResultEditor* SynEdit_Resultado = nullptr;
    QLabel* Label_Publicidade = nullptr;
    AdvertisingPanel* IpHtmlPanel_Publicidade = nullptr;

    QMenu* MM_Arquivo = nullptr;
    QAction* MI_Novo = nullptr;
    QAction* MI_Abrir = nullptr;
    QAction* MI_Salvar = nullptr;
    QAction* MI_SalvarComo = nullptr;
    QMenu* MM_Calculo = nullptr;
    QAction* MI_Explicacao = nullptr;
    QAction* MI_Calculadora = nullptr;
    QAction* MI_Calculo = nullptr;
    QAction* MI_ConverterRTF = nullptr;
    QAction* MI_ConverterHTML = nullptr;
    QMenu* MM_Opcao = nullptr;
    QAction* MI_Idioma = nullptr;
    QAction* MI_Config = nullptr;
    QMenu* MM_ajuda = nullptr;
    QAction* MI_Topicos = nullptr;
    QAction* MI_sobre = nullptr;
    QAction* MM_fechar = nullptr;

    QMenu* PopupMenu_Resultado = nullptr;
    QAction* MenuItem_Selecionar = nullptr;
    QAction* MenuItem_Copiar = nullptr;
    QAction* MenuItem_ConverterRTF = nullptr;
    QAction* MenuItem_ConverterHTML = nullptr;

    QTimer* Timer_Ini_Publ = nullptr;
    QTimer* Timer_Fim_Apresentacao = nullptr;
    QTimer* Timer_Fechar_Form3 = nullptr;
    QTimer* Timer_Fechar_Form4 = nullptr;
    QTimer* Timer_Fechar_Form6 = nullptr;
    QTimer* HTML_Publ_Off_Line_Timer = nullptr;
    QTimer* HTML_Publ_On_Line_Timer = nullptr;

    // The commands beyond the window's own, children of the window.
    PrintCommands* printCommands_ = nullptr;
    PictureCommands* pictureCommands_ = nullptr;
    TeachingCommands* teachingCommands_ = nullptr;
    ExactDigitsCommands* exactDigitsCommands_ = nullptr;
    LayoutCommands* layoutCommands_ = nullptr;
    StandardKeys* standardKeys_ = nullptr;
    RecentDocumentsMenu* recentDocuments_ = nullptr;
};

}  // namespace zelmora::ui

// The main window. It owns the calculation document, the timers and the "open" flags of the
// secondary windows; each handler reads its widgets, forwards the event to the document (or to
// the export and calculator) and shows what comes back. Controls, menus and timers are built in
// Unit01PrincipalControls.cpp; the handlers live in Unit01Principal.cpp.
#pragma once

#include <QMainWindow>

#include <optional>
#include <string>

#include "document/CalculationDocument.h"
#include "ui/ControlAnchors.h"
#include "ui/FileDialogs.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextBrowser;
class QTimer;

namespace zelmora::ui {

class ResultEditor;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int DesignClientWidth = 780;
    static constexpr int DesignClientHeight = 480;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Puts a language into effect: the window's captions and the catalogue. Any code other
    // than "EN", "ES" or "PT" changes nothing.
    void PTraduzir(const std::string& code);
    // Reads LC.INI (language and country must both be valid) and applies its language.
    void PTraduz_LC_INI();

    const document::CalculationDocument& Document() const { return document_; }
    bool LanguageSetupPending() const { return LanguageSetupPending_; }
    const std::string& AdLocaleTag() const { return AdLocaleTag_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction (Unit01PrincipalControls.cpp).
    void useCompactFont();
    void createControls();
    void createEditorPopupMenu();
    void createMainMenu();
    void createTimers();
    void connectHandlers();
    void setTabOrderChain();
    void applyCaptions();
    QAction* addMenuItem(QMenu* menu, const char* name, QKeySequence shortcut);

    // Life cycle and layout.
    void FormShow();
    void FormClose();
    void FormResize();
    void Dimensoes_Iniciais();
    void MM_fecharClick();

    // Calculation commands.
    void Button_CalcularClick();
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
    void MI_SalvarClick();
    void MI_SalvarComoClick();
    void MenuItem_ConverterHTMLClick();
    void MenuItem_ConverterRTFClick();

    // The result editor and the logo.
    void MenuItem_SelecionarClick();
    void MenuItem_CopiarClick();
    void Image_logoClick();

    // Showing the document.
    void readInput();
    void showInput();
    void showCaption();
    void showCalculationList();
    void showWholeDocument();
    void showEdit(const document::ResultEdit& edit);
    void showRange(const document::TextRange& range);
    template <typename Command>
    void runDocumentCommand(Command&& command);
    std::optional<std::string> chooseExportFile(const QAction* item, const char* format, const char* extension);
    void showConvertedOk();

    document::CalculationDocument document_;
    DialogDocumentUi dialogs_{this};
    bool firstShowDone_ = false;
    bool showingState_ = false;

    // Window-level state shared with the secondary windows and the advertising panel.
    bool LanguageSetupPending_ = false;
    std::string AdLocaleTag_;
    bool SplashShowing_ = false;
    bool AboutWindowOpen_ = false;
    bool LanguageDialogOpen_ = false;
    bool SettingsDialogOpen_ = false;
    bool HelpWindowOpen_ = false;

    // Controls, named as the tests and the rest of the program know them.
    QWidget* client_ = nullptr;
    std::optional<ControlAnchors> anchors_;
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
    QTextBrowser* IpHtmlPanel_Publicidade = nullptr;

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
};

}  // namespace zelmora::ui

// Building the main window: its controls at their design bounds with their anchors, the main
// menu, the result editor's pop-up menu, the timers, the Tab order, the handler wiring, and the
// captions with the names screen readers take from them.
#include "ui/Unit01Principal.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include "i18n/Catalogue.h"
#include "ui/common/Accessibility.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowParts.h"
#include "ui/editor/ResultEditor.h"
#include "ui/mainwindow/RecentDocumentsMenu.h"
#include "ui/mainwindow/StandardKeys.h"
#include "ui/print/PrintCommands.h"
#include "ui/picture/PictureCommands.h"
#include "ui/sidepanel/AdvertisingHostAdapter.h"
#include "ui/sidepanel/AdvertisingPanel.h"
#include "ui/teaching/TeachingCommands.h"
#include "ui/mainwindow/ExactDigitsCommands.h"
#include "ui/mainwindow/LayoutCommands.h"

// The window icon is compiled into this library; resources of a static library need a call.
static void initialiseUiResources() { Q_INIT_RESOURCE(ui_resources); }

namespace zelmora::ui {

namespace {

constexpr Qt::Edges leftTop = Qt::LeftEdge | Qt::TopEdge;

}  // namespace

// Each control is made as a child of client_, so Qt deletes it with the window, and most are
// handed to the anchors with their design rectangle. Label_Calculo, Label_Valor01 and
// Label_Resultado are only moved, because applyCaptions sizes them to their text. The other create
// methods, connectHandlers and applyCaptions use the pointers set here, so this has to run before
// them.
void TForm1::createControls() {
    // Has to come before the icon is set: the ":/" path is found only once the resources are
    // registered, and a missing one gives an empty icon without any error.
    initialiseUiResources();
    setWindowIcon(QIcon(QStringLiteral(":/zelmora/zelmora-sqrt.png")));
    client_ = Named(new QWidget(this), "ClientArea");
    // The main window respects the minimum size of its central widget, so the user cannot shrink
    // the client area below the size the rectangles here were drawn for.
    client_->setMinimumSize(DesignClientWidth, DesignClientHeight);
    setCentralWidget(client_);
    // Built here and not earlier because it needs client_. The size is the reference for the
    // rectangles given to Place, so those must be measured on a client area of exactly this size.
    anchors_.emplace(client_, QSize(DesignClientWidth, DesignClientHeight));
    ControlAnchors& place = *anchors_;

    Image_logo = Named(new QLabel(client_), "Image_logo");
    Image_logo->setPixmap(MakerLogoPixmap());
    Image_logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image_logo->setCursor(Qt::PointingHandCursor);
    place.Place(Image_logo, QRect(3, 3, 136, 40));

    Label_Calculo = Named(new QLabel(client_), "Label_Calculo");
    MakeBold(Label_Calculo);
    Label_Calculo->move(144, 8);

    ComboBox_Calculo = Named(new QComboBox(client_), "ComboBox_Calculo");
    ComboBox_Calculo->setEditable(true);
    // Keeps Enter in the editable box from adding the typed text to the list as a new entry.
    ComboBox_Calculo->setInsertPolicy(QComboBox::NoInsert);
    // An editable box has a completer, a read-only one returns null, so setEditable must stay
    // above this line. Inline completion writes the rest of the match into the field itself and
    // opens no list.
    ComboBox_Calculo->completer()->setCompletionMode(QCompleter::InlineCompletion);
    ComboBox_Calculo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    place.Place(ComboBox_Calculo, QRect(232, 8, 64, 21));

    Button_Calculo_Ir = Named(new QPushButton(client_), "Button_Calculo_Ir");
    place.Place(Button_Calculo_Ir, QRect(304, 8, 96, 21));
    Button_Calculo_Novo = Named(new QPushButton(client_), "Button_Calculo_Novo");
    place.Place(Button_Calculo_Novo, QRect(408, 8, 96, 21));

    Label_CalculoAtual = Named(new QLabel(client_), "Label_CalculoAtual");
    MakeBold(Label_CalculoAtual);
    Label_CalculoAtual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Right edge at 545 + 103 = 648, the same as the divider below at 144 + 504. Both hold the
    // right edge, so they stay in line when the window widens; this label moves while the divider
    // stretches.
    place.Place(Label_CalculoAtual, QRect(545, 8, 103, 16), Qt::TopEdge | Qt::RightEdge);

    Panel_Divisoria = Named(new QFrame(client_), "Panel_Divisoria");
    // The frame is a plain bar three pixels high. Its fill comes from the palette's button text
    // colour, so it follows the system colours; without the automatic fill the role would not be
    // painted.
    Panel_Divisoria->setAutoFillBackground(true);
    Panel_Divisoria->setBackgroundRole(QPalette::ButtonText);
    place.Place(Panel_Divisoria, QRect(144, 35, 504, 3), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);

    Label_Valor01 = Named(new QLabel(client_), "Label_Valor01");
    Label_Valor01->move(8, 48);
    Edit_Valor01 = Named(new QLineEdit(QStringLiteral("0,00"), client_), "Edit_Valor01");
    place.Place(Edit_Valor01, QRect(78, 48, 120, 23));

    Button_Calcular = Named(new QPushButton(client_), "Button_Calcular");
    MakeBold(Button_Calcular);
    place.Place(Button_Calcular, QRect(208, 48, 112, 23));
    Button_Explicacao = Named(new QPushButton(client_), "Button_Explicacao");
    MakeBold(Button_Explicacao);
    place.Place(Button_Explicacao, QRect(328, 48, 112, 23));

    Label_Resultado = Named(new QLabel(client_), "Label_Resultado");
    MakeBold(Label_Resultado);
    Label_Resultado->move(8, 80);

    SynEdit_Resultado = Named(new ResultEditor(client_), "SynEdit_Resultado");
    // Held by all four edges, so the editor takes up the room when the window grows. At design
    // size it ends at 3 + 650 = 653, three pixels before the column that starts at 656.
    place.Place(SynEdit_Resultado, QRect(3, 96, 650, 261), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    Label_Publicidade = Named(new QLabel(client_), "Label_Publicidade");
    Label_Publicidade->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place.Place(Label_Publicidade, QRect(656, 3, 120, 14), Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    // Placed by FormResize from the label above it.
    IpHtmlPanel_Publicidade = Named(new AdvertisingPanel(client_), "IpHtmlPanel_Publicidade");
    // A starting position only: 17 is the label's top of 3 plus its height of 14. The panel is not
    // given to the anchors, which would otherwise compete with FormResize over its bounds.
    IpHtmlPanel_Publicidade->setGeometry(656, 17, 120, 460);
}

// Menus and items are made without text, and applyCaptions fills it in, so a change of language
// never has to rebuild the menu. The shortcuts are fixed here and stay the same in every language.
void TForm1::createMainMenu() {
    QMenuBar* bar = Named(menuBar(), "MainMenuPrincipal");
    MM_Arquivo = Named(bar->addMenu(QString()), "MM_Arquivo");
    MI_Novo = AddMenuItem(this, MM_Arquivo, "MI_Novo", QKeySequence(Qt::CTRL | Qt::Key_N));
    // Ctrl+A is given to this item; the select item of the pop-up menu shows Ctrl+T.
    MI_Abrir = AddMenuItem(this, MM_Arquivo, "MI_Abrir", QKeySequence(Qt::CTRL | Qt::Key_A));
    MI_Salvar = AddMenuItem(this, MM_Arquivo, "MI_Salvar", QKeySequence(Qt::CTRL | Qt::Key_S));
    MI_SalvarComo = AddMenuItem(this, MM_Arquivo, "MI_SalvarComo", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));

    MM_Calculo = Named(bar->addMenu(QString()), "MM_Calculo");
    MI_Explicacao = AddMenuItem(this, MM_Calculo, "MI_Explicacao", QKeySequence(Qt::Key_F3));
    MI_Calculadora = AddMenuItem(this, MM_Calculo, "MI_Calculadora", QKeySequence(Qt::Key_F4));
    MI_Calculo = AddMenuItem(this, MM_Calculo, "MI_Calculo", QKeySequence(Qt::Key_F5));
    MI_ConverterRTF = AddMenuItem(this, MM_Calculo, "MI_ConverterRTF", QKeySequence(Qt::Key_F6));
    MI_ConverterHTML = AddMenuItem(this, MM_Calculo, "MI_ConverterHTML", QKeySequence(Qt::Key_F7));

    MM_Opcao = Named(bar->addMenu(QString()), "MM_Opcao");
    MI_Idioma = AddMenuItem(this, MM_Opcao, "MI_Idioma", QKeySequence());
    MI_Config = AddMenuItem(this, MM_Opcao, "MI_Config", QKeySequence());

    MM_ajuda = Named(bar->addMenu(QString()), "MM_ajuda");
    MI_Topicos = AddMenuItem(this, MM_ajuda, "MI_Topicos", QKeySequence(Qt::Key_F1));
    MI_sobre = AddMenuItem(this, MM_ajuda, "MI_sobre", QKeySequence(Qt::CTRL | Qt::Key_F1));

    // An action placed straight on the menu bar, with no menu below it: choosing it triggers
    // MM_fecharClick at once. For the same reason applyCaptions gives it its caption with setText,
    // not setTitle.
    MM_fechar = Named(new QAction(this), "MM_fechar");
    bar->addAction(MM_fechar);
}

// Needs SynEdit_Resultado, so it runs after createControls. The two export items end in the same
// handlers as their twins in the main menu.
void TForm1::createEditorPopupMenu() {
    PopupMenu_Resultado = Named(new QMenu(this), "PopupMenu_Resultado");
    // These shortcuts only label the items: the editor's own keys select and copy, and F6 and
    // F7 belong to the main menu items that run the same exports.
    MenuItem_Selecionar =
        AddMenuItem(this, PopupMenu_Resultado, "MenuItem_Selecionar", QKeySequence(Qt::CTRL | Qt::Key_T));
    MenuItem_Copiar = AddMenuItem(this, PopupMenu_Resultado, "MenuItem_Copiar", QKeySequence(Qt::CTRL | Qt::Key_C));
    MenuItem_ConverterRTF = AddMenuItem(this, PopupMenu_Resultado, "MenuItem_ConverterRTF", QKeySequence(Qt::Key_F6));
    MenuItem_ConverterHTML = AddMenuItem(this, PopupMenu_Resultado, "MenuItem_ConverterHTML", QKeySequence(Qt::Key_F7));
    // With the default window context F6 and F7 would each belong to two actions, and Qt treats
    // such a shortcut as ambiguous and triggers neither. The loop reaches only the items already
    // in the menu, so it has to follow the last AddMenuItem above.
    for (QAction* item : PopupMenu_Resultado->actions()) item->setShortcutContext(Qt::WidgetShortcut);
    SynEdit_Resultado->SetPopupMenu(PopupMenu_Resultado);
}

void TForm1::createTimers() {
    // Sets up name, interval in milliseconds and mode, but starts nothing; a timer made here stays
    // idle until other code starts it. The window owns the timers.
    const auto timer = [this](const char* name, int interval, bool singleShot = false) {
        QTimer* created = Named(new QTimer(this), name);
        created->setInterval(interval);
        created->setSingleShot(singleShot);
        return created;
    };
    // Fires once, 100 ms after it is started. The other timers repeat at their interval until they
    // are stopped.
    Timer_Ini_Publ = timer("Timer_Ini_Publ", 100, true);
    Timer_Fim_Apresentacao = timer("Timer_Fim_Apresentacao", 900);
    Timer_Fechar_Form3 = timer("Timer_Fechar_Form3", 1000);
    Timer_Fechar_Form4 = timer("Timer_Fechar_Form4", 1000);
    Timer_Fechar_Form6 = timer("Timer_Fechar_Form6", 1000);
    HTML_Publ_Off_Line_Timer = timer("HTML_Publ_Off_Line_Timer", 10000);
    HTML_Publ_On_Line_Timer = timer("HTML_Publ_On_Line_Timer", 15000);
}

// After the timers and the panel, which the advertising core drives.
void TForm1::createAdvertising() {
    // QTimer and widgets cannot be copied, so the parts refer to the window's own objects, which
    // must exist now and stay alive as long as the adapter uses them. The lambdas capture the
    // window and read splash_ and LanguageSetupPending_ when they are called, so they see the
    // state of that moment and not of this one.
    adHost_ = std::make_unique<AdvertisingHostAdapter>(
        AdvertisingWindowParts{*HTML_Publ_Off_Line_Timer, *HTML_Publ_On_Line_Timer, *Timer_Fim_Apresentacao,
                               [this](int amount) { splash_.Advance(amount); }, [this] { splash_.Close(); },
                               [this] { return LanguageSetupPending_; }, [this] { MI_IdiomaClick(); },
                               *IpHtmlPanel_Publicidade},
        adHttpInUse_);
}

void TForm1::setTabOrderChain() {
    // The calculation list is reached by mouse only.
    ComboBox_Calculo->setFocusPolicy(Qt::ClickFocus);
    // The line edit inside an editable box is a child widget with a focus policy of its own, so it
    // is set along with the box. A click still puts the cursor in it.
    ComboBox_Calculo->lineEdit()->setFocusPolicy(Qt::ClickFocus);
    Image_logo->setFocusPolicy(Qt::NoFocus);
    // Each call puts its second widget right after its first, so the pairs must run from front to
    // back, each starting with the widget that ended the one before. Out of order, a later call
    // would pull a widget away from its place in the chain.
    QWidget::setTabOrder(Edit_Valor01, Button_Calcular);
    QWidget::setTabOrder(Button_Calcular, Button_Explicacao);
    QWidget::setTabOrder(Button_Explicacao, Button_Calculo_Ir);
    QWidget::setTabOrder(Button_Calculo_Ir, Button_Calculo_Novo);
    QWidget::setTabOrder(Button_Calculo_Novo, SynEdit_Resultado);
    QWidget::setTabOrder(SynEdit_Resultado, IpHtmlPanel_Publicidade);
}

// Runs once, after every control, menu and timer exists: connecting a null sender only logs a
// warning and leaves the item dead, and a second run would make each handler fire twice per
// signal. Several sources share one handler, so a change in it reaches all of them; a calculation,
// for example, starts from the button, from F5 and from Enter in the value field.
void TForm1::connectHandlers() {
    connect(Button_Calcular, &QPushButton::clicked, this, &TForm1::Button_CalcularClick);
    connect(MI_Calculo, &QAction::triggered, this, &TForm1::Button_CalcularClick);
    connect(Edit_Valor01, &QLineEdit::returnPressed, this, &TForm1::Button_CalcularClick);
    connect(Button_Calculo_Ir, &QPushButton::clicked, this, &TForm1::Button_Calculo_IrClick);
    connect(Button_Calculo_Novo, &QPushButton::clicked, this, &TForm1::Button_Calculo_NovoClick);
    // This signal also comes when code changes the text of the box, not only when the user types.
    // The activated signal below comes only from a choice by the user, even if the same entry is
    // chosen again.
    connect(ComboBox_Calculo, &QComboBox::editTextChanged, this, &TForm1::ComboBox_CalculoChange);
    connect(ComboBox_Calculo, &QComboBox::activated, this, &TForm1::ComboBox_CalculoSelect);
    connect(Button_Explicacao, &QPushButton::clicked, this, &TForm1::Button_ExplicacaoClick);
    connect(MI_Explicacao, &QAction::triggered, this, &TForm1::Button_ExplicacaoClick);
    connect(MI_Calculadora, &QAction::triggered, this, &TForm1::MI_CalculadoraClick);
    connect(MI_Novo, &QAction::triggered, this, &TForm1::MI_NovoClick);
    connect(MI_Abrir, &QAction::triggered, this, &TForm1::MI_AbrirClick);
    connect(MI_Salvar, &QAction::triggered, this, &TForm1::MI_SalvarClick);
    connect(MI_SalvarComo, &QAction::triggered, this, &TForm1::MI_SalvarComoClick);
    connect(MI_ConverterRTF, &QAction::triggered, this, &TForm1::MenuItem_ConverterRTFClick);
    connect(MI_ConverterHTML, &QAction::triggered, this, &TForm1::MenuItem_ConverterHTMLClick);
    connect(MenuItem_ConverterRTF, &QAction::triggered, this, &TForm1::MenuItem_ConverterRTFClick);
    connect(MenuItem_ConverterHTML, &QAction::triggered, this, &TForm1::MenuItem_ConverterHTMLClick);
    connect(MenuItem_Selecionar, &QAction::triggered, this, &TForm1::MenuItem_SelecionarClick);
    connect(MenuItem_Copiar, &QAction::triggered, this, &TForm1::MenuItem_CopiarClick);
    connect(MM_fechar, &QAction::triggered, this, &TForm1::MM_fecharClick);
    connect(MI_sobre, &QAction::triggered, this, &TForm1::MI_sobreClick);
    connect(MI_Idioma, &QAction::triggered, this, &TForm1::MI_IdiomaClick);
    connect(MI_Config, &QAction::triggered, this, &TForm1::MI_ConfigClick);
    connect(MI_Topicos, &QAction::triggered, this, &TForm1::MI_TopicosClick);
    connect(Timer_Fechar_Form3, &QTimer::timeout, this, &TForm1::Timer_Fechar_Form3Timer);
    connect(Timer_Fechar_Form4, &QTimer::timeout, this, &TForm1::Timer_Fechar_Form4Timer);
    connect(Timer_Fechar_Form6, &QTimer::timeout, this, &TForm1::Timer_Fechar_Form6Timer);
    connect(Timer_Fim_Apresentacao, &QTimer::timeout, this, &TForm1::Timer_Fim_ApresentacaoTimer);
    connect(Timer_Ini_Publ, &QTimer::timeout, this, &TForm1::Timer_Ini_PublTimer);
    connect(HTML_Publ_Off_Line_Timer, &QTimer::timeout, this, &TForm1::HTML_Publ_Off_Line_TimerTimer);
    connect(HTML_Publ_On_Line_Timer, &QTimer::timeout, this, &TForm1::HTML_Publ_On_Line_TimerTimer);
    // From here on the events of these three widgets pass through this window's eventFilter before
    // the widgets get them. A QLabel such as the logo has no clicked signal to connect to.
    Edit_Valor01->installEventFilter(this);
    Image_logo->installEventFilter(this);
    client_->installEventFilter(this);
}

// Can be run again whenever the language changes, since it only replaces texts. The command
// objects, the recent documents menu and standardKeys_ are used without a check, so they must have
// been created before the first call.
void TForm1::applyCaptions() {
    const i18n::Captions& captions = i18n::CaptionsInForce();
    // The catalogue holds its texts in code page 1252, one byte per character. Read as UTF-8, an
    // accented letter such as the single byte E7 for ç would be invalid and come out damaged.
    const auto caption = [](const std::string& text) { return QtFromCp1252(text); };
    MM_Arquivo->setTitle(caption(captions.MM_Arquivo));
    MI_Novo->setText(caption(captions.MI_Novo));
    MI_Abrir->setText(caption(captions.MI_Abrir));
    MI_Salvar->setText(caption(captions.MI_Salvar));
    MI_SalvarComo->setText(caption(captions.MI_SalvarComo));
    MM_Calculo->setTitle(caption(captions.MM_Calculo));
    MI_Explicacao->setText(caption(captions.MI_Explicacao));
    MI_Calculadora->setText(caption(captions.MI_Calculadora));
    MI_Calculo->setText(caption(captions.MI_Calculo));
    MI_ConverterRTF->setText(caption(captions.MI_ConverterRTF));
    MI_ConverterHTML->setText(caption(captions.MI_ConverterHTML));
    MM_Opcao->setTitle(caption(captions.MM_Opcao));
    MI_Idioma->setText(caption(captions.MI_Idioma));
    MI_Config->setText(caption(captions.MI_Config));
    MM_ajuda->setTitle(caption(captions.MM_ajuda));
    MI_Topicos->setText(caption(captions.MI_Topicos));
    MI_sobre->setText(caption(captions.MI_sobre));
    MM_fechar->setText(caption(captions.MM_fechar));
    MenuItem_Selecionar->setText(caption(captions.MenuItem_Selecionar));
    MenuItem_Copiar->setText(caption(captions.MenuItem_Copiar));
    MenuItem_ConverterRTF->setText(caption(captions.MenuItem_ConverterRTF));
    MenuItem_ConverterHTML->setText(caption(captions.MenuItem_ConverterHTML));
    printCommands_->ApplyCaptions();
    pictureCommands_->ApplyCaptions();
    Label_Calculo->setText(caption(captions.Label_Calculo));
    Button_Calculo_Ir->setText(caption(captions.Button_Calculo_Ir));
    Button_Calculo_Novo->setText(caption(captions.Button_Calculo_Novo));
    Label_Publicidade->setText(caption(captions.Label_Publicidade));
    Label_Valor01->setText(caption(captions.Label_Valor01));
    Button_Calcular->setText(caption(captions.Button_Calcular));
    Button_Explicacao->setText(caption(captions.Button_Explicacao));
    Label_Resultado->setText(caption(captions.Label_Resultado));
    // These three have no fixed rectangle. Without this they would keep the size of the previous
    // text, and a longer caption in the new language would be cut off.
    for (QLabel* autoSized : {Label_Calculo, Label_Valor01, Label_Resultado}) autoSized->adjustSize();
    teachingCommands_->ApplyCaptions();
    exactDigitsCommands_->ApplyCaptions();
    layoutCommands_->ApplyCaptions();
    recentDocuments_->ApplyCaptions();
    standardKeys_->ApplyCaptions();
    // Naming and fitting come last because both work from the texts set above; earlier they would
    // use those of the previous language.
    nameForScreenReaders();
    fitCalculationRow();
}

// The names follow the captions, so they are given again after every change of language.
void TForm1::nameForScreenReaders() {
    // A list, field, editor or panel has no caption of its own, so each takes the name of the
    // label paired with it. The labels must already hold their text.
    NameFieldsByLabels({{Label_Calculo, ComboBox_Calculo},
                        {Label_Valor01, Edit_Valor01},
                        {Label_Resultado, SynEdit_Resultado},
                        {Label_Publicidade, IpHtmlPanel_Publicidade}});
    NameFromCaptions(this);
}

// The row's design bounds are taken once the first captions are in.
void TForm1::fitCalculationRow() {
    // Made on the first call and then kept. Making it again after a change of language would take
    // bounds that Apply had already altered for the design ones. The divider's top, 35 by design,
    // is passed as a plain number read at that moment.
    if (!rowFit_) {
        rowFit_.emplace(*anchors_, CalculationRow{ComboBox_Calculo, Button_Calculo_Ir, Button_Calculo_Novo,
                                                  Label_CalculoAtual, Panel_Divisoria->y()});
    }
    // Runs on every call, since the new captions may need other widths than the last ones.
    rowFit_->Apply();
}

}  // namespace zelmora::ui

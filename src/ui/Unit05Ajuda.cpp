/*
 * Connects the help window's controls to browser_, which holds the topics, the texts and the
 * search state. An event handler reads the controls, converts their text to cp1252, calls one
 * browser_ operation inside RunGuarded and passes the result to the show methods. showState
 * redraws everything after a start, a translation or a removed search, while choosing a topic or
 * following a link changes only the page. The rows of the topic list must keep the order of
 * browser_.Topics(), because a row number is all that SelectTopic receives. programChange_ keeps
 * refills of that list from being taken for a user's choice.
 */
#include "ui/Unit05Ajuda.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>

#include "helpview/HelpSearch.h"
#include "ui/common/Accessibility.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/QtText.h"
#include "ui/SupImagemIpHtml.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {

namespace {

constexpr Qt::Edges leftTop = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges leftTopRight = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;

// The content panel is as wide as the search edit plus this, so both follow the window's width.
constexpr int panelWidthBeyondSearchEdit = 192;

// Strict parsing turns a malformed address into an invalid URL instead of repairing it into a
// different one.
void openOnDesktop(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QtFromCp1252(address), QUrl::StrictMode));
}

QLabel* fixedLabel(QWidget* window, const char* name) {
    QLabel* label = Named(new QLabel(window), name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QPushButton* errorButton(QWidget* window, const char* name) {
    QPushButton* button = Named(new QPushButton(window), name);
    MakeBold(button);
    SetPixelHeight(button, 12);
    button->hide();
    return button;
}

}  // namespace

TForm5::TForm5(QWidget* mainWindow)
    : SecondaryWindow(mainWindow, Qt::Window), anchors_(this, QSize(DesignWidth, DesignHeight)), desktopOpener_(openOnDesktop) {
    SetObjectName(this, "Form5");
    // The window is still hidden, and Qt holds back its resize event until it is shown. That
    // matters because resizeEvent reaches FormResize, which uses controls that createControls has
    // not made yet. The minimum size below means the window can only grow from its design size.
    resize(DesignWidth, DesignHeight);
    setMinimumSize(DesignWidth, DesignHeight);
    UseCompactFont(this);
    createControls();
    setTabOrderChain();
    connectHandlers();
    FormCreate();
    ListBox_Topico->setFocus();
}

void TForm5::createControls() {
    Image_logo = Named(new QLabel(this), "Image_logo");
    Image_logo->setPixmap(MakerLogoPixmap());
    Image_logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image_logo->setAutoFillBackground(true);
    anchors_.Place(Image_logo, QRect(3, 3, 136, 40));

    createSearchControls();

    Label_Topico = fixedLabel(this, "Label_Topico");
    MakeBold(Label_Topico);
    anchors_.Place(Label_Topico, QRect(8, 53, 131, 14));
    Label_Conteudo = fixedLabel(this, "Label_Conteudo");
    MakeBold(Label_Conteudo);
    anchors_.Place(Label_Conteudo, QRect(146, 53, 232, 14));

    ListBox_Topico = Named(new QListWidget(this), "ListBox_Topico");
    ListBox_Topico->setSelectionMode(QAbstractItemView::SingleSelection);
    // Titles wider than the list keep both ends; the whole title is in the item's tooltip.
    ListBox_Topico->setTextElideMode(Qt::ElideMiddle);
    anchors_.Place(ListBox_Topico, QRect(5, 70, 134, 340), Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge);

    IpHtmlPanel_Conteudo = Named(new TSupImagemIpHtml(this), "IpHtmlPanel_Conteudo");
    // Pages are read in the desktop's own typeface, not in the window's compact one.
    IpHtmlPanel_Conteudo->setFont(QApplication::font());
    IpHtmlPanel_Conteudo->setFrameStyle(QFrame::Box | QFrame::Plain);
    IpHtmlPanel_Conteudo->setLineWidth(1);
    // The panel is not handed to anchors_; FormResize derives its size from the search edit and
    // the topic list on each resize.
    IpHtmlPanel_Conteudo->setGeometry(144, 70, 472, 340);

    ListBox_Endereco = Named(new QListWidget(this), "ListBox_Endereco");
    ListBox_Endereco->hide();

    // Both error buttons are created after the topic list and the page panel, so Qt stacks them in
    // front. At heights 138 and 240 they lie across both, which span 70 to 410, and they stay
    // hidden until showTopicFileState finds the topic file unusable.
    Button_Erro_Topics = errorButton(this, "Button_Erro_Topics");
    anchors_.Place(Button_Erro_Topics, QRect(5, 138, 611, 30), leftTopRight);
    Button_Erro_Topics2 = errorButton(this, "Button_Erro_Topics2");
    anchors_.Place(Button_Erro_Topics2, QRect(5, 240, 611, 30), leftTopRight);
}

void TForm5::createSearchControls() {
    Label_Pesquisar = fixedLabel(this, "Label_Pesquisar");
    anchors_.Place(Label_Pesquisar, QRect(146, 7, 102, 16));
    Edit_Pesquisar = Named(new QLineEdit(this), "Edit_Pesquisar");
    anchors_.Place(Edit_Pesquisar, QRect(248, 3, 272, 19), leftTopRight);
    Button_Pesquisar = Named(new QPushButton(this), "Button_Pesquisar");
    MakeBold(Button_Pesquisar);
    anchors_.Place(Button_Pesquisar, QRect(520, 3, 96, 20), Qt::TopEdge | Qt::RightEdge);

    Label_Tipo = fixedLabel(this, "Label_Tipo");
    anchors_.Place(Label_Tipo, QRect(146, 30, 102, 16));
    ComboBox_Tipo = Named(new QComboBox(this), "ComboBox_Tipo");
    ComboBox_Tipo->setEditable(true);
    ComboBox_Tipo->setInsertPolicy(QComboBox::NoInsert);
    ComboBox_Tipo->completer()->setCompletionMode(QCompleter::InlineCompletion);
    anchors_.Place(ComboBox_Tipo, QRect(248, 27, 135, 21), leftTop);
    Button_Remover = Named(new QPushButton(this), "Button_Remover");
    MakeBold(Button_Remover);
    Button_Remover->hide();
    anchors_.Place(Button_Remover, QRect(384, 27, 135, 22), leftTop);
}

void TForm5::setTabOrderChain() {
    setTabOrder(ListBox_Topico, Edit_Pesquisar);
    setTabOrder(Edit_Pesquisar, Button_Pesquisar);
    setTabOrder(Button_Pesquisar, ComboBox_Tipo);
    setTabOrder(ComboBox_Tipo, Button_Remover);
}

void TForm5::connectHandlers() {
    // Clearing the list during a refill can also change the selection. The flag is tested at the
    // moment of the signal, which works because the signal is delivered directly, while showTopics
    // still has it set.
    connect(ListBox_Topico, &QListWidget::itemSelectionChanged, this, [this] {
        if (!programChange_) ListBox_TopicoSelectionChange();
    });
    connect(IpHtmlPanel_Conteudo, &QTextBrowser::anchorClicked, this, &TForm5::IpHtmlPanel_ConteudoHotClick);
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm5::Button_PesquisarClick);
    connect(Button_Remover, &QPushButton::clicked, this, &TForm5::Button_RemoverClick);
}

void TForm5::FormCreate() {
    // browser_.FormCreate() is evaluated as the argument, so it has finished before showState
    // reads the topics and texts from browser_.
    RunGuarded(this, [this] { showState(browser_.FormCreate(), true); });
}

// A code other than "EN", "ES" or "PT" leaves the texts and the search-kind box as they are.
void TForm5::PTraduzir(const std::string& code) {
    // Decides only whether the texts are redrawn; topics, error state and page are shown again for
    // an unknown code too.
    const bool knownLanguage = helpview::HelpTextsFor(code).has_value();
    RunGuarded(this, [&] { showState(browser_.PTraduzir(code), knownLanguage); });
}

// The row serves directly as the topic's index in browser_, since showTopics adds one row per
// topic in order. An empty selection returns early and leaves the current page in place.
void TForm5::ListBox_TopicoSelectionChange() {
    const QList<QListWidgetItem*> selected = ListBox_Topico->selectedItems();
    if (selected.isEmpty()) return;
    const int row = ListBox_Topico->row(selected.front());
    RunGuarded(this, [&] { showPage(browser_.SelectTopic(static_cast<std::size_t>(row))); });
}

// The panel first turns the clicked URL back into the link's target, and browser_ decides what it
// means. The outcome may carry an address for the desktop, a page for the panel, or neither. An
// opener can be set to an empty function, and calling that would throw, hence the second test.
void TForm5::IpHtmlPanel_ConteudoHotClick(const QUrl& link) {
    const std::string target = Cp1252FromQt(IpHtmlPanel_Conteudo->LinkTarget(link));
    RunGuarded(this, [&] {
        const helpview::LinkOutcome outcome = browser_.ClickLink(target);
        if (outcome.DesktopAddress && desktopOpener_) desktopOpener_(*outcome.DesktopAddress);
        showPage(outcome.Page);
    });
}

// The search edit stays disabled while a title filter runs and its message is shown.
void TForm5::Button_PesquisarClick() {
    const std::string searchText = Cp1252FromQt(Edit_Pesquisar->text());
    const std::string kindText = Cp1252FromQt(ComboBox_Tipo->currentText());
    // The kind is taken from the text in the box, not from its index, because the box is editable.
    // An empty search text never counts as a title filter.
    const bool filtersTitles =
        !searchText.empty() && helpview::SearchKindOf(kindText) == helpview::SearchKind::AllTopics;
    if (filtersTitles) Edit_Pesquisar->setEnabled(false);
    RunGuarded(this, [&] {
        const helpview::SearchOutcome outcome = browser_.Pesquisar(searchText, kindText);
        Button_Remover->setVisible(browser_.RemoveButtonVisible());
        // The list and the page are refreshed before the message, so the user reads it with the
        // result already in the window.
        if (outcome.TopicsChanged) showTopics();
        showPage(outcome.Page);
        if (!outcome.Message.empty()) ShowMessage(this, outcome.Message);
    });
    // Runs after both kinds of search; enabling an edit that was not disabled changes nothing.
    Edit_Pesquisar->setEnabled(true);
}

// Redrawing with the texts also puts the search kind back to its first item, all topics. The words
// in the search edit are left as typed.
void TForm5::Button_RemoverClick() {
    RunGuarded(this, [this] { showState(browser_.RemoverPesquisa(), true); });
}

// A minimised window has to be restored first, since raising and activating do not undo that
// state.
void TForm5::ReceiveFocus() {
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void TForm5::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The order matters: FormResize reads the width of the search edit and the height of the topic
    // list, which Apply has just brought up to date.
    anchors_.Apply();
    FormResize();
}

void TForm5::FormResize() {
    IpHtmlPanel_Conteudo->resize(Edit_Pesquisar->width() + panelWidthBeyondSearchEdit, ListBox_Topico->height());
}

// Redraws the window from browser_, so the operation that changed browser_ must have run before.
// Without withTexts, the captions and the chosen search kind are kept.
void TForm5::showState(const std::optional<helpview::HelpPage>& page, bool withTexts) {
    if (withTexts) showTexts();
    showTopics();
    showTopicFileState();
    Button_Remover->setVisible(browser_.RemoveButtonVisible());
    showPage(page);
}

void TForm5::showTexts() {
    const helpview::HelpTexts& texts = browser_.Texts();
    Label_Topico->setText(QtFromCp1252(texts.Label_Topico));
    Label_Conteudo->setText(QtFromCp1252(texts.Label_Conteudo));
    Label_Pesquisar->setText(QtFromCp1252(texts.Label_Pesquisar));
    Button_Pesquisar->setText(QtFromCp1252(texts.Button_Pesquisar));
    Button_Remover->setText(QtFromCp1252(texts.Button_Remover));
    Label_Tipo->setText(QtFromCp1252(texts.Label_Tipo));
    // Refilled rather than renamed, so a kind the user had picked or typed is replaced by the
    // first item.
    ComboBox_Tipo->clear();
    ComboBox_Tipo->addItem(QtFromCp1252(texts.SearchKindAllTopics));
    ComboBox_Tipo->addItem(QtFromCp1252(texts.SearchKindInThisTopic));
    ComboBox_Tipo->setCurrentIndex(0);
    Button_Erro_Topics->setText(QtFromCp1252(texts.Button_Erro_Topics));
    Button_Erro_Topics2->setText(QtFromCp1252(texts.Button_Erro_Topics2));
    NameFieldsByLabels({{Label_Pesquisar, Edit_Pesquisar},
                        {Label_Tipo, ComboBox_Tipo},
                        {Label_Topico, ListBox_Topico},
                        {Label_Conteudo, IpHtmlPanel_Conteudo}});
    NameFromCaptions(this);
}

// Item i of the titles and item i of the hidden paths belong to the same topic.
void TForm5::showTopics() {
    // The refilled list has no selected row, even when a page is then shown, so clicking any topic
    // counts as a change and loads its page.
    programChange_ = true;
    ListBox_Topico->clear();
    ListBox_Endereco->clear();
    for (const helpview::HelpTopic& topic : browser_.Topics()) {
        ListBox_Topico->addItem(QtFromCp1252(topic.Title));
        ListBox_Topico->item(ListBox_Topico->count() - 1)->setToolTip(QtFromCp1252(topic.Title));
        ListBox_Endereco->addItem(QtFromCp1252(topic.PagePath));
    }
    programChange_ = false;
}

// An unusable topic file shows both error buttons and disables the list. The search button follows
// its own condition in browser_, not this flag.
void TForm5::showTopicFileState() {
    const bool usable = browser_.TopicFileUsable();
    Button_Erro_Topics->setVisible(!usable);
    Button_Erro_Topics2->setVisible(!usable);
    ListBox_Topico->setEnabled(usable);
    Button_Pesquisar->setEnabled(browser_.SearchButtonEnabled());
}

// No page means that the operation had nothing new to show, so the current page stays.
void TForm5::showPage(const std::optional<helpview::HelpPage>& page) {
    if (page) IpHtmlPanel_Conteudo->ShowPage(page->Bytes);
}

}  // namespace zelmora::ui

// The main window's handlers: start-up and shut-down, layout rules, its own commands, the
// secondary windows it opens and closes, and the splash and advertising timers.
#include "ui/Unit01Principal.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSessionManager>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include "ads/AdAddresses.h"
#include "ads/SplashEnd.h"
#include "base/BuildSettings.h"
#include "document/Export.h"
#include "document/ExportClash.h"
#include "document/ExportHtml.h"
#include "document/ExportRtf.h"
#include "document/UnsavedWork.h"
#include "engine/ConfigLines.h"
#include "i18n/Catalogue.h"
#include "i18n/FileClashTexts.h"
#include "i18n/LanguageSetting.h"
#include "i18n/ProductTexts.h"
#include "ui/calculator/CalculatorDialog.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/FileClashBox.h"
#include "ui/common/QtText.h"
#include "ui/common/QtTranslations.h"
#include "ui/editor/ResultEditor.h"
#include "ui/mainwindow/DocumentDrop.h"
#include "ui/mainwindow/RadicandRoundingTip.h"
#include "ui/mainwindow/RecentDocumentsMenu.h"
#include "ui/mainwindow/SecondaryWindowOpening.h"
#include "ui/mainwindow/StandardKeys.h"
#include "ui/print/PrintCommands.h"
#include "ui/picture/PictureCommands.h"
#include "ui/sidepanel/AdvertisingHostAdapter.h"
#include "ui/sidepanel/AdvertisingPanel.h"
#include "ui/teaching/TeachingCommands.h"
#include "ui/mainwindow/ExactDigitsCommands.h"
#include "ui/mainwindow/LayoutCommands.h"
#include "ui/Unit03Sobre.h"
#include "ui/Unit04Idioma.h"
#include "ui/Unit05Ajuda.h"
#include "ui/Unit6Config.h"

namespace zelmora::ui {

namespace {

constexpr int initialResultLabelHeight = 16;
constexpr int initialEditorHeight = 381;
constexpr int initialAdvertisingLabelHeight = 16;
// Added to the advertising label's height to give the panel's: 16 + 444 = 460 at the start.
constexpr int advertisingPanelExtraHeight = 444;
constexpr QPoint windowPosition(7, 7);
constexpr int compactFontPixels = 11;

std::string makerWebAddress() { return i18n::MakerWebAddress(base::BuildMakerSite); }

// The close handler runs from the window's close event, so the window is deleted only later.
void closeAndDestroy(QWidget* secondaryWindow) {
    secondaryWindow->close();
    secondaryWindow->deleteLater();
}

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm1(nullptr, parent) {}

TForm1::TForm1(ads::HttpClient& adHttp, QWidget* parent) : TForm1(&adHttp, parent) {}

TForm1::TForm1(ads::HttpClient* adHttp, QWidget* parent)
    : QMainWindow(parent),
      splash_([this] { adHost_->Ads().NoteSplashShown(); }),
      adHttpInUse_(adHttp != nullptr ? *adHttp : adHttp_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QtFromCp1252(document::DocumentDialogTitle));
    useCompactFont();
    createControls();
    createMainMenu();
    printCommands_ = new PrintCommands(this, MM_Arquivo, MM_Calculo, document_, *this);
    teachingCommands_ =
        new TeachingCommands(this, MM_Calculo, MM_Opcao, Edit_Valor01, SynEdit_Resultado, document_);
    exactDigitsCommands_ = new ExactDigitsCommands(this, MM_Calculo, document_);
    layoutCommands_ = new LayoutCommands(this, MM_Calculo, document_);
    const auto redraw = [this] { redrawCurrentCalculation(); };
    teachingCommands_->SetRedraw(redraw);
    exactDigitsCommands_->SetRedraw(redraw);
    layoutCommands_->SetRedraw(redraw);
    createEditorPopupMenu();
    // A calculation as a picture: after the print items and the popup menu it joins.
    pictureCommands_ = new PictureCommands(this, MM_Arquivo, MM_Calculo, PopupMenu_Resultado, document_);
    createTimers();
    createAdvertising();
    setTabOrderChain();
    connectHandlers();
    standardKeys_ = new StandardKeys(this, {MI_Abrir, MI_SalvarComo, MM_fechar});
    recentDocuments_ =
        new RecentDocumentsMenu(this, MM_Arquivo, [this](const std::string& path) { openDocumentAt(path); });
    acceptDocumentDrops();
    applyCaptions();
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TForm1::SessionCommitData);
    move(windowPosition);
    resize(sizeHint().expandedTo(minimumSizeHint()));
}

// The splash and the advertising core go before the timers and the panel they use.
TForm1::~TForm1() {
    // The splash goes first because its callback reaches into adHost_. The timers and the panel
    // are children of the window, deleted only by the base class destructor after this body.
    splash_.Destroy();
    adHost_.reset();
}

// The control bounds leave room for captions in a small dialog font; a desktop's larger default
// would cut "Nº. calculation:" and "Brief explanation" off.
void TForm1::useCompactFont() {
    QFont compact = font();
    // A size in pixels does not follow the point size of the desktop's default font.
    compact.setPixelSize(compactFontPixels);
    compact.setStretch(QFont::SemiCondensed);
    setFont(compact);
}

// --- Start, layout and end ---

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (firstShowDone_) return;
    // Qt sends a show event each time the window is shown again. The flag is set before FormShow,
    // so that start-up is not repeated even if a step of it fails or shows the window once more.
    firstShowDone_ = true;
    FormShow();
}

void TForm1::FormShow() {
    // Qt does not support exceptions that escape from an event handler, so this and the other
    // handlers do their work inside RunGuarded. What stands after the guard runs even when a step
    // inside it failed.
    RunGuarded(this, [this] {
        Dimensoes_Iniciais();
        // The language comes before the splash and the advertising timer: it also sets
        // AdLocaleTag_, which the timer's handler passes on.
        PTraduz_LC_INI();
        splash_.AwaitFirstPaint(this);
        AboutWindowOpen_ = LanguageDialogOpen_ = SettingsDialogOpen_ = HelpWindowOpen_ = false;
        Timer_Ini_Publ->start();
        engine::LoadConfigLines();
        document_.Initialise();
    });
    showWholeDocument();
    SynEdit_Resultado->setFocus();
}

// Sets the starting heights and keeps the widths. The panel gets 16 + 444 = 460 pixels, the same
// sum that FormResize applies later to the label's height of that moment.
void TForm1::Dimensoes_Iniciais() {
    Label_Resultado->resize(Label_Resultado->width(), initialResultLabelHeight);
    anchors_->SetHeight(SynEdit_Resultado, initialEditorHeight);
    anchors_->SetHeight(Label_Publicidade, initialAdvertisingLabelHeight);
    IpHtmlPanel_Publicidade->resize(IpHtmlPanel_Publicidade->width(),
                                    initialAdvertisingLabelHeight + advertisingPanelExtraHeight);
}

void TForm1::FormResize() {
    // The anchors go first because the panel copies the label's new x and height. A label 100
    // pixels high, for example, gives a panel of 100 + 444 = 544; the panel keeps its own y and
    // width.
    anchors_->Apply();
    IpHtmlPanel_Publicidade->setGeometry(Label_Publicidade->x(), IpHtmlPanel_Publicidade->y(),
                                         IpHtmlPanel_Publicidade->width(),
                                         Label_Publicidade->height() + advertisingPanelExtraHeight);
}

void TForm1::PTraduzir(const std::string& code) {
    // A refused code leaves everything as it was. Otherwise the catalogue changes first and the
    // captions are redone last, when Qt's own texts have been switched too.
    if (!i18n::PTraduzir(code)) return;
    UseQtTranslations(code);
    applyCaptions();
}

void TForm1::PTraduz_LC_INI() {
    const i18n::MainWindowLanguage setting = i18n::ReadMainWindowLanguage();
    PTraduzir(setting.language);
    // Both values are taken over even if the language itself was refused. The first is read when
    // the splash ends, to open the language dialog; the second when the advertising starts.
    LanguageSetupPending_ = setting.LanguageSetupPending;
    AdLocaleTag_ = setting.AdLocaleTag;
}

// Goes through closeEvent, so the question about unsaved work is asked here too.
void TForm1::MM_fecharClick() { close(); }

void TForm1::closeEvent(QCloseEvent* event) {
    // FormClose comes only after the user agreed: a refused close must leave the timers and the
    // advertising running.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

// Unsaved work is asked about before the window goes; a save that is cancelled or fails keeps
// the window open.
bool TForm1::FormCloseQuery() {
    // The agreement is compared by content. If the radicands changed after the log-out question,
    // they no longer match and the question is asked again.
    if (closeAgreedFor_ && *closeAgreedFor_ == document_.RadicandList()) return true;
    // Starts as false, so a failure inside the guard keeps the window open.
    bool mayClose = false;
    RunGuarded(this, [this, &mayClose] { mayClose = document_.MayClose(dialogs_); });
    // The question may have led to a save, which can give the document another file name.
    showTitle();
    return mayClose;
}

// The desktop ends the session: the same question, when the desktop lets the program ask;
// Cancel, or a save that did not happen, stops the log-out.
void TForm1::SessionCommitData(QSessionManager& manager) {
    if (!document_.HasUnsavedWork() || !manager.allowsInteraction()) return;
    const bool mayClose = FormCloseQuery();
    // allowsInteraction took the right to talk to the user during the log-out; it is handed back
    // as soon as the question is answered.
    manager.release();
    if (mayClose) {
        // The radicands are remembered, not just a yes, so that the agreement covers this work
        // alone.
        closeAgreedFor_ = document_.RadicandList();
    } else {
        manager.cancel();
    }
}

void TForm1::FormClose() {
    // The ticks of these two timers call into the advertising core, so they stop before it shuts
    // down.
    HTML_Publ_Off_Line_Timer->stop();
    HTML_Publ_On_Line_Timer->stop();
    adHost_->Ads().ShutDown();
    // Nothing of the advertising may start again once its files were emptied, and a splash
    // still on screen would keep the program running without its main window.
    Timer_Ini_Publ->stop();
    // Its last tick may open the language dialog, which must not appear after the main window has
    // closed.
    Timer_Fim_Apresentacao->stop();
    splash_.End();
}

// Serves three watched objects: a resized client area is laid out again, the logo behaves as a
// button, and the radicand field reports entry and exit. Only the logo's mouse events are
// consumed; the others travel on to the object they were meant for.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        FormResize();
    } else if (watched == Image_logo && event->type() == QEvent::MouseButtonPress) {
        return true;  // taken, so that the release comes back to the logo
    } else if (watched == Image_logo && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        // Counts as a click only if the left button is let go over the logo, so dragging off it
        // before the release cancels.
        if (release->button() == Qt::LeftButton && Image_logo->rect().contains(release->position().toPoint())) {
            Image_logoClick();
        }
        return true;
    } else if (watched == Edit_Valor01 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Switching to another window or opening a menu is no move between the window's controls.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (event->type() == QEvent::FocusIn) {
                Edit_Valor01Enter();
            } else {
                Edit_Valor01Exit();
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Calculation commands ---

void TForm1::Button_CalcularClick() {
    RunGuarded(this, [this] {
        const std::string typed = Cp1252FromQt(Edit_Valor01->text());
        readInput();
        // Without an edit the editor stays untouched.
        if (const auto edit = document_.Calculate()) showEdit(*edit);
        ShowRadicandRounding(Edit_Valor01, typed);
    });
}

// A worksheet choice shows at once on the calculation in view, as F5 would; one that has no
// block yet is left to be calculated when asked.
void TForm1::redrawCurrentCalculation() {
    if (document_.FindBlockRange(document_.DisplayedNumber())) Button_CalcularClick();
}

void TForm1::Button_Calculo_IrClick() {
    RunGuarded(this, [this] {
        const auto range = document_.GoTo();
        // When there is nowhere to go, the caption, the input and the editor keep showing the
        // present calculation.
        if (!range) return;
        showCaption();
        showInput();
        showRange(*range);
    });
}

void TForm1::Button_Calculo_NovoClick() {
    RunGuarded(this, [this] {
        document_.AddNew();
        showCalculationList();
        showCaption();
        showInput();
    });
}

void TForm1::Edit_Valor01Enter() { document_.InputEntered(); }

void TForm1::Edit_Valor01Exit() {
    RunGuarded(this, [this] {
        // Taken before showInput writes the document's version into the field, so that the
        // rounding tip still gets what the user typed.
        const std::string typed = Cp1252FromQt(Edit_Valor01->text());
        readInput();
        document_.InputLeft();
        showInput();
        ShowRadicandRounding(Edit_Valor01, typed);
    });
}

void TForm1::ComboBox_CalculoChange(const QString& text) {
    // showCalculationList raises this flag while it fills the box. Without the check, its own
    // changes would come back here and be stored as if the user had made them.
    if (showingState_) return;
    document_.SetDisplayedNumber(Cp1252FromQt(text));
}

void TForm1::ComboBox_CalculoSelect(int index) {
    if (showingState_) return;
    // The box holds the items in the order of the document's CalculationList, so the index can be
    // passed on as it is.
    document_.SelectItem(index);
}

void TForm1::Button_ExplicacaoClick() {
    RunGuarded(this, [this] { showEdit(document_.BriefExplanation()); });
}

void TForm1::MI_CalculadoraClick() {
    RunGuarded(this, [this] {
        // The calculator is tied to the radicand field only if that was the last input field.
        // Otherwise it starts at 0 and its result is dropped, even when accepted.
        const bool fromInput = document_.LastInputField() == document::InputFieldName;
        const double start = fromInput ? engine::PCFormatNum(Cp1252FromQt(Edit_Valor01->text())) : 0.0;
        CalculatorDialog calculator(this);
        calculator.setWindowTitle(MI_Calculadora->text());
        calculator.SetValue(start, engine::FormatInForce().DecimalSymbol);
        if (calculator.exec() != QDialog::Accepted || !fromInput) return;
        Edit_Valor01->setText(QtFromCp1252(engine::PFormatNum(calculator.Value())));
        // Text set from code causes no focus change, so the document would not learn of it through
        // Edit_Valor01Exit.
        readInput();
    });
}

// --- Files and exports ---

template <typename Command>
void TForm1::runDocumentCommand(Command&& command) {
    RunGuarded(this, [this, &command] {
        // Opening a menu does not count as leaving the field (see eventFilter), so a number just
        // typed may not have reached the document yet.
        readInput();
        command();
    });
    // Stands outside the guard, so it also runs after a cancelled or failed command, with the name
    // the document has then.
    recentDocuments_->Remember(document_.CurrentFileName());
    // Whether the command ended, was cancelled or failed, the window shows where it stands.
    showWholeDocument();
}

// The way in for command objects that were given this window as their DocumentChanges. It works
// like runDocumentCommand but leaves the recent documents alone.
void TForm1::ChangeDocument(const Change& change) {
    RunGuarded(this, [this, &change] {
        readInput();
        change(document_, dialogs_);
    });
    showWholeDocument();
}

void TForm1::MI_NovoClick() {
    runDocumentCommand([this] { document_.New(dialogs_); });
}

void TForm1::MI_AbrirClick() { openDocument(dialogs_); }

void TForm1::OpenDocumentAtStart(const std::string& path) { openDocumentAt(path); }

void TForm1::openDocument(document::DocumentUi& ui) {
    std::optional<document::TextRange> selection;
    runDocumentCommand([this, &ui, &selection] { selection = document_.Open(ui).Selection; });
    // Must follow runDocumentCommand, whose showWholeDocument may replace the editor's text and
    // with it any selection. If opening fails, the optional stays empty and nothing is selected.
    if (selection) showRange(*selection);
}

void TForm1::openDocumentAt(const std::string& path) {
    std::optional<document::TextRange> selection;
    // The path is given here, while the dialogs remain at hand for the questions that opening may
    // raise.
    runDocumentCommand([this, &path, &selection] { selection = document_.Open(dialogs_, path).Selection; });
    if (selection) showRange(*selection);
}

// A document dropped onto the window opens as Open opens it. The editor takes drops of its own;
// a document file dropped on it is opened all the same.
void TForm1::acceptDocumentDrops() {
    auto* drop = new DocumentDrop(this, [this](const std::string& path) { openDocumentAt(path); });
    drop->Watch(this);
    drop->Watch(SynEdit_Resultado->viewport());
}

void TForm1::MI_SalvarClick() {
    runDocumentCommand([this] { document_.Save(dialogs_); });
}

void TForm1::MI_SalvarComoClick() {
    runDocumentCommand([this] { document_.SaveAs(dialogs_); });
}

std::optional<std::string> TForm1::chooseExportFile(const QAction* item, const char* format, const char* extension) {
    // For "HTML" and ".html" the filter is the catalogue's word, a space and then "HTML|*.html":
    // the description stands before the bar, the pattern after it.
    const std::string filter = i18n::CatalogueInForce().Txt_Format + " " + format + "|*" + extension;
    return ChooseFileToSave(this, {"SaveDialog_Resultado", Cp1252FromQt(item->text()), filter, extension, {}});
}

// True means that the export must not go on: both callers return before they write anything, which
// keeps an export from replacing the document that is open.
bool TForm1::refusedOverDocument(const std::string& path, document::ExportKind kind) {
    return RefusedAsFileClash(this, document::ExportReplacesDocument(path, kind, document_.CurrentFileName()),
                              i18n::FileClashTextsInForce().ExportOverDocument);
}

void TForm1::MenuItem_ConverterHTMLClick() {
    RunGuarded(this, [this] {
        const auto path = chooseExportFile(MenuItem_ConverterHTML, "HTML", ".html");
        if (!path || refusedOverDocument(*path, document::ExportKind::Html)) return;
        const document::HtmlPageTexts texts{std::string(document::DocumentDialogTitle),
                                            i18n::CatalogueInForce().Txt_HtmlLanguage, makerWebAddress()};
        document::ExportHtmlFromText(*path, document_.ResultText(), texts);
        // Reached only if the export did not throw, so the message never follows a failed
        // conversion.
        showConvertedOk();
    });
}

void TForm1::MenuItem_ConverterRTFClick() {
    RunGuarded(this, [this] {
        const auto path = chooseExportFile(MenuItem_ConverterRTF, "RTF", ".rtf");
        if (!path || refusedOverDocument(*path, document::ExportKind::Rtf)) return;
        document::ExportRtfFromText(*path, document_.ResultText(),
                            std::string(document::DocumentDialogTitle));
        showConvertedOk();
    });
}

void TForm1::showConvertedOk() {
    QMessageBox box(QMessageBox::NoIcon, QtFromCp1252(document::DocumentDialogTitle),
                    QtFromCp1252(i18n::CatalogueInForce().Txt_ConvertedOk),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ConvertedOkBox"));
    box.exec();
}

// --- The result editor and the logo ---

void TForm1::MenuItem_SelecionarClick() { SynEdit_Resultado->SelectWholeText(); }

void TForm1::MenuItem_CopiarClick() { SynEdit_Resultado->CopySelection(); }

void TForm1::Image_logoClick() {
    // A desktop that cannot open the address reports nothing here.
    QDesktopServices::openUrl(QUrl(QtFromCp1252(makerWebAddress())));
}

// --- Secondary windows: each opens once, and a poll closes it and applies what it saved ---

void TForm1::MI_sobreClick() {
    // The timer passed here drives Timer_Fechar_Form3Timer, which looks for the window's close
    // mark. The language and settings dialogs below follow the same pattern, each with its own
    // timer.
    OpenPolledWindow(aboutWindow_, AboutWindowOpen_, this, MI_sobre->text(), *Timer_Fechar_Form3);
}

void TForm1::MI_IdiomaClick() {
    OpenPolledWindow(languageDialog_, LanguageDialogOpen_, this, MI_Idioma->text(), *Timer_Fechar_Form4);
}

void TForm1::MI_ConfigClick() {
    OpenPolledWindow(settingsDialog_, SettingsDialogOpen_, this, MI_Config->text(), *Timer_Fechar_Form6);
}

// The help window has no poll: closing it ends it.
void TForm1::MI_TopicosClick() {
    // Both checks are needed: deleteLater acts only once control is back in the event loop, so for
    // a while the pointer still names a help window that has already closed.
    if (HelpWindowOpen_ && helpWindow_) {
        helpWindow_->ReceiveFocus();
        return;
    }
    TForm5* help = ReplaceInstance(helpWindow_, this);
    help->setWindowTitle(MI_Topicos->text());
    help->SetFormCloseHandler([this, help] {
        HelpWindowOpen_ = false;
        // The handler runs while the window is still closing, so deleting it at once would destroy
        // an object in use.
        help->deleteLater();
    });
    help->show();
    HelpWindowOpen_ = true;
}

void TForm1::Timer_Fechar_Form3Timer() {
    if (!aboutWindow_ || !aboutWindow_->CloseMark()) return;
    closeAndDestroy(aboutWindow_);
    Timer_Fechar_Form3->stop();
}

void TForm1::Timer_Fechar_Form4Timer() {
    if (!languageDialog_) return;
    const LanguageDialogOutcome outcome = languageDialog_->Outcome();
    if (outcome == LanguageDialogOutcome::Unset) return;
    const bool savedFormat = languageDialog_->SavedNumberFormat();
    const bool savedLayout = languageDialog_->SavedLayout();
    closeAndDestroy(languageDialog_);
    Timer_Fechar_Form4->stop();
    if (outcome != LanguageDialogOutcome::Saved) return;
    // The new language starts as the program does: a splash in it and the advertising for it.
    RunGuarded(this, [this, savedFormat, savedLayout] {
        if (savedFormat) engine::LoadConfigLines();
        if (savedLayout) layoutCommands_->ApplyRemembered();
        PTraduz_LC_INI();
        splash_.ShowNew();
        Timer_Ini_Publ->start();
    });
}

void TForm1::Timer_Fechar_Form6Timer() {
    if (!settingsDialog_) return;
    const int outcome = settingsDialog_->SettingsDialogOutcome();
    // 0 keeps the poll running, 1 ends the dialog and loads the configuration again, and any other
    // value just ends it. The text already in the editor is not recalculated here.
    if (outcome == 0) return;
    closeAndDestroy(settingsDialog_);
    if (outcome == 1) RunGuarded(this, [] { engine::LoadConfigLines(); });
    Timer_Fechar_Form6->stop();
}

// --- The splash and the advertising panel ---

// A splash already gone counts as a full bar: the timer still ends and the dialog still opens.
void TForm1::Timer_Fim_ApresentacaoTimer() {
    // Each tick hands over the bar's position and gets back either the next position or the order
    // to close. The splash therefore lasts as many ticks as the bar needs to fill.
    const ads::SplashEndStep step = ads::Timer_Fim_ApresentacaoStep(splash_.ProgressPosition());
    if (!step.closeSplash) {
        splash_.SetProgressPosition(step.position);
        return;
    }
    splash_.Close();
    // Stopped before the dialog opens, so that no later tick can ask for it again.
    Timer_Fim_Apresentacao->stop();
    if (LanguageSetupPending_) MI_IdiomaClick();
}

void TForm1::Timer_Ini_PublTimer() {
    // Makes the timer act once for each start; FormShow and a saved language choice both start it.
    Timer_Ini_Publ->stop();
    splash_.ShowAwaited();
    RunGuarded(this, [this] {
        adHost_->Ads().Ativar_HTML_Publicidade(ads::ConfiguredAdBaseAddress(), ads::AdPagePath, AdLocaleTag_);
    });
}

void TForm1::SetAdStartupTimeLimit(std::chrono::milliseconds limit) { adHost_->Ads().SetStartupTimeLimit(limit); }

void TForm1::HTML_Publ_Off_Line_TimerTimer() {
    RunGuarded(this, [this] { adHost_->Ads().HTML_Publ_Off_Line_TimerTimer(); });
}

void TForm1::HTML_Publ_On_Line_TimerTimer() {
    RunGuarded(this, [this] { adHost_->Ads().HTML_Publ_On_Line_TimerTimer(); });
}

// --- Showing the document ---

void TForm1::readInput() { document_.SetInputText(Cp1252FromQt(Edit_Valor01->text())); }

void TForm1::showInput() { Edit_Valor01->setText(QtFromCp1252(document_.InputText())); }

void TForm1::showCaption() {
    Label_CalculoAtual->setText(QtFromCp1252(document_.CurrentCalculationCaption()));
    const QRect design = anchors_->DesignBounds(Label_CalculoAtual);
    // The label is never narrower than 103 pixels: a caption that needs 80 gets 103, one that
    // needs 140 gets 140.
    const int needed = std::max(Label_CalculoAtual->sizeHint().width(), 103);
    if (needed != design.width()) anchors_->SetWidthKeepingRight(Label_CalculoAtual, needed);
    // Comes after the label has its width, and is skipped while no row fit has been created.
    if (rowFit_) rowFit_->Apply();
}

void TForm1::showCalculationList() {
    // Set until the box is complete, so that ComboBox_CalculoChange and ComboBox_CalculoSelect
    // ignore the signals caused by filling it.
    showingState_ = true;
    const std::vector<std::string>& items = document_.CalculationList();
    // Usually the list only grew: the items shown are kept and the new ones appended.
    const bool grew = listedCalculations_.size() <= items.size() &&
                      std::equal(listedCalculations_.begin(), listedCalculations_.end(), items.begin());
    if (!grew) {
        ComboBox_Calculo->clear();
        listedCalculations_.clear();
    }
    for (std::size_t i = listedCalculations_.size(); i < items.size(); ++i) {
        ComboBox_Calculo->addItem(QtFromCp1252(items[i]));
        listedCalculations_.push_back(items[i]);
    }
    ComboBox_Calculo->setCurrentIndex(document_.SelectedIndex());
    // Comes after setCurrentIndex, which puts the chosen item's text into the edit line and would
    // overwrite the displayed number.
    ComboBox_Calculo->setEditText(QtFromCp1252(document_.DisplayedNumber()));
    showingState_ = false;
    showTitle();
}

void TForm1::showWholeDocument() {
    // Equal text is not loaded again, which spares the editor's caret, selection and scroll
    // position.
    if (SynEdit_Resultado->Text() != document_.ResultText()) SynEdit_Resultado->ShowText(document_.ResultText());
    showCalculationList();
    showCaption();
    showInput();
}

// Decoded as a file name, in the encoding of the file system, and not as cp1252 like the other
// captions.
void TForm1::showTitle() { setWindowTitle(QFile::decodeName(document::MainWindowTitle(document_).c_str())); }

void TForm1::showEdit(const document::ResultEdit& edit) {
    // Only the changed stretch is sent. Its position fits only if the editor still holds the text
    // the document had before the edit; showWholeDocument is what brings the two back in line.
    SynEdit_Resultado->ReplaceRange(edit.Start, edit.Removed, edit.Inserted);
    SynEdit_Resultado->PlaceCaret(edit.Caret);
    showTitle();
}

void TForm1::showRange(const document::TextRange& range) {
    // A range whose ends are equal marks a place rather than a stretch of text, so it only moves
    // the caret.
    if (range.Start == range.End) {
        SynEdit_Resultado->PlaceCaret(range.Start);
    } else {
        SynEdit_Resultado->SelectRange(range.Start, range.End);
    }
}

}  // namespace zelmora::ui

// The main window's side of the other windows: opening the about window, the language dialog,
// the settings dialog and the help window, the polls that close three of them and apply what
// they saved, the splash shown during every advertising start-up, and the advertising timers.
#include "ui/Unit01Principal.h"

#include <QAction>
#include <QTimer>

#include "ads/AdAddresses.h"
#include "ads/SplashEnd.h"
#include "engine/ConfigLines.h"
#include "ui/sidepanel/AdvertisingHostAdapter.h"
#include "ui/mainwindow/AfterFirstPaint.h"
#include "ui/common/ErrorBox.h"
#include "ui/Unit02Apresentacao.h"
#include "ui/Unit03Sobre.h"
#include "ui/Unit04Idioma.h"
#include "ui/Unit05Ajuda.h"
#include "ui/Unit6Config.h"

namespace zelmora::ui {

namespace {

void bringToFront(QWidget* window) {
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

// A window closed from its title bar is only hidden; the next opening replaces it.
template <typename Window>
Window* replaceInstance(QPointer<Window>& instance, QWidget* mainWindow) {
    if (instance) instance->deleteLater();
    instance = new Window(mainWindow);
    return instance;
}

}  // namespace

// --- Opening a secondary window: focus the open one, or create, title and show a new one ---

void TForm1::MI_sobreClick() {
    if (AboutWindowOpen_ && aboutWindow_) {
        bringToFront(aboutWindow_);
        return;
    }
    TForm3* about = replaceInstance(aboutWindow_, this);
    about->setWindowTitle(MI_sobre->text());
    about->SetFormCloseHandler([this] { AboutWindowOpen_ = false; });
    about->show();
    AboutWindowOpen_ = true;
    Timer_Fechar_Form3->start();
}

void TForm1::MI_IdiomaClick() {
    if (LanguageDialogOpen_ && languageDialog_) {
        bringToFront(languageDialog_);
        return;
    }
    TForm4* dialog = replaceInstance(languageDialog_, this);
    dialog->setWindowTitle(MI_Idioma->text());
    dialog->SetFormCloseHandler([this] { LanguageDialogOpen_ = false; });
    dialog->show();
    LanguageDialogOpen_ = true;
    Timer_Fechar_Form4->start();
}

void TForm1::MI_ConfigClick() {
    if (SettingsDialogOpen_ && settingsDialog_) {
        bringToFront(settingsDialog_);
        return;
    }
    TForm6* dialog = replaceInstance(settingsDialog_, this);
    dialog->setWindowTitle(MI_Config->text());
    dialog->SetFormCloseHandler([this] { SettingsDialogOpen_ = false; });
    dialog->show();
    SettingsDialogOpen_ = true;
    Timer_Fechar_Form6->start();
}

// The help window has no poll: closing it ends it.
void TForm1::MI_TopicosClick() {
    if (HelpWindowOpen_ && helpWindow_) {
        helpWindow_->ReceiveFocus();
        return;
    }
    TForm5* help = replaceInstance(helpWindow_, this);
    help->setWindowTitle(MI_Topicos->text());
    help->SetFormCloseHandler([this, help] {
        HelpWindowOpen_ = false;
        help->deleteLater();
    });
    help->show();
    HelpWindowOpen_ = true;
}

// --- The polls: each reads the outcome before the window goes ---

// The close handler runs from the window's close event, so the window is deleted only later.
void TForm1::closeAndDestroy(QWidget* secondaryWindow) {
    secondaryWindow->close();
    secondaryWindow->deleteLater();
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
    closeAndDestroy(languageDialog_);
    Timer_Fechar_Form4->stop();
    if (outcome != LanguageDialogOutcome::Saved) return;
    // The new language starts as the program does: a splash in it and the advertising for it.
    RunGuarded(this, [this] {
        PTraduz_LC_INI();
        showNewSplash();
        Timer_Ini_Publ->start();
    });
}

void TForm1::Timer_Fechar_Form6Timer() {
    if (!settingsDialog_) return;
    const int outcome = settingsDialog_->SettingsDialogOutcome();
    if (outcome == 0) return;
    closeAndDestroy(settingsDialog_);
    if (outcome == 1) RunGuarded(this, [] { engine::LoadConfigLines(); });
    Timer_Fechar_Form6->stop();
}

// --- The splash ---

// The first splash comes right after the main window's first paint, so that the window is on
// screen as early as it can be; at the latest it comes when the advertising start-up begins.
void TForm1::awaitFirstPaintForSplash() {
    splashAwaited_ = true;
    new AfterFirstPaint(this, [this] { showAwaitedSplash(); });
}

void TForm1::showAwaitedSplash() {
    if (!splashAwaited_) return;
    splashAwaited_ = false;
    showNewSplash();
}

void TForm1::showNewSplash() {
    closeSplash();
    splash_ = std::make_unique<TForm2>();
    splash_->show();
    adHost_->Ads().NoteSplashShown();
}

void TForm1::advanceSplash(int amount) {
    if (splash_) splash_->SetProgressPosition(splash_->ProgressPosition() + amount);
}

void TForm1::closeSplash() {
    if (!splash_) return;
    splash_->close();
    splash_.reset();
}

// A splash already gone counts as a full bar: the timer still ends and the dialog still opens.
void TForm1::Timer_Fim_ApresentacaoTimer() {
    const ads::SplashEndStep step = ads::Timer_Fim_ApresentacaoStep(splash_ ? splash_->ProgressPosition() : 100);
    if (!step.closeSplash) {
        splash_->SetProgressPosition(step.position);
        return;
    }
    closeSplash();
    Timer_Fim_Apresentacao->stop();
    if (LanguageSetupPending_) MI_IdiomaClick();
}

// --- The advertising panel ---

void TForm1::Timer_Ini_PublTimer() {
    Timer_Ini_Publ->stop();
    showAwaitedSplash();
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

}  // namespace zelmora::ui

/*
 * Wires the teaching menu items to the calculation document, the result editor and the two
 * teaching windows. At construction the items are made first, then the stored trials choice and
 * zoom are put in force, and only then do signals reach the handlers. From there a change of
 * either is written to the user settings as it happens. The step-by-step commands share one
 * tracked window, replaced at each use, while a practice runs as a modal dialog. Both read the
 * radicand field and the document's layout choices at the moment of the click.
 */
#include "ui/teaching/TeachingCommands.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <random>

#include "document/CalculationDocument.h"
#include "engine/ConfigLines.h"
#include "teaching/ChosenPractice.h"
#include "teaching/ChosenReveal.h"
#include "teaching/TeachingTexts.h"
#include "teaching/TrialNotes.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/QtText.h"
#include "ui/common/UserSettings.h"
#include "ui/common/WindowParts.h"
#include "ui/editor/ResultEditor.h"
#include "ui/teaching/PracticeWindow.h"
#include "ui/teaching/StepByStepWindow.h"

namespace zelmora::ui {

namespace {

// These two keys are both read at start-up and written on change, so changing one drops the value
// users have already stored.
const QString showTrialsKey = QStringLiteral("Teaching/ShowTrials");
const QString zoomKey = QStringLiteral("ResultEditor/Zoom");

}  // namespace

TeachingCommands::TeachingCommands(QMainWindow* window, QMenu* calculationMenu, QMenu* menuAfterView,
                                   const QLineEdit* radicandField, ResultEditor* editor,
                                   document::CalculationDocument& document)
    : QObject(window), window_(window), radicandField_(radicandField), editor_(editor), document_(document) {
    // Must come first: the next two calls use the actions made here.
    createItems(calculationMenu, menuAfterView);
    applyRememberedChoices();
    connectHandlers();
}

void TeachingCommands::createItems(QMenu* calculationMenu, QMenu* menuAfterView) {
    calculationMenu->addSeparator();
    MI_MostrarTentativas = AddMenuItem(this, calculationMenu, "MI_MostrarTentativas", QKeySequence());
    MI_MostrarTentativas->setCheckable(true);
    MI_Pratica = AddMenuItem(this, calculationMenu, "MI_Pratica", QKeySequence(Qt::Key_F9));

    // Owned by the main window, since inserting a menu into the bar does not pass ownership.
    MM_Exibir = Named(new QMenu(window_), "MM_Exibir");
    window_->menuBar()->insertMenu(menuAfterView->menuAction(), MM_Exibir);
    MI_PassoAPasso = AddMenuItem(this, MM_Exibir, "MI_PassoAPasso", QKeySequence(Qt::Key_F8));
    MI_Apresentador = AddMenuItem(this, MM_Exibir, "MI_Apresentador", QKeySequence(Qt::Key_F11));
}

// Before the handlers are connected, so that restoring a choice does not store it again.
void TeachingCommands::applyRememberedChoices() {
    // With nothing stored yet, the trials are off and the zoom is 0.
    const auto settings = OpenUserSettings();
    const bool showTrials = settings->value(showTrialsKey, false).toBool();
    MI_MostrarTentativas->setChecked(showTrials);
    document_.SetWorksheetOptions(teaching::WorksheetOptionsWithTrials(showTrials));
    editor_->SetZoomLevel(settings->value(zoomKey, 0).toInt());
}

void TeachingCommands::connectHandlers() {
    // Unlike triggered, toggled also fires when code changes the tick, and it carries the new
    // state.
    connect(MI_MostrarTentativas, &QAction::toggled, this, &TeachingCommands::MI_MostrarTentativasClick);
    connect(MI_Pratica, &QAction::triggered, this, &TeachingCommands::MI_PraticaClick);
    connect(MI_PassoAPasso, &QAction::triggered, this, &TeachingCommands::MI_PassoAPassoClick);
    connect(MI_Apresentador, &QAction::triggered, this, &TeachingCommands::MI_ApresentadorClick);
    connect(editor_, &ResultEditor::ZoomChanged, this,
            [](int points) { OpenUserSettings()->setValue(zoomKey, points); });
}

void TeachingCommands::ApplyCaptions() {
    const auto caption = [](const std::string& text) { return QtFromCp1252(text); };
    MI_MostrarTentativas->setText(caption(teaching::CaptionShowTrials()));
    MI_Pratica->setText(caption(teaching::CaptionPractice()));
    MM_Exibir->setTitle(caption(teaching::CaptionView()));
    MI_PassoAPasso->setText(caption(teaching::CaptionStepByStep()));
    MI_Apresentador->setText(caption(teaching::CaptionPresenter()));
}

void TeachingCommands::MI_MostrarTentativasClick(bool checked) {
    // The document gets the option before the redraw, which would otherwise show the old
    // worksheet. No redraw happens until SetRedraw has supplied one.
    document_.SetWorksheetOptions(teaching::WorksheetOptionsWithTrials(checked));
    OpenUserSettings()->setValue(showTrialsKey, checked);
    if (redraw_) redraw_();
}

double TeachingCommands::radicandInField() const { return engine::PCFormatNum(Cp1252FromQt(radicandField_->text())); }

StepByStepWindow* TeachingCommands::openStepByStep() {
    // The pointer is a QPointer, so it reads null once the earlier window has been deleted.
    if (stepByStepWindow_) stepByStepWindow_->close();
    const teaching::RevealChoices choices{document_.ExactDigits(), document_.WorksheetLayout()};
    // The radicand goes over as text, so digits beyond a double's precision are not lost here.
    stepByStepWindow_ = new StepByStepWindow(
        teaching::RevealTyped(Cp1252FromQt(radicandField_->text()), MI_MostrarTentativas->isChecked(), choices),
        editor_->ZoomLevel(), window_);
    stepByStepWindow_->show();
    return stepByStepWindow_;
}

void TeachingCommands::MI_PassoAPassoClick() {
    RunGuarded(window_, [this] { openStepByStep()->activateWindow(); });
}

void TeachingCommands::MI_ApresentadorClick() {
    RunGuarded(window_, [this] { openStepByStep()->SetPresenting(true); });
}

// The radicand in the field, or one the program picks when the field holds none.
void TeachingCommands::MI_PraticaClick() {
    RunGuarded(window_, [this] {
        double radicand = radicandInField();
        if (radicand < 0) {
            ShowMessage(window_, teaching::PracticeNegative());
            return;
        }
        // Zero counts as no radicand, so an entry that reads as 0 is replaced by a picked one too.
        if (radicand == 0) radicand = teaching::RandomPracticeRadicand(std::random_device{}());
        const teaching::RevealChoices choices{document_.ExactDigits(), document_.WorksheetLayout()};
        if (!teaching::PlainChoices(choices)) {
            // Reads the field again because radicand may already hold the pick: with 0 in the
            // field, radicand is now the picked number but this is still true.
            const bool picked = radicandInField() == 0;
            const std::string typed = Cp1252FromQt(radicandField_->text());
            // A refusal concerns the field's text, so it is ignored when the program picked the
            // radicand.
            if (const std::string refusal = teaching::PracticeRefusal(typed, choices); !picked && !refusal.empty()) {
                ShowMessage(window_, refusal);
                return;
            }
            PracticeWindow practice(picked ? engine::PFormatNum(radicand) : Cp1252FromQt(radicandField_->text()),
                                    choices, window_);
            // Blocks until the dialog closes, so the window can live on the stack.
            practice.exec();
            return;
        }
        PracticeWindow practice(radicand, window_);
        practice.exec();
    });
}

}  // namespace zelmora::ui

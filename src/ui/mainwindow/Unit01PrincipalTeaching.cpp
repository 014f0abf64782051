// The main window's teaching commands: View > Step by step and presenter mode, Calculation >
// Show the trials and Practice, and the result editor's zoom kept between runs.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <random>

#include "engine/ConfigLines.h"
#include "i18n/Catalogue.h"
#include "teaching/TeachingTexts.h"
#include "teaching/TrialNotes.h"
#include "ui/common/ErrorBox.h"
#include "ui/teaching/PracticeWindow.h"
#include "ui/common/QtText.h"
#include "ui/editor/ResultEditor.h"
#include "ui/teaching/StepByStepWindow.h"
#include "ui/Unit01Principal.h"
#include "ui/common/UserSettings.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {
namespace {

// Read when the commands are created and written when the check mark changes.
const QString showTrialsKey = QStringLiteral("Teaching/ShowTrials");
const QString zoomKey = QStringLiteral("ResultEditor/Zoom");

}  // namespace

// The items are created without captions; applyTeachingCaptions fills them in and may only run
// after this, since it uses the pointers set here.
void TForm1::createTeachingCommands() {
    MM_Calculo->addSeparator();
    MI_MostrarTentativas = AddMenuItem(this, MM_Calculo, "MI_MostrarTentativas", QKeySequence());
    MI_MostrarTentativas->setCheckable(true);
    MI_Pratica = AddMenuItem(this, MM_Calculo, "MI_Pratica", QKeySequence(Qt::Key_F9));

    MM_Exibir = Named(new QMenu(this), "MM_Exibir");
    // insertMenu places the new menu in front of the one given, so it stands directly before
    // MM_Opcao.
    menuBar()->insertMenu(MM_Opcao->menuAction(), MM_Exibir);
    MI_PassoAPasso = AddMenuItem(this, MM_Exibir, "MI_PassoAPasso", QKeySequence(Qt::Key_F8));
    MI_Apresentador = AddMenuItem(this, MM_Exibir, "MI_Apresentador", QKeySequence(Qt::Key_F11));

    const auto settings = OpenUserSettings();
    const bool showTrials = settings->value(showTrialsKey, false).toBool();
    // The saved state is restored before the signals are connected. Otherwise setChecked(true)
    // would fire toggled and write the value just read back to the settings. For the same reason
    // the worksheet options are set directly below.
    MI_MostrarTentativas->setChecked(showTrials);
    document_.SetWorksheetOptions(teaching::WorksheetOptionsWithTrials(showTrials));
    // Without a stored zoom, level 0 is used.
    SynEdit_Resultado->SetZoomLevel(settings->value(zoomKey, 0).toInt());

    connect(MI_MostrarTentativas, &QAction::toggled, this, &TForm1::MI_MostrarTentativasClick);
    connect(MI_Pratica, &QAction::triggered, this, &TForm1::MI_PraticaClick);
    connect(MI_PassoAPasso, &QAction::triggered, this, &TForm1::MI_PassoAPassoClick);
    connect(MI_Apresentador, &QAction::triggered, this, &TForm1::MI_ApresentadorClick);
    connect(SynEdit_Resultado, &ResultEditor::ZoomChanged, this,
            [](int points) { OpenUserSettings()->setValue(zoomKey, points); });
}

void TForm1::applyTeachingCaptions() {
    const auto caption = [](const std::string& text) { return QtFromCp1252(text); };
    MI_MostrarTentativas->setText(caption(teaching::CaptionShowTrials()));
    MI_Pratica->setText(caption(teaching::CaptionPractice()));
    MM_Exibir->setTitle(caption(teaching::CaptionView()));
    MI_PassoAPasso->setText(caption(teaching::CaptionStepByStep()));
    MI_Apresentador->setText(caption(teaching::CaptionPresenter()));
}

// Applies the choice to the document and stores it, so that createTeachingCommands finds it at the
// next start.
void TForm1::MI_MostrarTentativasClick(bool checked) {
    document_.SetWorksheetOptions(teaching::WorksheetOptionsWithTrials(checked));
    OpenUserSettings()->setValue(showTrialsKey, checked);
}

// Reads the field's text as it is now. The callers reach it inside RunGuarded, so keep that guard
// around new uses too.
double TForm1::radicandInField() { return engine::PCFormatNum(Cp1252FromQt(Edit_Valor01->text())); }

// Each call replaces the window: the old one is closed and a new one gets the radicand, the trials
// choice and the editor's zoom as they stand at that moment. A radicand changed since the last
// opening is therefore picked up.
StepByStepWindow* TForm1::openStepByStep() {
    if (stepByStepWindow_) stepByStepWindow_->close();
    stepByStepWindow_ = new StepByStepWindow(radicandInField(), MI_MostrarTentativas->isChecked(),
                                             SynEdit_Resultado->ZoomLevel(), this);
    stepByStepWindow_->show();
    return stepByStepWindow_;
}

void TForm1::MI_PassoAPassoClick() {
    RunGuarded(this, [this] { openStepByStep()->activateWindow(); });
}

// Presenter mode starts in a newly created window, even when the step-by-step window is already
// open.
void TForm1::MI_ApresentadorClick() {
    RunGuarded(this, [this] { openStepByStep()->SetPresenting(true); });
}

// The radicand in the field, or one the program picks when the field holds none.
void TForm1::MI_PraticaClick() {
    RunGuarded(this, [this] {
        double radicand = radicandInField();
        // A negative radicand ends the command with a message, and zero counts as no radicand.
        // With -4 in the field only the message appears, with 0 a radicand is picked at random,
        // and 2 is practised as it is.
        if (radicand < 0) {
            ShowMessage(this, teaching::PracticeNegative());
            return;
        }
        if (radicand == 0) radicand = teaching::RandomPracticeRadicand(std::random_device{}());
        // exec returns only once the practice has ended, so the window can live on the stack.
        PracticeWindow practice(radicand, this);
        practice.exec();
    });
}

}  // namespace zelmora::ui

// The main window's printing, PDF export and exercise sheets: the result text through the
// pages library to the printer, the print preview or a PDF file, and the exercise-sheet dialog.
#include "ui/Unit01Principal.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>

#include "document/Export.h"
#include "exercises/ExerciseDocument.h"
#include "i18n/Catalogue.h"
#include "i18n/PrintTexts.h"
#include "pages/PdfFile.h"
#include "pages/ResultPages.h"
#include "ui/common/ErrorBox.h"
#include "ui/print/ExerciseSheetDialog.h"
#include "ui/print/PrintDialogs.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {

// Creates the items and connects them; their texts are set in applyPrintCaptions, which uses these
// pointers and so must run after this method.
void TForm1::createPrintMenuItems() {
    MM_Arquivo->addSeparator();
    MI_Imprimir = addMenuItem(MM_Arquivo, "MI_Imprimir", QKeySequence(Qt::CTRL | Qt::Key_P));
    MI_VisualizarImpressao = addMenuItem(MM_Arquivo, "MI_VisualizarImpressao", QKeySequence());
    MI_ExportarPDF = addMenuItem(MM_Arquivo, "MI_ExportarPDF", QKeySequence());
    MM_Calculo->addSeparator();
    MI_FolhaExercicios = addMenuItem(MM_Calculo, "MI_FolhaExercicios", QKeySequence());
    connect(MI_Imprimir, &QAction::triggered, this, &TForm1::MI_ImprimirClick);
    connect(MI_VisualizarImpressao, &QAction::triggered, this, &TForm1::MI_VisualizarImpressaoClick);
    connect(MI_ExportarPDF, &QAction::triggered, this, &TForm1::MI_ExportarPDFClick);
    connect(MI_FolhaExercicios, &QAction::triggered, this, &TForm1::MI_FolhaExerciciosClick);
}

void TForm1::applyPrintCaptions() {
    const i18n::PrintTexts texts = i18n::PrintTextsInForce();
    MI_Imprimir->setText(QtFromCp1252(texts.MI_Imprimir));
    MI_VisualizarImpressao->setText(QtFromCp1252(texts.MI_VisualizarImpressao));
    MI_ExportarPDF->setText(QtFromCp1252(texts.MI_ExportarPDF));
    MI_FolhaExercicios->setText(QtFromCp1252(texts.MI_FolhaExercicios));
}

// The single painting routine behind the printer, the preview and the PDF file, so all three take
// the same result lines and the same title. The text is fetched from the document at each call,
// not kept from an earlier one.
int TForm1::paintResult(QPagedPaintDevice& device) {
    return pages::PaintResultText(device, document::ExportLinesOf(document_.ResultText()),
                                  std::string(document::DocumentDialogTitle));
}

void TForm1::MI_ImprimirClick() {
    RunGuarded(this, [this] { PrintWithDialog(this, [this](QPagedPaintDevice& device) { return paintResult(device); }); });
}

void TForm1::MI_VisualizarImpressaoClick() {
    RunGuarded(this, [this] { ShowPrintPreview(this, [this](QPagedPaintDevice& device) { return paintResult(device); }); });
}

void TForm1::MI_ExportarPDFClick() {
    RunGuarded(this, [this] {
        // The item's current caption is handed to the file dialog, so its wording follows the
        // language last applied to the menu.
        const auto path = ChoosePdfToSave(this, "SaveDialog_PDF", Cp1252FromQt(MI_ExportarPDF->text()));
        // Without a chosen path nothing is written and no message appears.
        if (!path) return;
        pages::WritePdf(*path, std::string(document::DocumentDialogTitle),
                        [this](QPagedPaintDevice& device) { return paintResult(device); });
        // Reached only when WritePdf returns normally; an exception from it skips the message.
        ShowMessage(this, i18n::PrintTextsInForce().Msg_PdfWritten);
    });
}

void TForm1::MI_FolhaExerciciosClick() {
    ExerciseSheetDialog dialog(this);
    // Any other result of the dialog leaves the document alone. The options are read while the
    // dialog still exists on the stack.
    if (dialog.exec() == ExerciseSheetDialog::OpenAsDocument) openExercises(dialog.Options());
}

// The exercises replace the document in the window, after the question a new document asks
// when the current one holds calculations.
void TForm1::openExercises(const exercises::ExerciseOptions& options) {
    // The options are captured by reference, so this work has to finish before openExercises
    // returns.
    RunGuarded(this, [this, &options] {
        readInput();
        // The joined radicand list is compared with the default one. When they are equal there is
        // nothing to ask about, and the exercises are loaded straight away.
        if (base::JoinLines(document_.RadicandList()) != document::DefaultRadicandList) {
            const i18n::Catalogue& texts = i18n::CatalogueInForce();
            const document::Answer answer = dialogs_.AskYesNoCancel(texts.Txt_InfoCaption, texts.Txt_AskSaveBeforeNew);
            // Cancel leaves only the lambda, before anything is loaded; showWholeDocument below
            // still runs. No goes on to load without saving, and Yes calls Save first, because
            // loading replaces the contents.
            if (answer == document::Answer::Cancel) return;
            if (answer == document::Answer::Yes) document_.Save(dialogs_);
        }
        // The exercises are generated from the options before LoadExercises is entered, and the
        // root places are passed beside them as a separate argument.
        exercises::LoadExercises(document_, exercises::GenerateExercises(options), options.rootPlaces);
    });
    // Stands outside the guarded work, so the window is brought in line with the document after a
    // load and after a cancel alike.
    showWholeDocument();
}

}  // namespace zelmora::ui

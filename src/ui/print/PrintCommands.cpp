/*
 * Adds the printing items to the window's menus and runs them. Print, preview and PDF export share
 * one painter, which turns the document's result text into pages at the moment a device asks for
 * them. The exercise sheet goes the other way: its dialog may hand back a list of exercises, which
 * then replaces the open document. This class holds the document as const, so that replacement
 * goes through DocumentChanges. ApplyCaptions has to run after construction, and again when the
 * language changes, to put the texts on the items.
 */
#include "ui/print/PrintCommands.h"

#include <QAction>
#include <QMenu>

#include "document/CalculationDocument.h"
#include "document/Export.h"
#include "exercises/ExerciseDocument.h"
#include "i18n/Catalogue.h"
#include "i18n/PrintTexts.h"
#include "pages/PdfFile.h"
#include "pages/ResultPages.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowParts.h"
#include "ui/mainwindow/DocumentChanges.h"
#include "ui/print/ExerciseSheetDialog.h"
#include "ui/print/PaperChoice.h"
#include "ui/print/PrintDialogs.h"

namespace zelmora::ui {

PrintCommands::PrintCommands(QWidget* window, QMenu* fileMenu, QMenu* calculationMenu,
                             const document::CalculationDocument& document, DocumentChanges& changes)
    : QObject(window), window_(window), document_(document), changes_(changes) {
    fileMenu->addSeparator();
    MI_Imprimir = AddMenuItem(this, fileMenu, "MI_Imprimir", QKeySequence(Qt::CTRL | Qt::Key_P));
    MI_VisualizarImpressao = AddMenuItem(this, fileMenu, "MI_VisualizarImpressao", QKeySequence());
    MI_ExportarPDF = AddMenuItem(this, fileMenu, "MI_ExportarPDF", QKeySequence());
    // The submenu starts with an empty caption, which ApplyPaperCaptions supplies later. It needs
    // no handler in connectHandlers, because FillPaperMenu makes its items remember the choice
    // themselves.
    MI_Papel = Named(fileMenu->addMenu(QString()), "MI_Papel");
    FillPaperMenu(*MI_Papel);
    calculationMenu->addSeparator();
    MI_FolhaExercicios = AddMenuItem(this, calculationMenu, "MI_FolhaExercicios", QKeySequence());
    connectHandlers();
}

void PrintCommands::connectHandlers() {
    connect(MI_Imprimir, &QAction::triggered, this, &PrintCommands::MI_ImprimirClick);
    connect(MI_VisualizarImpressao, &QAction::triggered, this, &PrintCommands::MI_VisualizarImpressaoClick);
    connect(MI_ExportarPDF, &QAction::triggered, this, &PrintCommands::MI_ExportarPDFClick);
    connect(MI_FolhaExercicios, &QAction::triggered, this, &PrintCommands::MI_FolhaExerciciosClick);
}

void PrintCommands::ApplyCaptions() {
    const i18n::PrintTexts texts = i18n::PrintTextsInForce();
    MI_Imprimir->setText(QtFromCp1252(texts.MI_Imprimir));
    MI_VisualizarImpressao->setText(QtFromCp1252(texts.MI_VisualizarImpressao));
    MI_ExportarPDF->setText(QtFromCp1252(texts.MI_ExportarPDF));
    MI_FolhaExercicios->setText(QtFromCp1252(texts.MI_FolhaExercicios));
    ApplyPaperCaptions(*MI_Papel);
}

// Reads the result text afresh on each call and keeps no copy, so the printer, the preview and the
// PDF get the same layout of whatever the document holds then. The returned page count is what
// PagePainter requires.
int PrintCommands::paintResult(QPagedPaintDevice& device) const {
    return pages::PaintResultText(device, document::ExportLinesOf(document_.ResultText()),
                                  std::string(document::DocumentDialogTitle));
}

void PrintCommands::MI_ImprimirClick() {
    RunGuarded(window_,
               [this] { PrintWithDialog(window_, [this](QPagedPaintDevice& device) { return paintResult(device); }); });
}

void PrintCommands::MI_VisualizarImpressaoClick() {
    RunGuarded(window_, [this] {
        ShowPrintPreview(window_, [this](QPagedPaintDevice& device) { return paintResult(device); });
    });
}

void PrintCommands::MI_ExportarPDFClick() {
    RunGuarded(window_, [this] {
        // The save dialog takes its title from the menu item, so it follows the language set by
        // the last ApplyCaptions.
        const auto path = ChoosePdfToSave(window_, "SaveDialog_PDF", Cp1252FromQt(MI_ExportarPDF->text()));
        if (!path) return;
        // The paper is looked up only now, so a choice made in the Paper submenu applies to the
        // next export without being passed along.
        pages::WritePdf(
            *path, std::string(document::DocumentDialogTitle),
            [this](QPagedPaintDevice& device) { return paintResult(device); }, pages::PdfDate::Now, RememberedPaper());
        ShowMessage(window_, i18n::PrintTextsInForce().Msg_PdfWritten);
    });
}

void PrintCommands::MI_FolhaExerciciosClick() {
    ExerciseSheetDialog dialog(window_);
    dialog.SetLayout(document_.WorksheetLayout());
    // Any other way of closing the dialog leaves the document alone. The exercises are read while
    // the dialog still exists.
    if (dialog.exec() == ExerciseSheetDialog::OpenAsDocument)
        openExercises(dialog.Exercises(), dialog.Options().rootPlaces);
}

// The exercises replace the document, after the question a new document asks when the current
// one holds calculations.
void PrintCommands::openExercises(const std::vector<exercises::Exercise>& list, std::optional<int> rootPlaces) {
    // The list is captured by reference and belongs to the caller, so the change has to run before
    // this call returns.
    changes_.ChangeDocument([&list, rootPlaces](document::CalculationDocument& document,
                                                document::DocumentUi& dialogs) {
        // An untouched default list holds no work to lose, so it is replaced without a question.
        if (!document::IsDefaultRadicandList(document.RadicandList())) {
            const i18n::Catalogue& texts = i18n::CatalogueInForce();
            const document::Answer answer = dialogs.AskYesNoCancel(texts.Txt_InfoCaption, texts.Txt_AskSaveBeforeNew);
            // Leaving here keeps the current document, since nothing has been loaded yet. The
            // answer No goes straight on to the replacement.
            if (answer == document::Answer::Cancel) return;
            if (answer == document::Answer::Yes) document.Save(dialogs);
        }
        exercises::LoadExercises(document, list, rootPlaces);
    });
}

}  // namespace zelmora::ui

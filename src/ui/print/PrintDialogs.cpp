/*
 * Stands between the user's choice of output and the painter that draws the pages. Printing and
 * preview each prepare a high-resolution printer with the remembered paper, then hand it to the
 * painter; choosing a PDF only yields a path and writes nothing.
 */
#include "ui/print/PrintDialogs.h"

#include <QFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "i18n/PrintTexts.h"
#include "pages/PdfFile.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/QtText.h"
#include "ui/print/PaperChoice.h"

namespace zelmora::ui {

void PrintWithDialog(QWidget* parent, const PagePainter& paint) {
    QPrinter printer(QPrinter::HighResolution);
    // Done before the dialog is built, so that it opens with this paper. Whatever the user changes
    // there is in the printer when paint runs.
    pages::PreparePages(printer, RememberedPaper());
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog_Resultado"));
    if (dialog.exec() != QDialog::Accepted) return;
    paint(printer);
}

void ShowPrintPreview(QWidget* parent, const PagePainter& paint) {
    QPrinter printer(QPrinter::HighResolution);
    pages::PreparePages(printer, RememberedPaper());
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview_Resultado"));
    // Capturing the painter by reference works because exec below does not return until the
    // preview is closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* target) { paint(*target); });
    preview.exec();
}

std::optional<std::string> ChoosePdfToSave(QWidget* parent, const char* objectName, const std::string& title) {
    const i18n::PrintTexts texts = i18n::PrintTextsInForce();
    const auto path = ChooseFileToSave(parent, {objectName, title, texts.PdfFormat + "|*.pdf", ".pdf", {}});
    // The test uses the returned path, which already has its extension: typing "class7" asks about
    // an existing "class7.pdf".
    if (!path || !QFile::exists(QFile::decodeName(path->c_str()))) return path;
    QMessageBox box(QMessageBox::Question, QtFromCp1252(title), QtFromCp1252(texts.Msg_ReplaceFile),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("ReplaceFileBox"));
    // Pressing Enter declines, and any answer but Yes gives the caller the same empty result as a
    // cancelled dialog.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) return std::nullopt;
    return path;
}

}  // namespace zelmora::ui

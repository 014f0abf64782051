/*
 * Turns the worksheet of the displayed calculation into a PNG or SVG file, or into clipboard data
 * in three formats. Both commands start from currentWorksheet(), which reads the document afresh
 * at each click and reports an absent worksheet itself. They share lastOptions_, so what was
 * accepted in the export dialog also shapes later copies. The captions are set apart from the
 * construction, through ApplyCaptions().
 */
#include "ui/picture/PictureCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>

#include "document/BlockWorksheet.h"
#include "document/CalculationDocument.h"
#include "i18n/PictureTexts.h"
#include "pages/WorksheetImage.h"
#include "pictures/PictureTitle.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowParts.h"
#include "ui/picture/PictureExportDialog.h"

namespace zelmora::ui {
namespace {

// The length test comes first because size() - 4 would wrap around for a shorter path. Letter case
// does not count: "root.SVG" gives ".SVG", then ".svg", and matches.
bool isSvgPath(const std::string& path) {
    return path.size() >= 4 && QtFromCp1252(path.substr(path.size() - 4)).toLower() == QStringLiteral(".svg");
}

// Every line gets a line feed, the last one too: the lines "a" and "b" give "a\nb\n".
QString plainText(const base::Lines& lines) {
    QString text;
    for (const std::string& line : lines) text += QtFromCp1252(line) + QLatin1Char('\n');
    return text;
}

}  // namespace

// The document is kept by reference, so it must outlive this object, which `window` owns as its
// QObject parent.
PictureCommands::PictureCommands(QWidget* window, QMenu* fileMenu, QMenu* calculationMenu, QMenu* popupMenu,
                                 const document::CalculationDocument& document)
    : QObject(window), window_(window), document_(document) {
    // Copies made before any export dialog was accepted use this scale, and the first dialog opens
    // with it.
    lastOptions_.scale = 2.0;
    MI_ExportarImagem = AddMenuItem(this, fileMenu, "MI_ExportarImagem", QKeySequence());
    MI_CopiarImagem =
        AddMenuItem(this, calculationMenu, "MI_CopiarImagem", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // This item gets no key of its own: Qt treats one shortcut on two active actions as ambiguous
    // and triggers neither.
    MenuItem_CopiarImagem = AddMenuItem(this, popupMenu, "MenuItem_CopiarImagem", QKeySequence());
    connect(MI_ExportarImagem, &QAction::triggered, this, &PictureCommands::MI_ExportarImagemClick);
    connect(MI_CopiarImagem, &QAction::triggered, this, &PictureCommands::MI_CopiarImagemClick);
    connect(MenuItem_CopiarImagem, &QAction::triggered, this, &PictureCommands::MI_CopiarImagemClick);
}

// The texts are read at each call, so a change of language needs another call. Both copy items
// take the same text.
void PictureCommands::ApplyCaptions() {
    const i18n::PictureTexts t = i18n::PictureTextsInForce();
    MI_ExportarImagem->setText(QtFromCp1252(t.MI_ExportarImagem));
    MI_CopiarImagem->setText(QtFromCp1252(t.MI_CopiarImagem));
    MenuItem_CopiarImagem->setText(QtFromCp1252(t.MI_CopiarImagem));
}

// A missing worksheet and an empty one end alike: the message is shown here and nullopt returned,
// so callers just leave.
std::optional<base::Lines> PictureCommands::currentWorksheet() const {
    std::optional<base::Lines> lines = document::BlockWorksheet(document_, document_.DisplayedNumber());
    if (!lines || lines->empty()) {
        ShowMessage(window_, i18n::PictureTextsInForce().Msg_SemCalculo);
        return std::nullopt;
    }
    return lines;
}

void PictureCommands::MI_ExportarImagemClick() {
    RunGuarded(window_, [this] {
        const std::optional<base::Lines> lines = currentWorksheet();
        if (!lines) return;
        PictureExportDialog dialog(window_, lastOptions_);
        if (dialog.exec() != QDialog::Accepted) return;
        // Kept before the file is chosen: cancelling the file dialog still leaves these options
        // for the next copy or export, while cancelling the options dialog changes nothing.
        lastOptions_ = dialog.Options();
        const i18n::PictureTexts t = i18n::PictureTextsInForce();
        // One filter entry holds both patterns, so the format is taken from the path's extension
        // and not from a chosen filter.
        const auto path = ChooseFileToSave(
            window_, {"SaveDialog_Imagem", t.DialogTitle, t.PictureFormats + "|*.png *.svg", ".png", {}, true});
        if (!path) return;
        // Every extension other than .svg goes to the PNG writer.
        if (isSvgPath(*path))
            base::WriteFileAtomically(*path, pictures::WorksheetSvg(*lines, lastOptions_));
        else
            pages::WritePng(*path, pages::WorksheetImage(*lines, lastOptions_), pictures::PictureTitle(*lines));
        ShowMessage(window_, t.Msg_ImagemGravada);
    });
}

// The image for programs that take pictures, the SVG for those that take it, the text for the rest.
void PictureCommands::MI_CopiarImagemClick() {
    RunGuarded(window_, [this] {
        const std::optional<base::Lines> lines = currentWorksheet();
        if (!lines) return;
        // Not deleted here, because the clipboard takes ownership in setMimeData.
        auto* data = new QMimeData;
        data->setImageData(pages::WorksheetImage(*lines, lastOptions_));
        data->setData(QStringLiteral("image/svg+xml"),
                      QByteArray::fromStdString(pictures::WorksheetSvg(*lines, lastOptions_)));
        data->setText(plainText(*lines));
        QApplication::clipboard()->setMimeData(data);
    });
}

}  // namespace zelmora::ui

// File > Export image... and Copy as image (the Calculation menu and the result's popup menu):
// the current calculation's worksheet as a PNG or SVG file, or on the clipboard as an image
// together with its text.
#pragma once

#include <QObject>

#include <optional>

#include "base/TextLines.h"
#include "pictures/WorksheetPicture.h"

class QAction;
class QMenu;
class QWidget;

namespace zelmora::document {
class CalculationDocument;
}

namespace zelmora::ui {

class PictureCommands : public QObject {
public:
    // Adds Export image to the end of `fileMenu` and Copy as image to `calculationMenu` and
    // `popupMenu`; `window` is the parent of every dialog and must outlive the commands.
    PictureCommands(QWidget* window, QMenu* fileMenu, QMenu* calculationMenu, QMenu* popupMenu,
                    const document::CalculationDocument& document);

    // The items' captions in the language in force.
    void ApplyCaptions();

private:
    std::optional<base::Lines> currentWorksheet() const;
    void MI_ExportarImagemClick();
    void MI_CopiarImagemClick();

    QWidget* window_;
    const document::CalculationDocument& document_;
    pictures::PictureOptions lastOptions_;  // the export dialog's last choice; the copy uses it too
    QAction* MI_ExportarImagem = nullptr;
    QAction* MI_CopiarImagem = nullptr;
    QAction* MenuItem_CopiarImagem = nullptr;
};

}  // namespace zelmora::ui

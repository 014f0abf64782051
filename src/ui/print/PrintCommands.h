// File > Print, Print preview, Export to PDF and the Paper they use, and Calculation > Exercise sheet: the result text
// through the pages library to the printer, the preview or a PDF file, and a generated exercise
// sheet opened as the window's document.
#pragma once

#include <QKeySequence>
#include <QObject>

#include <optional>
#include <vector>

class QAction;
class QMenu;
class QPagedPaintDevice;
class QWidget;

namespace zelmora::document {
class CalculationDocument;
}

namespace zelmora::exercises {
struct Exercise;
}

namespace zelmora::ui {

class DocumentChanges;

class PrintCommands : public QObject {
public:
    // Adds the print items to the end of `fileMenu` and the exercise sheet to the end of
    // `calculationMenu`; `window` is the parent of every dialog and must outlive the commands.
    PrintCommands(QWidget* window, QMenu* fileMenu, QMenu* calculationMenu,
                  const document::CalculationDocument& document, DocumentChanges& changes);

    // The items' captions in the language in force.
    void ApplyCaptions();

private:
    void connectHandlers();
    int paintResult(QPagedPaintDevice& device) const;
    void MI_ImprimirClick();
    void MI_VisualizarImpressaoClick();
    void MI_ExportarPDFClick();
    void MI_FolhaExerciciosClick();
    void openExercises(const std::vector<exercises::Exercise>& list, std::optional<int> rootPlaces);

    QWidget* window_;
    const document::CalculationDocument& document_;
    DocumentChanges& changes_;
    QAction* MI_Imprimir = nullptr;
    QAction* MI_VisualizarImpressao = nullptr;
    QAction* MI_ExportarPDF = nullptr;
    QAction* MI_FolhaExercicios = nullptr;
    QMenu* MI_Papel = nullptr;
};

}  // namespace zelmora::ui

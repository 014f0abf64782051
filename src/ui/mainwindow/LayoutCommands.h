// Calculation > Layout: the program's own worksheet, the box or the division form. The choice
// goes to the calculation document for the worksheets calculated from then on and is kept
// with the user's preferences; each item names in its tooltip and status text where it is taught.
#pragma once

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace zelmora::document {
class CalculationDocument;
}

namespace zelmora::ui {

class LayoutCommands : public QObject {
public:
    // Adds the Layout submenu to the end of calculationMenu and puts the remembered layout into
    // document, which must outlive the commands.
    LayoutCommands(QWidget* window, QMenu* calculationMenu, document::CalculationDocument& document);

    void ApplyCaptions();

private:
    void layoutChosen(QAction* item);

    document::CalculationDocument& document_;
    QMenu* MM_Disposicao = nullptr;
    QActionGroup* layoutGroup_ = nullptr;
    QAction* MI_DisposicaoZelmora = nullptr;
    QAction* MI_DisposicaoCaixa = nullptr;
    QAction* MI_DisposicaoDivisao = nullptr;
};

}  // namespace zelmora::ui

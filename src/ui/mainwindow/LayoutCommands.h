// Calculation > Layout: the program's own worksheet, the box or the division form. The choice
// goes to the calculation document for the worksheets calculated from then on, redraws the
// current one and is kept
// with the user's preferences; each item names in its tooltip and status text where it is taught.
#pragma once

#include <QObject>

#include <functional>

#include "engine/WorksheetLayout.h"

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

    // Called after the layout changed, to show the current calculation anew.
    void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

    // The layout kept in the preferences, put in force as if chosen (the language dialog may
    // have kept a new one).
    void ApplyRemembered();

private:
    void layoutChosen(QAction* item);

    document::CalculationDocument& document_;
    std::function<void()> redraw_;
    QMenu* MM_Disposicao = nullptr;
    QActionGroup* layoutGroup_ = nullptr;
    QAction* MI_DisposicaoZelmora = nullptr;
    QAction* MI_DisposicaoCaixa = nullptr;
    QAction* MI_DisposicaoDivisao = nullptr;
};

// The layout the preferences keep, for the window and for the dialogs that propose one.
engine::WorksheetLayout RememberedLayout();
void RememberLayout(engine::WorksheetLayout layout);

}  // namespace zelmora::ui

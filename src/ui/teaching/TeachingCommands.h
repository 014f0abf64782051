// The main window's teaching commands: View > Step by step and Presenter mode, Calculation > Show
// the trials and Practice, and the result editor's zoom kept between runs. The trials option and
// the zoom live in the user's preferences; both windows start from the radicand in the field.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QLineEdit;
class QMainWindow;
class QMenu;

namespace zelmora::document {
class CalculationDocument;
}

namespace zelmora::ui {

class ResultEditor;
class StepByStepWindow;

class TeachingCommands : public QObject {
public:
    // Adds Show the trials and Practice to the end of `calculationMenu`, and the View menu to
    // the window's menu bar before `menuAfterView`; puts the remembered trials option into
    // `document` and the remembered zoom into `editor`. Everything given must outlive the commands.
    TeachingCommands(QMainWindow* window, QMenu* calculationMenu, QMenu* menuAfterView, const QLineEdit* radicandField,
                     ResultEditor* editor, document::CalculationDocument& document);

    // The items' captions in the language in force.
    void ApplyCaptions();

    // Called after Show the trials changed, to show the current calculation anew.
    void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

private:
    void createItems(QMenu* calculationMenu, QMenu* menuAfterView);
    void applyRememberedChoices();
    void connectHandlers();
    void MI_PassoAPassoClick();
    void MI_ApresentadorClick();
    void MI_MostrarTentativasClick(bool checked);
    void MI_PraticaClick();
    StepByStepWindow* openStepByStep();
    double radicandInField() const;

    QMainWindow* window_;
    const QLineEdit* radicandField_;
    ResultEditor* editor_;
    document::CalculationDocument& document_;
    std::function<void()> redraw_;
    QAction* MI_MostrarTentativas = nullptr;
    QAction* MI_Pratica = nullptr;
    QMenu* MM_Exibir = nullptr;
    QAction* MI_PassoAPasso = nullptr;
    QAction* MI_Apresentador = nullptr;
    QPointer<StepByStepWindow> stepByStepWindow_;
};

}  // namespace zelmora::ui

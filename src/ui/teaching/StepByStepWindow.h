// The current calculation alone, revealed one stage at a time for a class, with the rule
// sentence of each stage above the worksheet. F8 shows the next stage, Shift+F8 the previous,
// Home the first and End the whole calculation. F11 switches presenter mode: full screen, a
// high-contrast theme (T switches light and dark), no line numbers, the head line (radicand and
// root so far) held above the worksheet and the largest type that keeps the step being worked
// whole on screen; Escape leaves it, or closes the window outside it.
#pragma once

#include <QWidget>

#include "base/TextLines.h"
#include "teaching/StepReveal.h"

class QLabel;

namespace zelmora::ui {

class ResultEditor;

class StepByStepWindow : public QWidget {
    Q_OBJECT

public:
    StepByStepWindow(double radicand, bool showTrials, int zoom, QWidget* parent = nullptr);
    // Stages made elsewhere: the exact digits, the school grids.
    StepByStepWindow(teaching::Reveal reveal, int zoom, QWidget* parent = nullptr);

    int StageCount() const { return static_cast<int>(reveal_.stages.size()); }
    int Stage() const { return stage_; }
    int DigitSteps() const { return reveal_.digitSteps; }
    void ShowStage(int stage);
    void NextStage() { ShowStage(stage_ + 1); }
    void PreviousStage() { ShowStage(stage_ - 1); }

    bool Presenting() const { return presenting_; }
    void SetPresenting(bool on);
    bool DarkTheme() const { return dark_; }
    void SetDarkTheme(bool dark);
    ResultEditor* Editor() const { return editor_; }
    // The head line held in view in presenter mode.
    ResultEditor* HeadLine() const { return head_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void bindKeys();
    void applyTheme();
    void fitPresenterZoom();
    void showStageText();
    bool presenterPartFits();
    long widestLinePixels(const base::Lines& lines) const;
    void scrollToCurrentStep();
    void leaveOrClose();

    teaching::Reveal reveal_;
    int stage_ = 0;
    int ownZoom_ = 0;
    bool presenting_ = false;
    bool dark_ = true;
    QLabel* Label_Regra = nullptr;
    QLabel* Label_Etapa = nullptr;
    QLabel* Label_Teclas = nullptr;
    ResultEditor* editor_ = nullptr;
    ResultEditor* head_ = nullptr;
};

}  // namespace zelmora::ui

// Practice with feedback: the learner works a radicand step by step, typing the root digit,
// the product and the remainder; every answer is marked, a wrong one answered with the step's
// hint; the learner may choose to bring down each pair and double the root too, and the
// difficulty of a new radicand. At the end the whole worksheet and the score. Keyboard only: Enter answers, Alt+N
// takes a new radicand (so does Enter once the practice is over), Escape closes, asking first
// when answers would be lost.
#pragma once

#include <QDialog>

#include <memory>
#include <string>

#include "teaching/ChosenPractice.h"
#include "teaching/PracticeSession.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace zelmora::ui {

class ResultEditor;

class PracticeWindow : public QDialog {
    Q_OBJECT

public:
    PracticeWindow(double radicand, QWidget* parent = nullptr);

    // Under exact digits or a school layout: the radicand as the field holds it; the grid grows
    // above the answers as they come.
    PracticeWindow(const std::string& radicandText, const teaching::RevealChoices& choices, QWidget* parent = nullptr);
    void StartTyped(const std::string& radicandText);

    void Start(double radicand);
    const teaching::PracticeSession& Session() const { return *session_; }

    // Escape and the close button: a practice under way is left only when the learner agrees.
    void reject() override;

private:
    void createControls();
    void answer();
    void showQuestion();
    QWidget* createChoices();
    void CheckBox_PassosCompletosToggled(bool on);
    void Button_NovoClick();
    void showEnd();

    void showGridSoFar();

    std::unique_ptr<teaching::PracticeSession> session_;
    teaching::RevealChoices choices_;
    teaching::PracticeGrid grid_;
    QLabel* Label_Titulo = nullptr;
    QLabel* Label_Pergunta = nullptr;
    QLineEdit* Edit_Resposta = nullptr;
    QLabel* Label_Retorno = nullptr;
    QPlainTextEdit* Memo_Historico = nullptr;
    ResultEditor* SynEdit_Pratica = nullptr;
    QLabel* Label_Pontos = nullptr;
    QPushButton* Button_Novo = nullptr;
    QCheckBox* CheckBox_PassosCompletos = nullptr;
    QSpinBox* SpinBox_ParesPratica = nullptr;  // 0: one or two pairs, as the plain practice picks
    QSpinBox* SpinBox_CasasPratica = nullptr;
};

}  // namespace zelmora::ui

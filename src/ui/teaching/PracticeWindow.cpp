/*
 * Runs a square-root practice as a dialog of questions and answers. A PracticeSession holds the
 * questions, the verdicts and the score, while the window passes typed text to it and shows what
 * comes back. Each start replaces the session and resets the widgets; each answer then leads
 * either to the next question or to the closing worksheet and score. The controls must exist
 * before a start, and a session must exist before an answer or an attempt to close. The result
 * editor serves twice: for the growing grid, when there is one, and for the finished worksheet.
 */
#include "ui/teaching/PracticeWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <random>

#include "engine/ConfigLines.h"
#include "teaching/PracticeChoices.h"
#include "teaching/TeachingTexts.h"
#include "ui/common/QtText.h"
#include "ui/common/ReadableColour.h"
#include "ui/common/WindowParts.h"
#include "ui/editor/ResultEditor.h"
#include "ui/teaching/PracticeWindowParts.h"

namespace zelmora::ui {
namespace {

// These are starting colours only; answer() passes them through ReadableOn with the window's
// background, so that they can be read on a dark theme too.
const QColor rightColour(0, 128, 0);
const QColor wrongColour(192, 0, 0);

}  // namespace

PracticeWindow::PracticeWindow(double radicand, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PracticeWindow"));
    setWindowTitle(QtFromCp1252(teaching::CaptionPractice()));
    createControls();
    resize(720, 560);
    Start(radicand);
}

// The choices are kept in choices_, so each radicand taken later with the New button is practised
// under the same ones.
PracticeWindow::PracticeWindow(const std::string& radicandText, const teaching::RevealChoices& choices, QWidget* parent)
    : QDialog(parent), choices_(choices) {
    setObjectName(QStringLiteral("PracticeWindow"));
    setWindowTitle(QtFromCp1252(teaching::CaptionPractice()));
    createControls();
    resize(720, 560);
    StartTyped(radicandText);
}

void PracticeWindow::createControls() {
    Label_Titulo = Named(new QLabel(this), "Label_Titulo");
    MakeBold(Label_Titulo);
    Label_Pergunta = Named(new QLabel(this), "Label_Pergunta");
    Label_Pergunta->setWordWrap(true);
    auto* answerCaption = new QLabel(QtFromCp1252(teaching::CaptionAnswer()), this);
    Edit_Resposta = Named(new QLineEdit(this), "Edit_Resposta");
    answerCaption->setBuddy(Edit_Resposta);
    Label_Retorno = Named(new QLabel(this), "Label_Retorno");
    Label_Retorno->setWordWrap(true);
    Memo_Historico = Named(new QPlainTextEdit(this), "Memo_Historico");
    Memo_Historico->setReadOnly(true);
    // The history never takes the keyboard focus, so Tab does not stop in it on the way from the
    // answer field.
    Memo_Historico->setFocusPolicy(Qt::NoFocus);
    SynEdit_Pratica = Named(new ResultEditor(this), "SynEdit_Pratica");
    Label_Pontos = Named(new QLabel(this), "Label_Pontos");
    MakeBold(Label_Pontos);
    Button_Novo = Named(new QPushButton(QtFromCp1252(teaching::CaptionNewPractice()), this), "Button_Novo");
    Button_Novo->setShortcut(QKeySequence(Qt::ALT | Qt::Key_N));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the answer
    // field would then also press this one and throw the practice away.
    Button_Novo->setAutoDefault(false);
    NamePracticeParts(this, Memo_Historico, SynEdit_Pratica, Label_Retorno);

    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(answerCaption);
    answerRow->addWidget(Edit_Resposta, 1);
    answerRow->addWidget(Button_Novo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label_Titulo);
    layout->addWidget(createChoices());
    layout->addWidget(Label_Pergunta);
    layout->addLayout(answerRow);
    layout->addWidget(Label_Retorno);
    layout->addWidget(Memo_Historico, 1);
    // With a grid on show, the history and the editor are visible together and share the spare
    // height one to two.
    layout->addWidget(SynEdit_Pratica, 2);
    layout->addWidget(Label_Pontos);

    connect(Edit_Resposta, &QLineEdit::returnPressed, this, &PracticeWindow::answer);
    connect(Button_Novo, &QPushButton::clicked, this, &PracticeWindow::Button_NovoClick);
}

QWidget* PracticeWindow::createChoices() {
    const teaching::PracticeChoiceTexts t = teaching::PracticeChoiceTextsInForce();
    auto* choices = new QWidget(this);
    CheckBox_PassosCompletos =
        Named(new QCheckBox(QtFromCp1252(t.CheckBox_PassosCompletos), choices), "CheckBox_PassosCompletos");
    SpinBox_ParesPratica = Named(new QSpinBox(choices), "SpinBox_ParesPratica");
    SpinBox_ParesPratica->setRange(0, teaching::MaxPracticePairs);
    // Zero is the lowest value and is displayed as this text. It stands for no fixed number of
    // pairs, and Button_NovoClick treats it separately.
    SpinBox_ParesPratica->setSpecialValueText(QStringLiteral("1\u20132"));
    SpinBox_CasasPratica = Named(new QSpinBox(choices), "SpinBox_CasasPratica");
    SpinBox_CasasPratica->setRange(0, teaching::MaxPracticeDecimals);
    auto* pairsCaption = new QLabel(QtFromCp1252(t.Label_ParesPratica), choices);
    pairsCaption->setBuddy(SpinBox_ParesPratica);
    auto* placesCaption = new QLabel(QtFromCp1252(t.Label_CasasPratica), choices);
    placesCaption->setBuddy(SpinBox_CasasPratica);
    auto* row = new QHBoxLayout(choices);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(CheckBox_PassosCompletos);
    row->addStretch();
    row->addWidget(pairsCaption);
    row->addWidget(SpinBox_ParesPratica);
    row->addWidget(placesCaption);
    row->addWidget(SpinBox_CasasPratica);
    connect(CheckBox_PassosCompletos, &QCheckBox::toggled, this, &PracticeWindow::CheckBox_PassosCompletosToggled);
    return choices;
}

void PracticeWindow::CheckBox_PassosCompletosToggled(bool on) {
    // Without a session there is nothing to switch; Start and StartTyped read the box themselves
    // when they make one.
    if (!session_) return;
    session_->AskFullSteps(on);
    // The question is shown again because the switch may have changed it. This also clears a
    // half-typed answer. After the end the worksheet stays as it is.
    if (!session_->Finished()) showQuestion();
}

void PracticeWindow::Button_NovoClick() {
    std::random_device seed;
    const int pairs = SpinBox_ParesPratica->value();
    const int places = SpinBox_CasasPratica->value();
    // With both boxes at zero the radicand comes from the general random choice, without a
    // difficulty.
    if (pairs == 0 && places == 0) {
        StartTyped(engine::PFormatNum(teaching::RandomPracticeRadicand(seed())));
        return;
    }
    // Once decimal places are asked for, a pair count is needed, so zero becomes 2: boxes at 0 and
    // 3 give a difficulty of 2 pairs and 3 places, while 4 and 0 stay as they are.
    const teaching::PracticeDifficulty difficulty{pairs == 0 ? 2 : pairs, places};
    // The number is formatted to text and read back like a typed one, so that random radicands
    // take the same path through the choices.
    StartTyped(
        engine::PFormatNum(teaching::PracticeRadicand(seed(), difficulty, engine::FormatInForce().DecimalPlaces)));
}

void PracticeWindow::Start(double radicand) {
    // A negative radicand is practised as 0, and the title below repeats the rule so that both
    // name the same number: -9 gives a practice of 0.
    session_ = std::make_unique<teaching::PracticeSession>(radicand < 0 ? 0.0 : radicand);
    session_->AskFullSteps(CheckBox_PassosCompletos->isChecked());
    Label_Titulo->setText(QtFromCp1252(teaching::PracticeOf(engine::PFormatNum(radicand < 0 ? 0.0 : radicand))));
    Memo_Historico->clear();
    Label_Retorno->clear();
    Label_Pontos->clear();
    SynEdit_Pratica->ShowText(std::string());
    SynEdit_Pratica->hide();
    Memo_Historico->show();
    Edit_Resposta->setEnabled(true);
    // While answering, Enter belongs to the answer field alone.
    Button_Novo->setAutoDefault(false);
    Button_Novo->setDefault(false);
    showQuestion();
    Edit_Resposta->setFocus();
}

void PracticeWindow::StartTyped(const std::string& radicandText) {
    // Dropping the old grid first matters for the plain path, where showGridSoFar must find no
    // stages and leave the editor hidden.
    grid_ = {};
    if (teaching::PlainChoices(choices_)) {
        Start(engine::PCFormatNum(radicandText));
        return;
    }
    // Grid and session are built from the same text and choices, since PracticeGridSoFar later
    // combines the two. The text goes to both as typed, not as a double.
    grid_ = teaching::PracticeGridTyped(radicandText, choices_);
    session_ = std::make_unique<teaching::PracticeSession>(teaching::PracticeTyped(radicandText, choices_));
    session_->AskFullSteps(CheckBox_PassosCompletos->isChecked());
    Label_Titulo->setText(QtFromCp1252(teaching::PracticeOf(teaching::PracticeRadicandShown(radicandText, choices_))));
    Memo_Historico->clear();
    Label_Retorno->clear();
    Label_Pontos->clear();
    SynEdit_Pratica->ShowText(std::string());
    SynEdit_Pratica->hide();
    Memo_Historico->show();
    Edit_Resposta->setEnabled(true);
    // This must follow the hiding of the editor above, because it brings the editor back when the
    // grid has stages.
    showQuestion();
    Edit_Resposta->setFocus();
}

// The grid stands above the answers while the practice goes on.
void PracticeWindow::showGridSoFar() {
    // A plain practice has an empty grid and shows only the history until the end.
    if (grid_.StageCount() == 0) return;
    SynEdit_Pratica->show();
    SynEdit_Pratica->ShowText(teaching::PracticeGridSoFar(*session_, grid_));
}

void PracticeWindow::showQuestion() {
    Label_Pergunta->setText(QtFromCp1252(session_->Question()));
    Edit_Resposta->clear();
    showGridSoFar();
}

void PracticeWindow::answer() {
    if (session_->Finished()) return;
    // Taken before Answer, which may move the session on; the history must pair the typed text
    // with the question it was meant for.
    const std::string question = session_->Question();
    const std::string typed = Cp1252FromQt(Edit_Resposta->text());
    const teaching::Feedback feedback = session_->Answer(typed);
    const bool right = feedback.verdict == teaching::Verdict::Right;
    SetTextColour(Label_Retorno, ReadableOn(right ? rightColour : wrongColour, palette().color(QPalette::Window)));
    Label_Retorno->setText(QtFromCp1252(feedback.message));
    // Text that is not a number gets its message in the label but no line in the history. A wrong
    // number gets two lines: the question with the answer and a cross, then the indented message.
    if (feedback.verdict != teaching::Verdict::NotANumber) {
        const QString mark = right ? QStringLiteral(u"  \u2714") : QStringLiteral(u"  \u2718");
        Memo_Historico->appendPlainText(QtFromCp1252(question + " " + typed) + mark);
        if (!right) Memo_Historico->appendPlainText(QtFromCp1252("    " + feedback.message));
    }
    if (session_->Finished()) {
        showEnd();
    } else {
        // Also reached after a wrong answer or unreadable text; the session decides which question
        // comes next, and the field is emptied in each case.
        showQuestion();
    }
}

void PracticeWindow::showEnd() {
    Label_Pergunta->clear();
    Edit_Resposta->clear();
    Edit_Resposta->setEnabled(false);
    Memo_Historico->hide();
    SynEdit_Pratica->show();
    SynEdit_Pratica->ShowText(session_->Worksheet());
    Label_Pontos->setText(QtFromCp1252(session_->ScoreText()));
    // Enter now takes a new radicand, once the Enter that gave the last answer is over; a focus
    // given as the keyboard gives it is drawn.
    Button_Novo->setFocus(Qt::TabFocusReason);
    // returnPressed is emitted while the Enter key is still being handled, and the dialog sees
    // that key afterwards. A default button set at once would be pressed by it and the worksheet
    // would vanish. The zero timer waits for the event loop, and with the button as its context it
    // is dropped if the button is destroyed first.
    QTimer::singleShot(0, Button_Novo, [button = Button_Novo] {
        button->setAutoDefault(true);
        button->setDefault(true);
    });
}

void PracticeWindow::reject() {
    // The history doubles as the sign that something was answered, so a practice with no recorded
    // answer, or a finished one, closes without a question. Escape and the window's close button
    // both arrive here through QDialog.
    const bool underWay = !session_->Finished() && !Memo_Historico->toPlainText().isEmpty();
    if (underWay && !ConfirmLeavingPractice(this)) return;
    QDialog::reject();
}

}  // namespace zelmora::ui

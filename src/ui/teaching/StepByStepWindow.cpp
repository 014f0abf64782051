#include "ui/teaching/StepByStepWindow.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

#include "base/TextLines.h"
#include "teaching/TeachingTexts.h"
#include "ui/common/QtText.h"
#include "ui/common/WindowParts.h"
#include "ui/editor/ResultEditor.h"

namespace zelmora::ui {
namespace {

struct Theme {
    QColor paper, ink, accent;
};

Theme themeFor(bool presenting, bool dark) {
    if (!presenting) return {Qt::white, Qt::black, QColor(0, 0, 128)};
    if (dark) return {Qt::black, Qt::white, QColor(255, 220, 0)};
    return {Qt::white, Qt::black, QColor(0, 0, 160)};
}

// The widest line of the text, in characters.
int widestLine(const std::string& text) {
    std::size_t widest = 1;
    for (const std::string& line : base::SplitLines(text)) widest = std::max(widest, line.size());
    return static_cast<int>(widest);
}

}  // namespace

StepByStepWindow::StepByStepWindow(double radicand, bool showTrials, int zoom, QWidget* parent)
    : StepByStepWindow(teaching::RevealCalculation(radicand, showTrials), zoom, parent) {}

StepByStepWindow::StepByStepWindow(teaching::Reveal reveal, int zoom, QWidget* parent)
    : QWidget(parent, Qt::Window), reveal_(std::move(reveal)), ownZoom_(zoom) {
    setObjectName(QStringLiteral("StepByStepWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    bindKeys();
    editor_->SetZoomLevel(zoom);
    applyTheme();
    resize(760, 560);
    ShowStage(0);
}

void StepByStepWindow::createControls() {
    setWindowTitle(QtFromCp1252(teaching::CaptionStepByStep()));
    Label_Regra = Named(new QLabel(this), "Label_Regra");
    Label_Regra->setWordWrap(true);
    MakeBold(Label_Regra);
    Label_Etapa = Named(new QLabel(this), "Label_Etapa");
    Label_Teclas = Named(new QLabel(QtFromCp1252(teaching::CaptionKeys()), this), "Label_Teclas");
    editor_ = Named(new ResultEditor(this), "SynEdit_PassoAPasso");
    editor_->setFocusPolicy(Qt::NoFocus);
    editor_->SendScintilla(ResultEditor::SCI_SETCARETWIDTH, 0L);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label_Etapa);
    layout->addWidget(Label_Regra);
    layout->addWidget(editor_, 1);
    layout->addWidget(Label_Teclas);
}

void StepByStepWindow::bindKeys() {
    const auto key = [this](QKeySequence sequence, auto handler) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    key(QKeySequence(Qt::Key_F8), [this] { NextStage(); });
    key(QKeySequence(Qt::SHIFT | Qt::Key_F8), [this] { PreviousStage(); });
    key(QKeySequence(Qt::Key_Home), [this] { ShowStage(0); });
    key(QKeySequence(Qt::Key_End), [this] { ShowStage(StageCount() - 1); });
    key(QKeySequence(Qt::Key_F11), [this] { SetPresenting(!presenting_); });
    key(QKeySequence(Qt::Key_T), [this] { SetDarkTheme(!dark_); });
    key(QKeySequence(Qt::Key_Escape), [this] { leaveOrClose(); });
}

void StepByStepWindow::ShowStage(int stage) {
    stage_ = std::clamp(stage, 0, StageCount() - 1);
    const teaching::RevealStage& shown = reveal_.stages[static_cast<std::size_t>(stage_)];
    Label_Etapa->setText(QtFromCp1252(teaching::StageOf(stage_ + 1, StageCount())));
    Label_Regra->setText(QtFromCp1252(shown.rule));
    editor_->ShowText(shown.worksheet);
    // The newest lines stay in view.
    editor_->PlaceCaret(shown.worksheet.size());
}

void StepByStepWindow::SetPresenting(bool on) {
    if (on == presenting_) return;
    presenting_ = on;
    if (on) {
        ownZoom_ = editor_->ZoomLevel();
        showFullScreen();
    } else {
        showNormal();
        editor_->SetZoomLevel(ownZoom_);
    }
    applyTheme();
    fitPresenterZoom();
}

void StepByStepWindow::SetDarkTheme(bool dark) {
    dark_ = dark;
    applyTheme();
}

void StepByStepWindow::applyTheme() {
    const Theme theme = themeFor(presenting_, dark_);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, presenting_ ? theme.paper : QPalette().color(QPalette::Window));
    colours.setColor(QPalette::WindowText, presenting_ ? theme.ink : QPalette().color(QPalette::WindowText));
    setPalette(colours);
    setAutoFillBackground(true);
    SetTextColour(Label_Regra, theme.accent);
    QPalette editorColours = editor_->palette();
    editorColours.setColor(QPalette::Window, theme.paper);
    editorColours.setColor(QPalette::WindowText, presenting_ ? theme.ink : QColor(Qt::darkGray));
    editor_->setPalette(editorColours);
    editor_->setPaper(theme.paper);
    editor_->setColor(theme.ink);
    editor_->setEdgeMode(presenting_ ? QsciScintilla::EdgeNone : QsciScintilla::EdgeLine);
    Label_Teclas->setVisible(!presenting_);
}

void StepByStepWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitPresenterZoom();
}

// The largest zoom at which the widest line of the whole calculation fits the screen's width,
// with the rule sentence in type of a similar size.
void StepByStepWindow::fitPresenterZoom() {
    QFont ruleFont = font();
    ruleFont.setBold(true);
    if (!presenting_) {
        Label_Regra->setFont(ruleFont);
        Label_Etapa->setFont(font());
        return;
    }
    const int columns = widestLine(reveal_.stages.back().worksheet) + 2;
    const int available = editor_->viewport()->width() + editor_->GutterWidth();
    int zoom = 0;
    for (int candidate = 1; candidate <= ResultEditor::MaximumZoom; ++candidate) {
        QFont font = editor_->font();
        font.setPointSizeF(editor_->font().pointSizeF() + candidate);
        const QFontMetricsF metrics(font);
        const double needed = metrics.horizontalAdvance(QLatin1Char('0')) * (columns + 4);
        if (needed > available) break;
        zoom = candidate;
    }
    editor_->SetZoomLevel(zoom);
    ruleFont.setPointSizeF(editor_->ZoomedFont().pointSizeF());
    Label_Regra->setFont(ruleFont);
    Label_Etapa->setFont(ruleFont);
    editor_->PlaceCaret(reveal_.stages[static_cast<std::size_t>(stage_)].worksheet.size());
}

void StepByStepWindow::leaveOrClose() {
    if (presenting_) {
        SetPresenting(false);
    } else {
        close();
    }
}

}  // namespace zelmora::ui

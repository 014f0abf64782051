/*
 * Shows the stages of a Reveal one at a time and, in presenter mode, sizes the type to the screen.
 * Keys and callers go through ShowStage, which sets the labels and has showStageText fill the
 * editors. SetPresenting switches the mode, and its steps depend on their order: the theme and the
 * texts must be in place before fitPresenterZoom measures. That search tries zooms on the real
 * layout through presenterPartFits, then scrollToCurrentStep places the view. Both count lines
 * from stepFrom, the index of the step's first line in the worksheet with the head line as 0.
 */
#include "ui/teaching/StepByStepWindow.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

#include "base/TextLines.h"
#include "teaching/TeachingAccessTexts.h"
#include "teaching/TeachingTexts.h"
#include "ui/common/QtText.h"
#include "ui/common/ReadableColour.h"
#include "ui/common/WindowParts.h"
#include "ui/editor/ResultEditor.h"

namespace zelmora::ui {
namespace {

struct Theme {
    QColor paper, ink, accent;
};

// The dark choice counts only while presenting; outside it the colours are fixed.
Theme themeFor(bool presenting, bool dark) {
    if (!presenting) return {Qt::white, Qt::black, QColor(0, 0, 128)};
    if (dark) return {Qt::black, Qt::white, QColor(255, 220, 0)};
    return {Qt::white, Qt::black, QColor(0, 0, 160)};
}

// The lines after the first, CR LF after each.
std::string withoutHeadLine(const base::Lines& lines) {
    // Three lines "a", "b", "c" give "b" and "c", each with its line end; no line or a single one
    // gives an empty text.
    std::string text;
    for (std::size_t i = 1; i < lines.size(); ++i) text += lines[i] + "\r\n";
    return text;
}

void showAsProjection(ResultEditor* editor) {
    editor->SetLineNumbersShown(false);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// A screen reader meets the view as a window of its own, not as an unnamed part of another.
QAccessibleInterface* accessibleStepWindow(const QString& className, QObject* object) {
    // The null result leaves other objects to the remaining factories and to Qt's own choice; the
    // widget test makes the cast below valid.
    if (className != QLatin1String(StepByStepWindow::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

StepByStepWindow::StepByStepWindow(double radicand, bool showTrials, int zoom, QWidget* parent)
    : StepByStepWindow(teaching::RevealCalculation(radicand, showTrials), zoom, parent) {}

StepByStepWindow::StepByStepWindow(teaching::Reveal reveal, int zoom, QWidget* parent)
    : QWidget(parent, Qt::Window), reveal_(std::move(reveal)), ownZoom_(zoom) {
    // A static local, so the factory is installed once for the process, however many of these
    // windows are opened.
    static const bool accessibleAsWindow = (QAccessible::installFactory(accessibleStepWindow), true);
    (void)accessibleAsWindow;
    setObjectName(QStringLiteral("StepByStepWindow"));
    // The window deletes itself once closed, so it has to be created with new and must not be used
    // after close().
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    bindKeys();
    editor_->SetZoomLevel(zoom);
    applyTheme();
    resize(760, 560);
    // Comes last because it fills the controls. The reveal must hold at least one stage, since
    // ShowStage clamps to the range 0 to StageCount() - 1 and then reads that stage.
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
    // An editor with the focus could take Home, End or T for itself before the window's shortcuts
    // get them.
    editor_->setFocusPolicy(Qt::NoFocus);
    // Width 0 makes the caret invisible; it still exists, and showStageText moves it to bring the
    // newest lines into view.
    editor_->SendScintilla(ResultEditor::SCI_SETCARETWIDTH, 0L);
    head_ = Named(new ResultEditor(this), "SynEdit_Cabecalho");
    head_->setFocusPolicy(Qt::NoFocus);
    head_->SendScintilla(ResultEditor::SCI_SETCARETWIDTH, 0L);
    head_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    showAsProjection(head_);
    head_->hide();

    setAccessibleName(windowTitle());
    Label_Regra->setAccessibleName(QtFromCp1252(teaching::StepRuleName()));
    editor_->setAccessibleName(QtFromCp1252(teaching::StepWorksheetName()));
    head_->setAccessibleName(QtFromCp1252(teaching::StepHeadLineName()));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label_Etapa);
    layout->addWidget(Label_Regra);
    layout->addWidget(head_);
    layout->addWidget(editor_, 1);
    layout->addWidget(Label_Teclas);
}

void StepByStepWindow::bindKeys() {
    const auto key = [this](QKeySequence sequence, auto handler) {
        auto* shortcut = new QShortcut(sequence, this);
        // Window context lets the keys work wherever the focus is inside this window, but not in
        // the main window, which has F8 and F11 of its own.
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
    // Clamping makes the ends firm: the next stage after the last shows the last again, and the
    // one before the first stays at 0.
    stage_ = std::clamp(stage, 0, StageCount() - 1);
    const teaching::RevealStage& shown = reveal_.stages[static_cast<std::size_t>(stage_)];
    Label_Etapa->setText(QtFromCp1252(teaching::StageOf(stage_ + 1, StageCount())));
    Label_Regra->setText(QtFromCp1252(shown.rule));
    showStageText();
    // The widest line and the height of the step differ from stage to stage, so the zoom is fitted
    // anew for each.
    if (presenting_) fitPresenterZoom();
}

// Outside presenter mode the whole stage with its newest lines in view; in it, the head line
// above and the rest below.
void StepByStepWindow::showStageText() {
    const teaching::RevealStage& shown = reveal_.stages[static_cast<std::size_t>(stage_)];
    if (!presenting_) {
        editor_->ShowText(shown.worksheet);
        editor_->PlaceCaret(shown.worksheet.size());
        return;
    }
    const base::Lines lines = base::SplitLines(shown.worksheet);
    head_->ShowText(lines.empty() ? std::string() : lines.front());
    editor_->ShowText(withoutHeadLine(lines));
}

void StepByStepWindow::SetPresenting(bool on) {
    // Entering twice would otherwise store the fitted presenter zoom as ownZoom_, and the user's
    // own zoom would be lost.
    if (on == presenting_) return;
    presenting_ = on;
    if (on) {
        // Saved before going full screen, because the resize that follows leads to
        // fitPresenterZoom, which changes the zoom.
        ownZoom_ = editor_->ZoomLevel();
        showFullScreen();
    } else {
        showNormal();
        // presenting_ is already false here, so a resize on the way back cannot fit the zoom again
        // over the restored one.
        editor_->SetZoomLevel(ownZoom_);
    }
    editor_->SetLineNumbersShown(!on);
    editor_->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    head_->setVisible(on);
    // Before the fit, since it shows or hides the line of keys and so changes the height left for
    // the editor.
    applyTheme();
    showStageText();
    // Needed on leaving as well: outside presenter mode it gives the two labels their ordinary
    // fonts back.
    fitPresenterZoom();
}

void StepByStepWindow::SetDarkTheme(bool dark) {
    dark_ = dark;
    applyTheme();
}

void StepByStepWindow::applyTheme() {
    const Theme theme = themeFor(presenting_, dark_);
    QPalette colours = palette();
    // A default-made QPalette carries the application's colours, which undoes the presenter theme
    // that palette() may still hold.
    colours.setColor(QPalette::Window, presenting_ ? theme.paper : QPalette().color(QPalette::Window));
    colours.setColor(QPalette::WindowText, presenting_ ? theme.ink : QPalette().color(QPalette::WindowText));
    setPalette(colours);
    setAutoFillBackground(true);
    SetTextColour(Label_Regra, ReadableOn(theme.accent, colours.color(QPalette::Window)));
    QPalette editorColours = editor_->palette();
    editorColours.setColor(QPalette::Window, theme.paper);
    editorColours.setColor(QPalette::WindowText, presenting_ ? theme.ink : ReadableOn(Qt::darkGray, theme.paper));
    editor_->setPalette(editorColours);
    editor_->setPaper(theme.paper);
    editor_->setColor(theme.ink);
    editor_->setEdgeMode(presenting_ ? QsciScintilla::EdgeNone : QsciScintilla::EdgeLine);
    head_->setPalette(editorColours);
    head_->setPaper(theme.paper);
    head_->setColor(theme.ink);
    head_->setEdgeMode(QsciScintilla::EdgeNone);
    Label_Teclas->setVisible(!presenting_);
}

void StepByStepWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitPresenterZoom();
}

// The largest zoom at which the widest line of the stage fits the width and the step being
// worked fits the height below the held head line, with the rule sentence in type of a similar
// size. Measured on the laid-out window, so the rule's wrapped lines count too.
void StepByStepWindow::fitPresenterZoom() {
    QFont ruleFont = font();
    ruleFont.setBold(true);
    // The editor's zoom is left alone here, as it is the user's own; only the label fonts are
    // reset.
    if (!presenting_) {
        Label_Regra->setFont(ruleFont);
        Label_Etapa->setFont(font());
        return;
    }
    const auto tryZoom = [&](int zoom) {
        editor_->SetZoomLevel(zoom);
        head_->SetZoomLevel(zoom);
        ruleFont.setPointSizeF(editor_->ZoomedFont().pointSizeF());
        Label_Regra->setFont(ruleFont);
        Label_Etapa->setFont(ruleFont);
        return presenterPartFits();
    };
    // Larger type never fits where smaller did not, so the largest that fits is searched for.
    int fits = 0;
    // Between the two bounds lies the answer: fits is taken as usable and tooLarge as not. If the
    // maximum were 20, the bounds 0 and 21 would try 10 (fits), 15 (not), 12 (fits) and 13 (not),
    // and end with 12. Zoom 0 is never tried in the loop and is the result when nothing larger
    // fits.
    int tooLarge = ResultEditor::MaximumZoom + 1;
    while (tooLarge - fits > 1) {
        const int middle = (fits + tooLarge) / 2;
        if (tryZoom(middle))
            fits = middle;
        else
            tooLarge = middle;
    }
    // Each try leaves its zoom on the window, and the last one may have been too large (13 in the
    // example), so the result is set again before scrolling.
    tryZoom(fits);
    scrollToCurrentStep();
}

// The widest of the lines as the editor draws them, the dashes and signs in their own widths.
long StepByStepWindow::widestLinePixels(const base::Lines& lines) const {
    long widest = 0;
    for (const std::string& line : lines) {
        // The editor is asked in UTF-8, where a dash that is one byte in code page 1252 takes
        // three.
        const QByteArray utf8 = QtFromCp1252(line).toUtf8();
        widest = std::max(widest, editor_->SendScintilla(ResultEditor::SCI_TEXTWIDTH, 0UL, utf8.constData()));
    }
    return widest;
}

// Lays the window out at the zoom set and tells whether the widest line and the current step fit.
bool StepByStepWindow::presenterPartFits() {
    const long lineHeight = editor_->SendScintilla(ResultEditor::SCI_TEXTHEIGHT, 0L);
    // One line, the frame on both sides and 2 pixels to spare: a line of 30 with a frame of 1
    // gives 34. It must be set before the layout runs, as it takes height from the editor.
    head_->setFixedHeight(static_cast<int>(lineHeight) + 2 * head_->frameWidth() + 2);
    // Applies the new fonts and heights at once; otherwise the viewport sizes read below would
    // still belong to the zoom tried before.
    layout()->activate();
    const teaching::RevealStage& shown = reveal_.stages[static_cast<std::size_t>(stage_)];
    const base::Lines lines = base::SplitLines(shown.worksheet);
    const long digitWidth = editor_->SendScintilla(ResultEditor::SCI_TEXTWIDTH, 0UL, "0");
    // Lines from the step's first to the last, never counting the head line, which has its own
    // editor: 12 lines with stepFrom 8 give 4 rows, and stepFrom 0 gives 11.
    const long rows = static_cast<long>(lines.size()) - static_cast<long>(std::max<std::size_t>(shown.stepFrom, 1));
    // Two digit widths are kept free beside the widest line.
    const bool wide = widestLinePixels(lines) + 2 * digitWidth <= editor_->viewport()->width();
    const bool high = lineHeight * std::max(rows, 1L) <= editor_->viewport()->height();
    return wide && high;
}

// The step being worked whole in view, its newest line as low as it may be.
void StepByStepWindow::scrollToCurrentStep() {
    const teaching::RevealStage& shown = reveal_.stages[static_cast<std::size_t>(stage_)];
    const long shownLines = static_cast<long>(base::SplitLines(shown.worksheet).size()) - 1;
    const long onScreen = editor_->SendScintilla(ResultEditor::SCI_LINESONSCREEN);
    const long stepFirst = std::max(0L, static_cast<long>(shown.stepFrom) - 1);
    // Line numbers here are those of the editor without the head line. With 12 lines and stepFrom
    // 8 there are 11 lines and the step starts at 7: a screen of 6 lines starts at 5 and ends with
    // the newest line, a screen of 3 would start at 8 but is held at 7, and a screen of 20 starts
    // at 0.
    const long first = std::clamp(shownLines - onScreen, 0L, stepFirst);
    editor_->SendScintilla(ResultEditor::SCI_SETFIRSTVISIBLELINE, first);
    editor_->SendScintilla(ResultEditor::SCI_SETXOFFSET, 0L);
    head_->SendScintilla(ResultEditor::SCI_SETFIRSTVISIBLELINE, 0L);
    head_->SendScintilla(ResultEditor::SCI_SETXOFFSET, 0L);
}

void StepByStepWindow::leaveOrClose() {
    if (presenting_) {
        SetPresenting(false);
    } else {
        close();
    }
}

}  // namespace zelmora::ui

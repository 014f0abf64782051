/*
 * Shows a cp1252 text read-only with line numbers in a gutter beside it, and translates between
 * the callers' cp1252 positions and Scintilla's UTF-8 byte positions. ShowText replaces the whole
 * text and ReplaceRange a part; both lift the read-only state just for the change and then measure
 * the gutter again. Positions come in through editorPosition and the selection goes out through
 * cp1252Position, and both rely on the line character index the constructor allocates. Anything
 * that alters the line count, font size or viewport must be followed by updateGutter, which sets
 * the viewport's margin and puts the gutter into it.
 */
#include "ui/editor/ResultEditor.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <climits>

#include "ui/common/QtText.h"
#include "ui/editor/EditorAccessibility.h"

namespace zelmora::ui {

namespace {

constexpr int characterHeightPixels = 13;
constexpr int gutterPadding = 4;

QFont resultFont() {
    QFont font;
    if (QFontDatabase::families().contains(QStringLiteral("Lucida Console"))) {
        font = QFont(QStringLiteral("Lucida Console"));
    } else {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    font = FixedPitchOr(font);
    font.setFixedPitch(true);
    font.setStretch(QFont::Unstretched);
    font.setStyleHint(QFont::Monospace);
    // Scintilla sizes its fonts in points only.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dotsPerInch = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    // 13 pixels at 96 DPI are 9.75 points, rounded to 10; at 120 DPI they are 7.8, rounded to 8.
    font.setPointSize(qRound(characterHeightPixels * 72.0 / dotsPerInch));
    return font;
}

// Counts the UTF-8 bytes of one UTF-16 unit: "A" takes 1, "é" (U+00E9) 2 and "€" (U+20AC) 3.
// Four-byte characters need two units, which a cp1252 byte never becomes.
int utf8Length(QChar c) {
    const ushort u = c.unicode();
    if (u < 0x80) return 1;
    if (u < 0x800) return 2;
    return 3;
}

}  // namespace

// A desktop whose theme names no fixed font hands a proportional one as "fixed", which would
// break the worksheet's columns.
QFont FixedPitchOr(const QFont& wanted) {
    // QFontInfo describes the font the system really supplies, so a family that is missing and
    // silently replaced is noticed here, although the QFont still carries its name.
    if (QFontInfo(wanted).fixedPitch()) return wanted;
    for (const char* family : {"DejaVu Sans Mono", "Liberation Mono"}) {
        QFont candidate = wanted;
        candidate.setFamilies({QString::fromLatin1(family)});
        if (QFontInfo(candidate).fixedPitch()) return candidate;
    }
    QFont monospace = wanted;
    monospace.setFamilies({QStringLiteral("Monospace")});
    monospace.setStyleHint(QFont::Monospace);
    return monospace;
}

// Line numbers counted from 0, which Scintilla's own number margin cannot do; drawn beside
// the text area from the editor's first visible line.
class LineNumberGutter : public QWidget {
public:
    explicit LineNumberGutter(ResultEditor* editor) : QWidget(editor), editor_(editor) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setFont(editor_->ZoomedFont());
        painter.setPen(palette().color(QPalette::WindowText));
        const long first = editor_->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
        const long lineCount = editor_->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
        const int lineHeight = static_cast<int>(editor_->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0L));
        // With a height of 0 the loop below would never move down and would draw the numbers on
        // top of each other.
        if (lineHeight <= 0) return;
        const int textWidth = width() - gutterPadding / 2;
        // A display line equals a document line only because wrapping is off. The loop ends at the
        // gutter's lower edge or the last line, so a long text costs no more than a screenful.
        for (long line = first, y = 0; line < lineCount && y < height(); ++line, y += lineHeight) {
            painter.drawText(QRect(0, static_cast<int>(y), textWidth, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(line));
        }
    }

private:
    ResultEditor* editor_;
};

ResultEditor::ResultEditor(QWidget* parent)
    : QsciScintilla(parent),
      gutter_(new LineNumberGutter(this)),
      accessibility_(std::make_unique<EditorAccessibility>(this)) {
    // The byte counts of editorPosition and the character index below both need a buffer that
    // holds UTF-8.
    setUtf8(true);
    // Scintilla keeps the character position of every line start up to date through each edit,
    // so a cp1252 position is found from its line without reading the text before it.
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, static_cast<long>(SC_LINECHARACTERINDEX_UTF32));
    applyLook();
    bindKeys();
    setReadOnly(true);
    // Scintilla also raises this signal after scrolling, when the gutter has to start from another
    // line.
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { gutter_->update(); });
    followZoom();
    updateGutter();
}

ResultEditor::~ResultEditor() = default;

void ResultEditor::applyLook() {
    setFont(resultFont());
    // The user cannot edit the text, so an undo history would only hold on to replaced passages.
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    SendScintilla(SCI_SETHSCROLLBAR, 0L);
    SendScintilla(SCI_SETVSCROLLBAR, 1L);
    setWrapMode(WrapNone);
    setEdgeMode(EdgeLine);
    // The edge is a drawn line; it neither wraps nor limits the text.
    setEdgeColumn(RightMarginColumn);
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);
    setMarginWidth(2, 0);
    SendScintilla(SCI_SETMARGINLEFT, 0L, 4L);
    setCaretLineVisible(false);
    setBraceMatching(NoBraceMatch);
}

void ResultEditor::bindKeys() {
    QsciCommandSet* commands = standardCommands();
    // Ctrl+A belongs to the File menu's Open; Ctrl+T is the editor's select-all key.
    commands->find(QsciCommand::LineTranspose)->setKey(0);
    // Ctrl+T is Scintilla's default key for transposing lines, so LineTranspose had to give it up
    // first.
    commands->find(QsciCommand::SelectAll)->setKey((Qt::CTRL | Qt::Key_T).toCombined());
    commands->find(QsciCommand::SelectAll)->setAlternateKey(0);
    commands->find(QsciCommand::SelectionCopy)->setKey((Qt::CTRL | Qt::Key_C).toCombined());
    commands->find(QsciCommand::SelectionCopy)->setAlternateKey((Qt::CTRL | Qt::Key_Insert).toCombined());
    commands->find(QsciCommand::LineDelete)->setKey(0);
}

void ResultEditor::ShowText(const std::string& cp1252) {
    setReadOnly(false);
    setText(QtFromCp1252(cp1252));
    setReadOnly(true);
    // A new text starts at its top with nothing selected.
    PlaceCaret(0);
    updateGutter();
}

// Both ends are translated before the text changes, while the positions still refer to the old
// text. In "a€b", start 1 and removed 1 give bytes 1 and 4, so all three bytes of "€" go; removed
// 0 only inserts. Scintilla's target range is used because, unlike replacing a selection, it need
// not select anything or scroll the view.
void ResultEditor::ReplaceRange(std::size_t start, std::size_t removed, const std::string& cp1252) {
    const long from = editorPosition(start);
    const long to = editorPosition(start + removed);
    const QByteArray utf8 = QtFromCp1252(cp1252).toUtf8();
    SendScintilla(SCI_SETTARGETSTART, from);
    SendScintilla(SCI_SETTARGETEND, to);
    // Scintilla ignores changes to a read-only text, SCI_REPLACETARGET included.
    setReadOnly(false);
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()), utf8.constData());
    setReadOnly(true);
    updateGutter();
}

std::string ResultEditor::Text() const { return Cp1252FromQt(text()); }

// Every cp1252 character is one character of the editor's text, one to three UTF-8 bytes long;
// only the characters of the position's own line are read.
long ResultEditor::editorPosition(std::size_t cp1252Position) const {
    const long wanted = static_cast<long>(std::min<std::size_t>(cp1252Position, LONG_MAX));
    // A position past the end falls in the last line and stops at its end.
    const long line = SendScintilla(SCI_LINEFROMINDEXPOSITION, wanted, static_cast<long>(SC_LINECHARACTERINDEX_UTF32));
    const long lineCharacter =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, static_cast<long>(SC_LINECHARACTERINDEX_UTF32));
    const QString lineText = text(static_cast<int>(line));
    long position = SendScintilla(SCI_POSITIONFROMLINE, line);
    for (qsizetype i = 0; i < wanted - lineCharacter && i < lineText.size(); ++i) position += utf8Length(lineText[i]);
    return position;
}

std::size_t ResultEditor::cp1252Position(long position) const {
    const long line = SendScintilla(SCI_LINEFROMPOSITION, position);
    const long lineCharacter =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, static_cast<long>(SC_LINECHARACTERINDEX_UTF32));
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, line);
    return static_cast<std::size_t>(lineCharacter + SendScintilla(SCI_COUNTCHARACTERS, lineStart, position));
}

void ResultEditor::SelectRange(std::size_t start, std::size_t end) {
    const long from = editorPosition(start);
    const long to = editorPosition(end);
    SendScintilla(SCI_SETSEL, from, to);
    // Scintilla's own scrolling follows the caret, which is at the end of the range, so the first
    // line needs looking after as well.
    showLines(SendScintilla(SCI_LINEFROMPOSITION, from), SendScintilla(SCI_LINEFROMPOSITION, to));
}

void ResultEditor::showLines(long firstLine, long lastLine) {
    const long visible = std::max(1L, SendScintilla(SCI_LINESONSCREEN));
    long top = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    // The whole range when it fits, else as much as fits from its first line on.
    if (lastLine >= top + visible) top = lastLine - visible + 1;
    // Comes second so that the first line wins when both ends cannot be shown.
    if (firstLine < top || lastLine - firstLine >= visible) top = firstLine;
    SendScintilla(SCI_SETFIRSTVISIBLELINE, top);
}

void ResultEditor::PlaceCaret(std::size_t position) {
    const long at = editorPosition(position);
    SendScintilla(SCI_SETEMPTYSELECTION, at);
    // Setting an empty selection does not scroll, so the caret is brought into view separately.
    SendScintilla(SCI_SCROLLCARET);
}

// Scintilla returns the smaller position as the start whichever way the user dragged; without a
// selection both values are the caret's position.
std::pair<std::size_t, std::size_t> ResultEditor::SelectedRange() const {
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    return {cp1252Position(start), cp1252Position(end)};
}

void ResultEditor::SelectWholeText() { selectAll(true); }

void ResultEditor::CopySelection() { copy(); }

void ResultEditor::SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }

// A hidden widget keeps its last width, so the flag decides and not the gutter itself.
int ResultEditor::GutterWidth() const { return lineNumbersShown_ ? gutter_->width() : 0; }

void ResultEditor::SetLineNumbersShown(bool shown) {
    lineNumbersShown_ = shown;
    updateGutter();
}

void ResultEditor::keyPressEvent(QKeyEvent* event) {
    // A true result means the key is used up, and the base class must not act on it again.
    if (switchSelectionMode(event) || zoomByKey(event)) return;
    QsciScintilla::keyPressEvent(event);
}

bool ResultEditor::switchSelectionMode(QKeyEvent* event) {
    // An exact comparison: with Alt held as well, the key goes on to the other handlers.
    if (event->modifiers() != (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    switch (event->key()) {
        case Qt::Key_N:
            SendScintilla(SCI_SETSELECTIONMODE, static_cast<long>(SC_SEL_STREAM));
            // Setting the stream mode toggles extension by caret moves; normal mode has none.
            if (SendScintilla(SCI_GETMOVEEXTENDSSELECTION)) SendScintilla(SCI_CANCEL);
            return true;
        case Qt::Key_C: SendScintilla(SCI_SETSELECTIONMODE, static_cast<long>(SC_SEL_RECTANGLE)); return true;
        case Qt::Key_L: SendScintilla(SCI_SETSELECTIONMODE, static_cast<long>(SC_SEL_LINES)); return true;
        case Qt::Key_I:
            // Indenting would edit the text; the read-only editor ignores it.
            return true;
        default: return false;
    }
}

void ResultEditor::contextMenuEvent(QContextMenuEvent* event) {
    // The base class is not called, so Scintilla's own edit menu stays away even when no menu has
    // been set.
    if (popupMenu_ != nullptr) popupMenu_->exec(event->globalPos());
    event->accept();
}

void ResultEditor::resizeEvent(QResizeEvent* event) {
    // The base class goes first, so that updateGutter reads the viewport's geometry after the
    // resize.
    QsciScintilla::resizeEvent(event);
    updateGutter();
}

void ResultEditor::updateGutter() {
    gutter_->setVisible(lineNumbersShown_);
    if (!lineNumbersShown_) {
        setViewportMargins(0, 0, 0, 0);
        return;
    }
    // Numbering starts at 0, so 1000 lines need room for "999" only, and the next line brings the
    // fourth digit. An empty text still has one line, numbered 0.
    const long lastLine = std::max(0L, SendScintilla(SCI_GETLINECOUNT) - 1);
    const int digitsWidth = QFontMetrics(ZoomedFont()).horizontalAdvance(QString::number(lastLine));
    const int width = std::max(MinimumGutterWidth, digitsWidth + gutterPadding);
    // Set before the geometry is read, because the margin moves the viewport to the right. The
    // gutter then fills the strip this frees: with a width of 40 and the viewport at x = 41, it
    // starts at x = 1.
    setViewportMargins(width, 0, 0, 0);
    const QRect area = viewport()->geometry();
    gutter_->setGeometry(area.left() - width, area.top(), width, area.height());
    gutter_->update();
}

}  // namespace zelmora::ui

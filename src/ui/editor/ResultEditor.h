// The read-only result editor: the fixed-pitch view of the result text with its line-number
// gutter (counted from 0), a right-margin line after column 87 and keys that move, select,
// scroll and copy but never edit. Callers speak cp1252 character positions; the editor keeps
// its text as UTF-8 (so every cp1252 glyph shows) and converts positions itself.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

class QMenu;

namespace zelmora::ui {

class LineNumberGutter;
class EditorAccessibility;

// `wanted` when it really is fixed-pitch; else the same size in DejaVu Sans Mono, Liberation Mono
// or, failing both, whatever the desktop gives for the Monospace style.
QFont FixedPitchOr(const QFont& wanted);

class ResultEditor : public QsciScintilla {
    Q_OBJECT

public:
    static constexpr int RightMarginColumn = 87;
    static constexpr int MinimumGutterWidth = 20;

    explicit ResultEditor(QWidget* parent = nullptr);
    ~ResultEditor() override;

    // Replaces the whole text; the caret goes to the start with nothing selected.
    void ShowText(const std::string& cp1252);
    std::string Text() const;
    // Replaces `removed` characters from start on, without reloading the rest of the text.
    void ReplaceRange(std::size_t start, std::size_t removed, const std::string& cp1252);

    // Positions are cp1252 character positions of the text shown. The caret stands at end;
    // the range is scrolled into view with its start first.
    void SelectRange(std::size_t start, std::size_t end);
    void PlaceCaret(std::size_t position);
    // (first, last) of the selection, as cp1252 positions.
    std::pair<std::size_t, std::size_t> SelectedRange() const;

    void SelectWholeText();
    void CopySelection();

    // The menu shown on a right click.
    void SetPopupMenu(QMenu* menu);

    int GutterWidth() const;
    // A projection shows no line numbers: the gutter goes and the text takes its room.
    void SetLineNumbersShown(bool shown);

    // Zoom in points added to the font size (Ctrl++ / Ctrl+= / Ctrl+- / Ctrl+0, Ctrl+wheel);
    // the line-number gutter grows and shrinks with the text.
    static constexpr int MinimumZoom = -10;
    static constexpr int MaximumZoom = 60;
    int ZoomLevel() const;
    void SetZoomLevel(int points);
    // The editor's font at the current zoom, as the text and the gutter are drawn.
    QFont ZoomedFont() const;

signals:
    void ZoomChanged(int points);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLook();
    void bindKeys();
    bool switchSelectionMode(QKeyEvent* event);
    bool zoomByKey(QKeyEvent* event);
    void followZoom();
    void updateGutter();
    void showLines(long firstLine, long lastLine);
    long editorPosition(std::size_t cp1252Position) const;
    std::size_t cp1252Position(long editorPosition) const;

    QMenu* popupMenu_ = nullptr;
    LineNumberGutter* gutter_ = nullptr;
    std::unique_ptr<EditorAccessibility> accessibility_;
    bool lineNumbersShown_ = true;
};

}  // namespace zelmora::ui

/*
 * Exercises the read-only result editor by key events and by its range calls, with text handed
 * over as cp1252 bytes and positions counted in those bytes. The sample text opens with signs that
 * take two or three bytes in UTF-8, so a position passed through unconverted would select the
 * wrong characters. Each test gets a shown editor from the fixture, acts on it, then reads back
 * its state or the clipboard. The replace tests run the same edits on a std::string and compare;
 * the last test switches accessibility on and off around further edits.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "ui/common/QtText.h"
#include "ui/editor/ResultEditor.h"

namespace zelmora::ui {
namespace {

// Two lines full of the signs whose UTF-8 form is longer than one byte, then plain lines.
std::string sampleText() {
    std::string text = "N\xBA[1] Extra\xE7\xE3o \x97 2 \xD7 2 = 4\r\n\xAF\xB2\x97\x96 end\r\n";
    for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

class ResultEditorTest : public testing::Test {
protected:
    void SetUp() override {
        editor.resize(650, 381);
        editor.ShowText(sampleText());
        editor.show();
        QApplication::processEvents();
    }
    long firstVisibleLine() const { return editor.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE); }

    ResultEditor editor;
};

TEST_F(ResultEditorTest, ShowsTheTextItWasGiven) {
    EXPECT_EQ(editor.Text(), sampleText());
    EXPECT_EQ(editor.text(), QtFromCp1252(sampleText()));
    EXPECT_TRUE(editor.isReadOnly());
}

TEST_F(ResultEditorTest, SelectsExactlyTheCp1252RangeAfterWideSigns) {
    const std::string text = sampleText();
    const std::size_t start = text.find("\xAF\xB2");
    const std::size_t end = text.find("line 3");
    // Here start is 28 and end is 62. The signs before start add 6 bytes in UTF-8 and those inside
    // the range 6 more, so the same range in UTF-8 is 34 to 74.
    editor.SelectRange(start, end);
    EXPECT_EQ(Cp1252FromQt(editor.selectedText()), text.substr(start, end - start));
    EXPECT_EQ(editor.SelectedRange(), std::make_pair(start, end));
}

TEST_F(ResultEditorTest, SelectedRangeFarDownIsScrolledIntoView) {
    const std::string text = sampleText();
    const std::size_t start = text.find("line 150");
    editor.SelectRange(start, text.find("line 160"));
    QApplication::processEvents();
    EXPECT_GT(firstVisibleLine(), 100);
    EXPECT_LE(firstVisibleLine(), 152);
}

TEST_F(ResultEditorTest, PlacingTheCaretLeavesNothingSelected) {
    editor.SelectRange(0, 20);
    editor.PlaceCaret(5);
    EXPECT_EQ(editor.SelectedRange(), std::make_pair(std::size_t{5}, std::size_t{5}));
}

TEST_F(ResultEditorTest, NoKeyEditsTheText) {
    for (Qt::Key key : {Qt::Key_X, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab}) {
        QTest::keyClick(&editor, key);
    }
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_X, Qt::ControlModifier);
    // Scintilla's standard key map deletes the line on Ctrl+Shift+L; here the key switches to line
    // selection, so the text must survive it.
    QTest::keyClick(&editor, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&editor, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor.Text(), sampleText());
}

TEST_F(ResultEditorTest, CtrlTSelectsAllAndCtrlInsertCopiesIt) {
    QTest::keyClick(&editor, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(editor.SelectedRange(), std::make_pair(std::size_t{0}, sampleText().size()));
    // Cleared first, so text left by an earlier copy cannot pass the check.
    QApplication::clipboard()->clear();
    QTest::keyClick(&editor, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QtFromCp1252(sampleText()));
}

TEST_F(ResultEditorTest, CtrlCCopiesTheSelectionWithItsSigns) {
    // The end is the position of the first line break, 26, so the copy holds the line without it.
    editor.SelectRange(0, sampleText().find("\r\n"));
    QApplication::clipboard()->clear();
    QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral(u"N\u00BA[1] Extra\u00E7\u00E3o \u2014 2 \u00D7 2 = 4"));
}

TEST_F(ResultEditorTest, CtrlAIsLeftToTheWindow) {
    editor.PlaceCaret(3);
    QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
    // QScintilla's standard keys select everything on Ctrl+A; a caret still at 3 shows that this
    // binding is not in effect.
    EXPECT_EQ(editor.SelectedRange(), std::make_pair(std::size_t{3}, std::size_t{3}));
}

TEST_F(ResultEditorTest, CtrlDownAndUpScrollByOneLine) {
    QTest::keyClick(&editor, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(firstVisibleLine(), 2);
    QTest::keyClick(&editor, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(firstVisibleLine(), 1);
}

TEST_F(ResultEditorTest, CaretKeysMoveAndShiftSelects) {
    editor.PlaceCaret(0);
    QTest::keyClick(&editor, Qt::Key_Down);
    QTest::keyClick(&editor, Qt::Key_End, Qt::ShiftModifier);
    const std::string text = sampleText();
    // Down lands at the start of the second line, 28, and Shift+End extends to 36, just before its
    // line break.
    const std::size_t second = text.find("\r\n") + 2;
    EXPECT_EQ(editor.SelectedRange(), std::make_pair(second, text.find("\r\n", second)));
}

TEST_F(ResultEditorTest, InsertTogglesTheInsertMode) {
    EXPECT_FALSE(editor.overwriteMode());
    QTest::keyClick(&editor, Qt::Key_Insert);
    EXPECT_TRUE(editor.overwriteMode());
}

struct SelectionModeRow {
    const char* name;
    Qt::Key key;
    long mode;
};

class SelectionModeKeys : public ResultEditorTest, public testing::WithParamInterface<SelectionModeRow> {};

TEST_P(SelectionModeKeys, CtrlShiftKeySwitchesTheMode) {
    // Line mode comes first so that the Normal row has a mode to leave; in the Line row the
    // repeated key must keep the mode on.
    QTest::keyClick(&editor, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&editor, GetParam().key, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONMODE), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(ResultEditor, SelectionModeKeys,
                         testing::Values(SelectionModeRow{"Normal", Qt::Key_N, QsciScintillaBase::SC_SEL_STREAM},
                                         SelectionModeRow{"Column", Qt::Key_C, QsciScintillaBase::SC_SEL_RECTANGLE},
                                         SelectionModeRow{"Line", Qt::Key_L, QsciScintillaBase::SC_SEL_LINES}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultEditorTest, ColumnSelectionCopiesAColumn) {
    const std::string text = sampleText();
    editor.PlaceCaret(text.find("line 0"));
    QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&editor, Qt::Key_Right);
    QTest::keyClick(&editor, Qt::Key_Down);
    QApplication::clipboard()->clear();
    QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().remove(QLatin1Char('\r')), QStringLiteral("l\nl\n"));
}

TEST_F(ResultEditorTest, RightMarginAfterColumn87AndANarrowGutter) {
    EXPECT_EQ(editor.edgeColumn(), ResultEditor::RightMarginColumn);
    EXPECT_EQ(editor.edgeMode(), QsciScintilla::EdgeLine);
    EXPECT_GE(editor.GutterWidth(), ResultEditor::MinimumGutterWidth);
    EXPECT_FALSE(editor.SendScintilla(QsciScintillaBase::SCI_GETHSCROLLBAR));
    EXPECT_TRUE(editor.font().fixedPitch());
}

}  // namespace
}  // namespace zelmora::ui

namespace zelmora::ui {
namespace {

// Edits anywhere in the text, with and without wide signs before, inside and after them; after
// each one the editor holds exactly the edited text and every cp1252 position still selects the
// same characters as in the text itself.
struct ReplaceRow {
    const char* name;
    // Counted in cp1252 bytes; it may lie past the end, as in the append row, and then means the
    // end.
    std::size_t start;
    std::size_t removed;
    const char* inserted;
};

// GoogleTest prints a failing row through this operator; without it the report would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const ReplaceRow& row) { return os << row.name; }

class ResultEditorReplace : public ResultEditorTest, public testing::WithParamInterface<ReplaceRow> {};

TEST_P(ResultEditorReplace, KeepsTextAndPositionsInStep) {
    std::string expected = sampleText();
    const ReplaceRow& row = GetParam();
    editor.ReplaceRange(row.start, row.removed, row.inserted);
    // std::string::replace throws on a start past the end, so the model clamps it: 100000 becomes
    // 1928, the sample's length.
    expected.replace(std::min(row.start, expected.size()), row.removed, row.inserted);
    ASSERT_EQ(editor.Text(), expected);
    // A second edit further down reads positions that the first one shifted.
    const std::size_t later = expected.find("line 7\r\n");
    // Four letters give way to three signs: one byte fewer in cp1252, but 7 bytes instead of 4 in
    // UTF-8, so later positions shift differently in the two forms.
    editor.ReplaceRange(later, 4, "\xB2\x97\xD7");
    expected.replace(later, 4, "\xB2\x97\xD7");
    ASSERT_EQ(editor.Text(), expected);
    // Overlapping ranges of changing length run through the whole text: start 110, for instance,
    // gives 110 % 97 = 13, so the length is 14 and the end 124.
    for (std::size_t start = 0; start + 12 < expected.size(); start += 11) {
        const std::size_t end = std::min(expected.size(), start + 1 + start % 97);
        editor.SelectRange(start, end);
        ASSERT_EQ(editor.SelectedRange(), std::make_pair(start, end)) << "from " << start;
        ASSERT_EQ(Cp1252FromQt(editor.selectedText()), expected.substr(start, end - start)) << "from " << start;
    }
    editor.PlaceCaret(expected.size() + 50);
    EXPECT_EQ(editor.SelectedRange(), std::make_pair(expected.size(), expected.size()));
}

// "SplitALineBreak" replaces only the line feed at 27 and so leaves a lone carriage return before
// the new sign; "RemoveWideSignsOnly" takes out positions 13 to 20, which hold spaces, an "o" and
// a "2" besides two signs.
INSTANTIATE_TEST_SUITE_P(
    ResultEditor, ResultEditorReplace,
    testing::Values(ReplaceRow{"InsertWideSignsAtTheStart", 0, 0, "\x97\x97 N\xBA[0]\r\n"},
                    ReplaceRow{"ReplaceAcrossTheWideSigns", 3, 40, "\xD7\r\n\xB2"},
                    ReplaceRow{"RemoveWideSignsOnly", 13, 8, ""},
                    ReplaceRow{"SplitALineBreak", 27, 1, "\x96\r\n\n"},
                    ReplaceRow{"ReplaceInTheMiddle", 300, 120, "N\xBA[2] \xAF\r\n\x97\x97\x97\r\n"},
                    ReplaceRow{"AppendAtTheEnd", 100000, 0, "N\xBA[3] \xE7\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// While nothing listens, the editor spares itself QScintilla's reports to assistive technology
// (each one counts the characters from the start of the text); once assistive technology
// listens, it hears of every change and gets QScintilla's text interface.
TEST_F(ResultEditorTest, ServesAssistiveTechnologyOnlyWhileItListens) {
    // Asked afresh on each call, because the interface on offer changes when accessibility is
    // switched.
    const auto hasTextInterface = [this] {
        return QAccessible::queryAccessibleInterface(&editor)->textInterface() != nullptr;
    };
    int notices = 0;
    QObject::connect(&editor, &QsciScintillaBase::SCN_MODIFIED, &editor, [&notices] { ++notices; });
    editor.setAccessibleName(QStringLiteral("Result"));
    editor.ReplaceRange(0, 0, "quiet\r\n");
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(hasTextInterface());

    QAccessible::setActive(true);
    editor.ReplaceRange(0, 0, "N\xBA[1] \x97\r\n");
    EXPECT_GT(notices, 0);
    EXPECT_TRUE(hasTextInterface());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&editor)->text(QAccessible::Name), QStringLiteral("Result"));

    // Accessibility is a setting of the whole process, so this also switches it off for the tests
    // that follow.
    QAccessible::setActive(false);
    const int heard = notices;
    editor.ReplaceRange(0, 0, "quiet again\r\n");
    EXPECT_EQ(notices, heard);
    EXPECT_FALSE(hasTextInterface());
    EXPECT_EQ(editor.Text(), "quiet again\r\nN\xBA[1] \x97\r\nquiet\r\n" + sampleText());
}

}  // namespace
}  // namespace zelmora::ui

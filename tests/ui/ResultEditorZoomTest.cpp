/*
 * Zooms the editor through its calls and through the keyboard, and compares line height, gutter
 * width and announced levels. A zoom level is a number of points added to the font size, with 0 as
 * the plain size; each test begins at that level on a freshly built editor.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ui/editor/ResultEditor.h"

namespace zelmora::ui {
namespace {

class ResultEditorZoomTest : public testing::Test {
protected:
    void SetUp() override {
        std::string text;
        // 1200 lines give the gutter four-digit numbers to hold.
        for (int i = 0; i < 1200; ++i) text += "line " + std::to_string(i) + "\r\n";
        editor.resize(650, 381);
        editor.ShowText(text);
        editor.show();
        QApplication::processEvents();
    }
    long TextHeight() const { return editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0L); }

    ResultEditor editor;
};

// The gutter's numbers are drawn in the zoomed font, so its width follows the text's size.
TEST_F(ResultEditorZoomTest, GutterWidthFollowsTheTextBothWays) {
    const int plainGutter = editor.GutterWidth();
    const long plainHeight = TextHeight();
    editor.SetZoomLevel(30);
    EXPECT_EQ(editor.ZoomLevel(), 30);
    EXPECT_GT(TextHeight(), 2 * plainHeight);
    EXPECT_GT(editor.GutterWidth(), 2 * plainGutter);
    EXPECT_EQ(editor.ZoomedFont().pointSizeF(), editor.font().pointSizeF() + 30);
    editor.SetZoomLevel(-5);
    EXPECT_LT(TextHeight(), plainHeight);
    // Not strictly less: the gutter has a minimum width, so smaller text may leave it as it was.
    EXPECT_LE(editor.GutterWidth(), plainGutter);
    editor.SetZoomLevel(0);
    EXPECT_EQ(editor.GutterWidth(), plainGutter);
    EXPECT_EQ(TextHeight(), plainHeight);
}

TEST_F(ResultEditorZoomTest, LevelsOutsideTheRangeAreHeldAtItsEnds) {
    editor.SetZoomLevel(500);
    EXPECT_EQ(editor.ZoomLevel(), ResultEditor::MaximumZoom);
    editor.SetZoomLevel(-500);
    EXPECT_EQ(editor.ZoomLevel(), ResultEditor::MinimumZoom);
}

TEST_F(ResultEditorZoomTest, EveryZoomChangeIsAnnounced) {
    std::vector<int> announced;
    QObject::connect(&editor, &ResultEditor::ZoomChanged, [&announced](int points) { announced.push_back(points); });
    QTest::keyClick(&editor, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_0, Qt::ControlModifier);
    // The signal carries the level reached, not the step: up to 1, back to 0, down to -1, then
    // Ctrl+0 resets to 0.
    EXPECT_EQ(announced, (std::vector<int>{1, 0, -1, 0}));
    EXPECT_EQ(editor.Text().substr(0, 7), "line 0\r");
}

}  // namespace
}  // namespace zelmora::ui

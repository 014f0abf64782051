// The worksheet's columns need a fixed-pitch face whatever the desktop calls its fixed font.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "ui/editor/ResultEditor.h"

namespace zelmora::ui {
namespace {

QFont proportional(int pointSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(pointSize);
    return font;
}

TEST(ResultEditorFont, AProportionalFixedFontFallsBackToAFixedPitchFamilyOfTheSameSize) {
    const QFont wanted = proportional(10);
    // QFontInfo describes the face the system resolved, while QFont only holds the request; if
    // DejaVu Sans were missing and a fixed-pitch face stood in, the fallback would not be tested.
    ASSERT_FALSE(QFontInfo(wanted).fixedPitch()) << "the test needs a proportional face";
    const QFont chosen = FixedPitchOr(wanted);
    EXPECT_TRUE(QFontInfo(chosen).fixedPitch()) << QFontInfo(chosen).family().toStdString();
    EXPECT_EQ(chosen.pointSize(), 10);
    // Naming the exact family ties this test to a system with DejaVu Sans Mono installed.
    EXPECT_EQ(QFontInfo(chosen).family(), QStringLiteral("DejaVu Sans Mono"));
}

TEST(ResultEditorFont, AFixedPitchFontIsKept) {
    QFont wanted(QStringLiteral("DejaVu Sans Mono"));
    wanted.setPointSize(9);
    ASSERT_TRUE(QFontInfo(wanted).fixedPitch());
    // QFont equality covers the request as a whole, so family and size must both come back
    // unchanged.
    EXPECT_EQ(FixedPitchOr(wanted), wanted);
}

TEST(ResultEditorFont, TheEditorShowsAFixedPitchFace) {
    ResultEditor editor;
    EXPECT_TRUE(QFontInfo(editor.font()).fixedPitch()) << QFontInfo(editor.font()).family().toStdString();
}

}  // namespace
}  // namespace zelmora::ui

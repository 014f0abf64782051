// The exercise dialog shows how many decimal places the radicands can have beside the box and
// keeps the box to them, as the number of pairs and the root's places change.
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "i18n/Catalogue.h"
#include "support/EngineFixture.h"
#include "ui/common/QtText.h"
#include "ui/print/ExerciseSheetDialog.h"

namespace zelmora::ui {
namespace {

// Sets the largest number of pairs and the root's places in the exercise dialog, then checks the
// radicand places box, the note beside it and the options the dialog returns. All three must agree
// on one limit, which each row states as a number and as a sentence in the row's language.
struct LimitRow {
    const char* name;
    const char* language;
    int maxPairs;
    int rootPlaces;  // -1: the number format's
    int most;
    const char* note;  // UTF-8
};

class ExercisePlacesDialogTest : public engine::test::EngineFixture, public ::testing::WithParamInterface<LimitRow> {};

TEST_P(ExercisePlacesDialogTest, BoxKeepsToTheLimitShownBesideIt) {
    const LimitRow row = GetParam();
    // The format and language are in force before the dialog is built; the rows with -1 take their
    // limit of 2 from this format's two places.
    UseFormat(",2N.10");
    i18n::PTraduzir(row.language);
    ExerciseSheetDialog dialog;
    auto* places = dialog.findChild<QSpinBox*>(QStringLiteral("SpinBox_CasasRadicando"));
    auto* note = dialog.findChild<QLabel*>(QStringLiteral("Label_LimiteCasasRadicando"));
    ASSERT_NE(places, nullptr);
    ASSERT_NE(note, nullptr);
    dialog.findChild<QSpinBox*>(QStringLiteral("SpinBox_ParesAte"))->setValue(row.maxPairs);
    dialog.findChild<QSpinBox*>(QStringLiteral("SpinBox_CasasRaiz"))->setValue(row.rootPlaces);
    EXPECT_EQ(places->maximum(), row.most);
    EXPECT_EQ(note->text(), QString::fromUtf8(row.note));
    // A spin box cuts a value above its maximum down to it, so asking for 3 under a limit of 1
    // leaves 1, and the options must carry that.
    places->setValue(3);
    EXPECT_EQ(dialog.Options().radicandPlaces, row.most);
}

// The expected limit is the smallest of 3, the root's places and what 15 significant digits leave
// after two per pair. Seven pairs use 14 and leave 1; eight would need 16, so the limit stops at
// 0.
INSTANTIATE_TEST_SUITE_P(Rows, ExercisePlacesDialogTest,
                         ::testing::ValuesIn(std::vector<LimitRow>{
                             {"FormatOfTwoPlaces", "EN", 2, -1, 2, "at most 2 (the root's places)"},
                             {"RootOfThreePlacesLeavesTheFullRange", "EN", 2, 3, 3, "0 to 3"},
                             {"RootOfOnePlace", "EN", 6, 1, 1, "at most 1 (the root's places)"},
                             {"SevenPairs", "EN", 7, 5, 1, "at most 1 (15 significant digits)"},
                             {"EightPairs", "EN", 8, 7, 0, "at most 0 (15 significant digits)"},
                             {"Spanish", "ES", 8, 7, 0, "como máximo 0 (15 cifras significativas)"},
                             {"Portuguese", "PT", 2, -1, 2, "no máximo 2 (as casas da raiz)"},
                         }),
                         [](const ::testing::TestParamInfo<LimitRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::ui

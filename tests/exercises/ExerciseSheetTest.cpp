#include "exercises/ExerciseSheet.h"

#include <gtest/gtest.h>

#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"
#include "support/DocumentTest.h"

namespace zelmora::exercises::test {
namespace {

class ExerciseSheetTest : public document::test::DocumentTest {};

ExerciseOptions someOptions(int rootPlaces) {
    ExerciseOptions o;
    o.count = 8;
    o.minPairs = 1;
    o.maxPairs = 4;
    o.radicandPlaces = 3;
    o.perfect = PerfectSquares::Some;
    o.rootPlaces = rootPlaces;
    o.title = "Class 7b, 15 December";
    o.seed = 99;
    return o;
}

TEST_F(ExerciseSheetTest, EntriesCarryTheWorksheetOfTheirRadicandInTheRootPlacesAsked) {
    engine::ConfigLines() = {".3S,20"};
    const ExerciseOptions o = someOptions(5);
    const std::vector<Exercise> exercises = GenerateExercises(o);
    const ExerciseSheet sheet = BuildExerciseSheet(o, exercises);
    EXPECT_EQ(sheet.title, o.title);
    EXPECT_EQ(sheet.seed, 99u);
    EXPECT_EQ(sheet.rootPlaces, 5);
    ASSERT_EQ(sheet.entries.size(), exercises.size());

    engine::ConfigLines() = {".5S,20"};
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const SheetEntry& entry = sheet.entries[i];
        EXPECT_EQ(entry.number, exercises[i].number);
        EXPECT_EQ(entry.radicand, engine::PFormatNumRadicando(exercises[i].value));
        EXPECT_EQ(base::JoinLines(entry.worksheet), engine::RaizQuadrada(exercises[i].value));
        // The worksheet's first line opens with the radicand in its digit pairs.
        EXPECT_EQ(entry.worksheet.front().substr(1, entry.radicand.size()), entry.radicand);
    }
}

TEST_F(ExerciseSheetTest, FormatInForceIsRestoredAfterwards) {
    engine::ConfigLines() = {".3S,20", "second line"};
    BuildExerciseSheet(someOptions(7), GenerateExercises(someOptions(7)));
    EXPECT_EQ(engine::ConfigLines(), (base::Lines{".3S,20", "second line"}));
}

TEST_F(ExerciseSheetTest, RootPlacesZeroKeepTheNumberFormats) {
    engine::ConfigLines() = {",4N.10"};
    const ExerciseSheet sheet = BuildExerciseSheet(someOptions(0), GenerateExercises(someOptions(0)));
    EXPECT_EQ(sheet.rootPlaces, 4);
    EXPECT_EQ(engine::ConfigLines(), (base::Lines{",4N.10"}));
}

struct PlainRow {
    const char* name;
    const char* format;
    const char* digits;
    double value;
    const char* plain;
};

class PlainRadicands : public ExerciseSheetTest, public ::testing::WithParamInterface<PlainRow> {};

// The pupil's radicand keeps its own decimals, whatever places the root is extracted to.
TEST_P(PlainRadicands, AreWrittenInTheNumberFormatWithTheirOwnDecimals) {
    const PlainRow& row = GetParam();
    engine::ConfigLines() = {row.format};
    Exercise exercise;
    exercise.digits = row.digits;
    exercise.value = row.value;
    EXPECT_EQ(PlainRadicand(exercise), row.plain);
}

INSTANTIATE_TEST_SUITE_P(Formats, PlainRadicands,
                         ::testing::ValuesIn(std::vector<PlainRow>{
                             {"Integer", ",2N.10", "39601", 39601, "39.601"},
                             {"Decimals", ",5N.10", "12345.678", 12345.678, "12.345,678"},
                             {"PointAndCommas", ".2N,10", "1234567.5", 1234567.5, "1,234,567.5"},
                             {"HiddenLeadingZero", ",2N.11", "0.25", 0.25, ",25"},
                             {"ShownLeadingZero", ",2N.10", "0.25", 0.25, "0,25"},
                             {"DecimalZeroKept", ",2N.10", "2.50", 2.5, "2,50"},
                         }),
                         [](const ::testing::TestParamInfo<PlainRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::exercises::test

#include "exercises/ExerciseSheet.h"
#include "exercises/SheetFrames.h"

#include <gtest/gtest.h>

#include <gmpxx.h>

#include "engine/ConfigLines.h"
#include "engine/ExactWorksheet.h"
#include "support/Bytes.h"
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
    if (rootPlaces >= 0) o.rootPlaces = rootPlaces;  // -1: the number format's
    o.title = "Class 7b, 15 December";
    o.seed = 99;
    return o;
}

TEST_F(ExerciseSheetTest, EntriesCarryTheWorksheetOfTheirRadicandInTheRootPlacesAsked) {
    // The format says 3 places while the options ask for 5, so the test can tell which of the two
    // the sheet obeys.
    engine::ConfigLines() = {".3S,20"};
    const ExerciseOptions o = someOptions(5);
    const std::vector<Exercise> exercises = GenerateExercises(o);
    const ExerciseSheet sheet = BuildExerciseSheet(o, exercises);
    EXPECT_EQ(sheet.title, o.title);
    EXPECT_EQ(sheet.seed, 99u);
    EXPECT_EQ(sheet.rootPlaces, 5);
    ASSERT_EQ(sheet.entries.size(), exercises.size());

    // Raised to 5 places after the sheet is built, so the expected worksheets are made under a
    // format that agrees with the places asked.
    engine::ConfigLines() = {".5S,20"};
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const SheetEntry& entry = sheet.entries[i];
        EXPECT_EQ(entry.number, exercises[i].number);
        EXPECT_EQ(base::JoinLines(entry.worksheet), engine::ExactWorksheet(exercises[i].digits, 5));
        // The worksheet's first line opens with the radicand in its digit pairs, which stop
        // early only where a perfect square leaves zero pairs.
        const std::string head = entry.worksheet.front().substr(1, entry.worksheet.front().find(" | ") - 1);
        // For " 02,00.00 | 1,41" the head is "02,00.00": the leading blank is skipped and the cut
        // falls before the bar. Only a prefix is compared, since the entry's radicand may go on
        // with zero pairs the worksheet did not need.
        EXPECT_EQ(entry.radicand.substr(0, head.size()), head);
    }
}

TEST_F(ExerciseSheetTest, FormatInForceIsRestoredAfterwards) {
    // The second line shows that the whole list is put back, not just the line holding the number
    // format.
    engine::ConfigLines() = {".3S,20", "second line"};
    BuildExerciseSheet(someOptions(7), GenerateExercises(someOptions(7)));
    // The extra parentheses keep the comma inside the braces from being taken as a separator of
    // macro arguments.
    EXPECT_EQ(engine::ConfigLines(), (base::Lines{".3S,20", "second line"}));
}

TEST_F(ExerciseSheetTest, NoRootPlacesKeepTheNumberFormats) {
    engine::ConfigLines() = {",4N.10"};
    const ExerciseSheet sheet = BuildExerciseSheet(someOptions(-1), GenerateExercises(someOptions(-1)));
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

// Joins the document fixture with a parameter, which TestWithParam could not do because it brings
// its own Test base.
class PlainRadicands : public ExerciseSheetTest, public ::testing::WithParamInterface<PlainRow> {};

// The pupil's radicand keeps its own decimals, whatever places the root is extracted to.
TEST_P(PlainRadicands, AreWrittenInTheNumberFormatWithTheirOwnDecimals) {
    const PlainRow& row = GetParam();
    engine::ConfigLines() = {row.format};
    Exercise exercise;
    // Text and value are both filled in, as in a generated exercise. The text matters for 2.50,
    // whose final zero is lost in the double.
    exercise.digits = row.digits;
    exercise.value = row.value;
    EXPECT_EQ(PlainRadicand(exercise), row.plain);
}

// The places of the format must not pad or cut the radicand: 12345.678 keeps three decimals under
// a format of five. The two rows for 0.25 differ in the last character of the format, which
// decides whether the zero before the decimal symbol is written.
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

// The root of a key line " 02,00.00 | 1,41" as digits and the count of its decimals.
struct ShownRoot {
    // Holds the digits with the decimal symbol removed, so "1,41" is 141 with places 2. GMP
    // integers keep long roots exact.
    mpz_class digits;
    int places = 0;
};

// Expects a line containing " | " and a root written with a decimal comma, so callers have to set
// such a format first.
ShownRoot shownRoot(const std::string& headLine) {
    const std::string root = headLine.substr(headLine.find(" | ") + 3);
    std::string digits;
    ShownRoot shown;
    const auto comma = root.find(',');
    for (std::size_t i = 0; i < root.size(); ++i)
        if (root[i] >= '0' && root[i] <= '9') digits += root[i];
    // Counts the characters after the comma, which equals the number of decimals as long as digits
    // alone follow it.
    shown.places = comma == std::string::npos ? 0 : static_cast<int>(root.size() - comma - 1);
    // Base 10 is stated because GMP's default would read a leading zero, as in "025" from "0,25",
    // as the mark of an octal number.
    shown.digits = mpz_class(digits, 10);
    return shown;
}

// The drawn radicand times 10^(2 x places), which must be a whole number.
mpz_class scaledRadicand(const std::string& drawn, int places) {
    const auto point = drawn.find('.');
    std::string digits = drawn;
    int decimals = 0;
    if (point != std::string::npos) {
        digits.erase(point, 1);
        decimals = static_cast<int>(drawn.size() - point - 1);
    }
    // Each root decimal uses up two radicand decimals. 2.5 at 2 places has one, so three zeros
    // follow 25 to give 25000; a negative count of zeros would have no meaning.
    EXPECT_LE(decimals, 2 * places) << drawn;
    digits.append(static_cast<std::size_t>(2 * places - decimals), '0');
    return mpz_class(digits, 10);
}

class KeyAtRootPlaces : public ExerciseSheetTest, public ::testing::WithParamInterface<int> {};

// Every root digit of the key, the last one included, is the integer square root's.
TEST_P(KeyAtRootPlaces, ShowsComputedDigitsOnly) {
    engine::ConfigLines() = {",2N.10"};
    ExerciseOptions o = someOptions(GetParam());
    o.count = 12;
    o.radicandPlaces = 3;
    o.seed = 7;
    const std::vector<Exercise> exercises = GenerateExercises(o);
    const ExerciseSheet sheet = BuildExerciseSheet(o, exercises);
    // Asking for 1 place still gives 2 here. Two is also the least that can take in three radicand
    // decimals, since 2 x 2 covers them and 2 x 1 does not.
    EXPECT_EQ(sheet.rootPlaces, std::max(GetParam(), 2));
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const ShownRoot root = shownRoot(sheet.entries[i].worksheet.front());
        // Scaled by the places the key shows, not those asked for, because an exact root may end
        // early.
        const mpz_class scaled = scaledRadicand(exercises[i].digits, root.places);
        mpz_class isqrt, remainder;
        // Gives the root rounded down and what is left over. A key rounded to nearest would fail:
        // 7 at 2 places is 70000, whose integer root is 264, although 2.65 lies closer.
        mpz_sqrtrem(isqrt.get_mpz_t(), remainder.get_mpz_t(), scaled.get_mpz_t());
        EXPECT_EQ(root.digits, isqrt) << exercises[i].digits;
        // Fewer places than asked only for a root that came out exact.
        if (root.places < sheet.rootPlaces) {
            EXPECT_EQ(remainder, 0) << exercises[i].digits;
        }
    }
}

// The end of Range is exclusive, so the places run from 1 to 7.
INSTANTIATE_TEST_SUITE_P(OneToSeven, KeyAtRootPlaces, ::testing::Range(1, 8));

struct KeyLayoutRow {
    const char* name;
    engine::WorksheetLayout layout;
    const char* digits;
    const char* fixture;  // the tool's worksheet of the radicand in that layout
};

class KeyInLayout : public ExerciseSheetTest, public ::testing::WithParamInterface<KeyLayoutRow> {
protected:
    // The sheet of the row's one radicand in the row's layout.
    static ExerciseSheet sheetOf(const KeyLayoutRow& row) {
        // Set before the build, with two decimals to agree with the fixtures, which are worksheets
        // at 2 places.
        engine::ConfigLines() = {",2N.10"};
        ExerciseOptions o;
        o.layout = row.layout;
        Exercise exercise;
        exercise.number = 1;
        exercise.digits = row.digits;
        exercise.value = std::stod(row.digits);
        return BuildExerciseSheet(o, {exercise});
    }
};

// The key shows the grid the class works with, every line as the worksheet writes it.
TEST_P(KeyInLayout, ShowsTheSchoolGrid) {
    const KeyLayoutRow& row = GetParam();
    const ExerciseSheet sheet = sheetOf(row);
    ASSERT_EQ(sheet.entries.size(), 1u);
    EXPECT_TRUE(sheet.entries[0].grid);
    // Joining the lines must give back the file byte for byte, including its final line break.
    EXPECT_EQ(base::JoinLines(sheet.entries[0].worksheet),
              support::BytesOf(std::string(ZELMORA_TEST_DATA) + "/engine/school/" + row.fixture));
}

// The pupil's sheet frames the radicand on the columns where the key's grid writes it, and only
// the radicand; a perfect square's frame goes on with the decimal pairs the key did not need.
TEST_P(KeyInLayout, TheSheetsFrameIsTheKeysGridEmptied) {
    const KeyLayoutRow& row = GetParam();
    const ExerciseSheet sheet = sheetOf(row);
    const std::optional<engine::GridDrawing> frame = SheetFrame(sheet.entries.at(0), true);
    ASSERT_TRUE(frame);
    std::size_t lines = 0;
    const std::optional<engine::GridDrawing> key = engine::DrawnGridAt(
        base::SplitLines(support::BytesOf(std::string(ZELMORA_TEST_DATA) + "/engine/school/" + row.fixture)), 0, lines);
    ASSERT_TRUE(key);
    const engine::GridDrawing emptied = engine::EmptyFrame(*key);
    EXPECT_GE(frame->columns, key->columns);
    ASSERT_GE(frame->cells.size(), emptied.cells.size());
    std::string digits;
    for (std::size_t i = 0; i < frame->cells.size(); ++i) {
        if (i < emptied.cells.size()) {
            EXPECT_EQ(frame->cells[i].column, emptied.cells[i].column);
        }
        EXPECT_EQ(frame->cells[i].row, frame->cells[0].row);
        digits += frame->cells[i].c;
    }
    std::string typed;
    for (const char c : std::string(row.digits))
        if (c != '.') typed += c;
    EXPECT_EQ(digits.rfind(typed, 0), 0u) << digits;
    const std::string integer = std::string(row.digits).substr(0, std::string(row.digits).find('.'));
    EXPECT_EQ(digits.size(), integer.size() + 4) << "two decimal pairs: " << digits;
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeyInLayout,
                         ::testing::ValuesIn(std::vector<KeyLayoutRow>{
                             {"BoxPerfectSquare", engine::WorksheetLayout::Box, "39601", "box_39601_at_2.txt"},
                             {"BoxTypedDecimals", engine::WorksheetLayout::Box, "5836.369", "box_5836_369_at_2.txt"},
                             {"Division", engine::WorksheetLayout::Division, "2", "division_2_at_2.txt"},
                         }),
                         [](const ::testing::TestParamInfo<KeyLayoutRow>& info) {
                             return std::string(info.param.name);
                         });

// The radicand's row of a frame: its digits, and how many marks stand between its groups.
struct FramedRadicand {
    std::string digits;
    int groupMarks = 0, decimalMarks = 0, bars = 0;
};

FramedRadicand framedRadicand(const engine::GridDrawing& frame) {
    FramedRadicand framed;
    for (const engine::GridCell& cell : frame.cells) framed.digits += cell.c;
    for (const engine::GridSegment& segment : frame.segments) {
        framed.groupMarks += segment.stroke == engine::GridStroke::GroupMark ? 1 : 0;
        framed.decimalMarks += segment.stroke == engine::GridStroke::DecimalMark ? 1 : 0;
        framed.decimalMarks += segment.stroke == engine::GridStroke::DecimalPoint ? 1 : 0;
        framed.bars += segment.stroke == engine::GridStroke::Bar ? 1 : 0;
    }
    return framed;
}

ExerciseSheet givenSheet(engine::WorksheetLayout layout, const std::vector<std::string>& digits,
                         const std::string& format = ",2N.10") {
    engine::ConfigLines() = {format};
    ExerciseOptions o;
    o.layout = layout;
    o.givenRadicands = true;
    std::vector<Exercise> exercises;
    for (const std::string& d : digits) {
        Exercise exercise;
        exercise.number = static_cast<int>(exercises.size()) + 1;
        exercise.digits = d;
        exercise.value = std::stod(d);
        exercises.push_back(exercise);
    }
    return BuildExerciseSheet(o, exercises);
}

class FramesInLayout : public ExerciseSheetTest, public ::testing::WithParamInterface<engine::WorksheetLayout> {};

// A perfect square is framed as the radicand next to it: the same decimal pairs, the same rows.
TEST_P(FramesInLayout, EveryExerciseIsFramedWithTheSameDecimalPairs) {
    const ExerciseSheet sheet = givenSheet(GetParam(), {"39601", "39602", "1764", "1765", "0.25", "0.26"});
    for (std::size_t i = 0; i < sheet.entries.size(); i += 2) {
        const std::optional<engine::GridDrawing> square = SheetFrame(sheet.entries[i], true);
        const std::optional<engine::GridDrawing> other = SheetFrame(sheet.entries[i + 1], true);
        ASSERT_TRUE(square && other);
        const SheetEntry& entry = sheet.entries[i];
        EXPECT_EQ(framedRadicand(*square).digits.size(), static_cast<std::size_t>(entry.integerDigits) + 4)
            << framedRadicand(*square).digits;
        EXPECT_EQ(square->rows, other->rows) << entry.plainRadicand;
        ASSERT_EQ(square->cells.size(), other->cells.size()) << entry.plainRadicand;
        for (std::size_t c = 0; c < square->cells.size(); ++c) {
            EXPECT_EQ(square->cells[c].row, other->cells[c].row);
            EXPECT_EQ(square->cells[c].column, other->cells[c].column);
        }
        EXPECT_EQ(square->segments.size(), other->segments.size()) << entry.plainRadicand;
    }
}

struct WrittenRow {
    const char* digits;
    const char* paired;   // the frame's digits with pairs
    const char* written;  // without
    int decimalMarks;     // without pairs
};

// Without pairs the pupil gets the radicand as written, to split it: no mark between pairs, no
// zero the teacher did not write, the decimal symbol where it has decimals.
TEST_P(FramesInLayout, WithoutPairsTheRadicandIsAsWritten) {
    const std::vector<WrittenRow> rows{
        {"39601", "396010000", "39601", 0},
        {"5836.369", "58363690", "5836369", 1},
        {"0.05", "00500", "005", 1},
        {"7", "70000", "7", 0},
    };
    for (const WrittenRow& row : rows) {
        for (const char* format : {",2N.10", ".2N,10"}) {
            SCOPED_TRACE(format);
            const ExerciseSheet sheet = givenSheet(GetParam(), {row.digits}, format);
            const FramedRadicand paired = framedRadicand(*SheetFrame(sheet.entries.at(0), true));
            const std::optional<engine::GridDrawing> frame = SheetFrame(sheet.entries.at(0), false);
            ASSERT_TRUE(frame);
            const FramedRadicand written = framedRadicand(*frame);
            EXPECT_EQ(paired.digits, row.paired);
            // The pairs are parted: by marks between them, or by a bar over each (the division form).
            EXPECT_GT(paired.groupMarks + (paired.bars > 1 ? 1 : 0), 0) << row.digits;
            EXPECT_EQ(paired.decimalMarks, 1) << row.digits;
            EXPECT_EQ(written.digits, row.written);
            EXPECT_EQ(written.groupMarks, 0) << row.digits;
            EXPECT_EQ(written.decimalMarks, row.decimalMarks) << row.digits;
            // One bar over the radicand, however many pairs it has.
            EXPECT_EQ(written.bars, std::min(paired.bars, 1)) << row.digits;
            // The room to work stays the paired frame's.
            EXPECT_EQ(frame->rows, SheetFrame(sheet.entries.at(0), true)->rows);
            EXPECT_EQ(frame->columns, SheetFrame(sheet.entries.at(0), true)->columns);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SchoolLayouts, FramesInLayout,
                         ::testing::Values(engine::WorksheetLayout::Box, engine::WorksheetLayout::Division),
                         [](const ::testing::TestParamInfo<engine::WorksheetLayout>& info) {
                             return std::string(info.param == engine::WorksheetLayout::Box ? "Box" : "Division");
                         });

TEST_F(ExerciseSheetTest, ZelmoraKeyIsNoGrid) {
    engine::ConfigLines() = {",2N.10"};
    const ExerciseSheet sheet = BuildExerciseSheet(someOptions(2), GenerateExercises(someOptions(2)));
    for (const SheetEntry& entry : sheet.entries) {
        EXPECT_FALSE(entry.grid);
        EXPECT_FALSE(SheetFrame(entry, true)) << "squared paper under the Zelmora layout";
    }
}

}  // namespace
}  // namespace zelmora::exercises::test

// Sheets of the first lessons through the real tool: the integer root and its remainder in every
// layout, read back from the PDF files and checked against roots worked by integer arithmetic,
// a class set of one sheet a pupil with its marking table, and the choices no sheet can meet
// refused with a sentence.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "base/TextLines.h"
#include "exercises/ClassSet.h"
#include "exercises/ExerciseGenerator.h"
#include "support/DocumentTest.h"
#include "support/IntegerRoot.h"
#include "support/PdfText.h"

namespace zelmora::pages::test {
namespace {

// Runs the tool in the test's own folder and reads back what it leaves there. A further Cli call
// replaces out.txt and err.txt, so Err() tells of the latest run only.
class LessonSheetsCliTest : public document::test::DocumentTest {
protected:
    // The display variables are removed, so the PDF files have to be made without a window system.
    // The arguments reach the shell as they stand: callers quote titles themselves and may
    // redirect standard input.
    int Cli(const std::string& arguments) {
        const std::string command = "cd '" + PathOf("") +
                                    "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + ZELMORA_CLI "' " +
                                    arguments + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Err() { return base::ReadFileBytes(PathOf("err.txt")).value_or(""); }
    // Joins the pages and drops the blanks, because the spacing of text read back from a PDF is
    // not dependable. A string searched for in the result must have its blanks removed too.
    std::string AllPages(const std::string& name) {
        std::string text;
        for (const std::string& page : PdfPages(PathOf(name))) text += page;
        return WithoutBlanks(text);
    }
};

// "988189546311528" -> "988.189.546.311.528", as the format ",2N.10" groups whole numbers.
std::string grouped(std::string digits) {
    // Works from the right, so an inserted dot never shifts a position still to come. For 39601
    // the first place is 2, giving 39.601, and the next is -1, which ends the loop. The index is
    // signed because one or two digits start below zero, and the test at > 0 keeps a dot from
    // leading a three-digit number.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ".");
    return digits;
}

// "99 = 9² + 18": the key's identity of a whole radicand at 0 root places; the school layouts
// write it ungrouped.
std::string integerIdentity(const std::string& radicand, bool grouping) {
    // The expected root and remainder come from integer arithmetic and not from the tool's own
    // calculation, so an error there cannot confirm itself. For 99 the root is 9 and the remainder
    // 99 - 81 = 18.
    const support::Wide n = support::WideOf(radicand);
    const support::Wide root = support::IntegerSquareRoot(n);
    const auto shown = [grouping](const std::string& digits) { return grouping ? grouped(digits) : digits; };
    return WithoutBlanks(shown(radicand) + " = " + shown(support::TextOf(root)) + "\xC2\xB2 + " +
                         shown(support::TextOf(n - root * root)));
}

struct LayoutRow {
    const char* name;
    const char* layout;
    const char* language;
    const char* placesLine;  // UTF-8, blanks left out
    // Whether the key groups the identity's digits in threes: 39.601 when true, 39601 when false.
    bool grouping;
};

class IntegerRootSheets : public LessonSheetsCliTest, public ::testing::WithParamInterface<LayoutRow> {};

TEST_P(IntegerRootSheets, KeyEndsEveryExerciseInItsIntegerRootAndRemainder) {
    const LayoutRow& row = GetParam();
    ASSERT_EQ(Cli(std::string("--lang ") + row.language + " --format ,2N.10 --layout " + row.layout +
                  " --exercises 12 --pairs 1-4 --perfect some --seed 2027 --root-places 0 --sheet s.pdf --key k.pdf"),
              0)
        << Err();
    // These options repeat the command line above. The same seed and ranges make the generator
    // draw here the radicands that the tool drew, so the two must be changed together.
    exercises::ExerciseOptions o;
    o.count = 12;
    o.minPairs = 1;
    o.maxPairs = 4;
    o.perfect = exercises::PerfectSquares::Some;
    o.seed = 2027;
    const std::string key = AllPages("k.pdf");
    const std::string sheet = AllPages("s.pdf");
    EXPECT_NE(key.find(row.placesLine), std::string::npos) << key;
    EXPECT_NE(sheet.find(row.placesLine), std::string::npos) << sheet;
    for (const exercises::Exercise& exercise : exercises::GenerateExercises(o)) {
        SCOPED_TRACE(exercise.digits);
        // The integer arithmetic below takes whole numbers only, so a radicand with decimals has
        // to stop the test here.
        ASSERT_EQ(exercise.digits.find('.'), std::string::npos);
        const std::string identity = integerIdentity(exercise.digits, row.grouping);
        EXPECT_NE(key.find(identity), std::string::npos) << identity;
        // The pupil's sheet gives the radicand and nothing of its root.
        EXPECT_EQ(sheet.find(identity), std::string::npos);
    }
}

// Each layout is paired with a different language, so the three rows also cover the wording of the
// places line in English, Spanish and Portuguese.
INSTANTIATE_TEST_SUITE_P(Layouts, IntegerRootSheets,
                         ::testing::Values(LayoutRow{"Zelmora", "zelmora", "EN", "Decimalplacesoftheroot:0", true},
                                           LayoutRow{"Box", "box", "ES", "Decimalesdelaraíz:0", false},
                                           LayoutRow{"Division", "division", "PT", "Casasdecimaisdaraiz:0", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LessonSheetsCliTest, RootPlacesBeyondWhatTheFormatHoldsReachTheKey) {
    // The format allows two root places, and --root-places has to override it with twelve.
    ASSERT_EQ(Cli("--lang EN --format ,2N.10 --radicands 2 --root-places 12 --sheet s.pdf --key k.pdf"), 0) << Err();
    // The first two characters of the computed root, its 1 and the decimal symbol, are replaced by
    // "1," to suit the format in force; the other digits are compared as computed.
    EXPECT_NE(AllPages("k.pdf").find(WithoutBlanks("V¯2 = 1," + support::RootByIntegerArithmetic("2", 12).substr(2))),
              std::string::npos);
}

// Thirty pupils, each with a set of their own: the marking table agrees with integer arithmetic
// and with every key, every sheet names its pupil, and the same list and seed make the same files.
TEST_F(LessonSheetsCliTest, ClassSetGivesEveryPupilTheirOwnSheetAndOneMarkingTable) {
    std::vector<std::string> names;
    std::string list;
    for (int i = 1; i <= 30; ++i) {
        names.push_back("Pupil " + std::to_string(i));
        // Names are indented, and an empty line follows each seventh one. The tool has to trim the
        // names and skip the empty lines to arrive at the same thirty pupils.
        list += "  " + names.back() + "\n" + (i % 7 == 0 ? "\n" : "");
    }
    std::ofstream(PathOf("class.txt"), std::ios::binary) << list;
    // Ends in the --sheet option, so the two runs differ in nothing but the name of the sheet
    // file. Both write k.pdf.
    const std::string command =
        "--lang EN --format ,2N.10 --exercises 3 --pairs 1-2 --root-places 0 --seed 99 "
        "--title 'Class 7b' --class-list class.txt --key k.pdf --sheet ";
    ASSERT_EQ(Cli(command + "s.pdf"), 0) << Err();
    exercises::ExerciseOptions o;
    o.count = 3;
    o.minPairs = 1;
    o.maxPairs = 2;
    o.rootPlaces = 0;
    o.seed = 99;
    // Draws the class set in this process from the same options and names. It is what the files
    // are checked against, so it has to be complete before its contents can be relied on.
    const exercises::ClassSet set = exercises::DrawClassSet(o, names);
    ASSERT_TRUE(set.complete);
    ASSERT_EQ(set.pupils.size(), 30u);
    // Equal listings would fall together in the set, so a size of 30 means that no two pupils
    // share the same exercises.
    std::set<std::string> different;
    for (const exercises::PupilSet& pupil : set.pupils) different.insert(exercises::RadicandListing(pupil.exercises));
    EXPECT_EQ(different.size(), 30u);

    const std::vector<std::string> keyPages = PdfPagesInDrawingOrder(PathOf("k.pdf"));
    std::vector<std::string> tableLines;
    for (const std::string& page : keyPages) {
        // The marking table takes up the first pages of the key. Reading stops at the first page
        // without its heading, so lines of the worked exercises cannot pass for table rows.
        if (page.find("Marking table") == std::string::npos) break;
        for (const std::string& line : NormalisedLines(page)) tableLines.push_back(line);
    }
    const std::string key = AllPages("k.pdf");
    const std::string sheets = AllPages("s.pdf");
    std::size_t row = 0;
    for (const exercises::PupilSet& pupil : set.pupils) {
        EXPECT_NE(sheets.find(WithoutBlanks("Class 7b: " + pupil.name)), std::string::npos) << pupil.name;
        for (const exercises::Exercise& exercise : pupil.exercises) {
            const support::Wide n = support::WideOf(exercise.digits);
            const support::Wide root = support::IntegerSquareRoot(n);
            // A table row reads name, exercise number, root, remainder. If the first exercise of
            // Pupil 1 were 99, the line would be "Pupil 1 1 9 18". It has to equal a whole line,
            // so a longer number with the same start does not match.
            const std::string expected = pupil.name + " " + std::to_string(exercise.number) + " " +
                                         support::TextOf(root) + " " + support::TextOf(n - root * root);
            const auto found = std::find(tableLines.begin(), tableLines.end(), expected);
            ASSERT_NE(found, tableLines.end()) << expected;
            ++row;
            EXPECT_NE(key.find(integerIdentity(exercise.digits, true)), std::string::npos) << exercise.digits;
        }
    }
    // Thirty pupils with three exercises each.
    EXPECT_EQ(row, 90u);
    ASSERT_EQ(Cli(command + "again.pdf"), 0) << Err();
    // The sheets may hold nothing that changes between runs, such as a time of creation, or the
    // bytes would differ.
    EXPECT_EQ(base::ReadFileBytes(PathOf("again.pdf")), base::ReadFileBytes(PathOf("s.pdf")));
}

TEST_F(LessonSheetsCliTest, PracticeWithFullStepsAsksThePairBroughtDownAndTheDoubledRoot) {
    // Step 1 takes 3, 9 and the remainder 4. From step 2 on there are five answers: the number
    // with the pair brought down, the doubled root, the digit, the product and the remainder. Step
    // 2 is 469, 6, 7, 469, 0, since 67 × 7 = 469. The decimal pairs then give 0, 74, 0, 0, 0 and
    // 0, 740, 0, 0, 0.
    std::ofstream(PathOf("answers.txt"), std::ios::binary) << "3\n9\n4\n469\n6\n7\n469\n0\n0\n74\n0\n0\n0\n"
                                                              "0\n740\n0\n0\n0\n";
    ASSERT_EQ(Cli("--lang EN --format ,2N.10 --practice --full-steps 1369 <answers.txt"), 0) << Err();
    const std::string out = base::ReadFileBytes(PathOf("out.txt")).value_or("");
    EXPECT_NE(out.find("Step 2 of 4: bring down the next pair of 13.69,00.00 beside the remainder 4. Number?"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Double the root 37 = ?"), std::string::npos) << out;
    EXPECT_EQ(out.find("Not quite"), std::string::npos) << out;
    EXPECT_NE(out.find("Score: 4 of 4 steps right at the first try."), std::string::npos) << out;
}

struct RefusalRow {
    const char* name;
    const char* arguments;
    // Only a beginning is compared, so the rest of the sentence may be reworded without touching
    // the table.
    const char* message;  // the start of the sentence on standard error, cp1252
};

class RefusedLessons : public LessonSheetsCliTest, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(RefusedLessons, SayWhyAndWriteNothing) {
    const RefusalRow& row = GetParam();
    // A list of twelve pupils is written for each row, though a single row names it. No none.txt
    // is ever made, which is what the row about a missing list depends on.
    std::string twelve;
    for (int i = 1; i <= 12; ++i) twelve += "Pupil " + std::to_string(i) + "\n";
    std::ofstream(PathOf("big.txt"), std::ios::binary) << twelve;
    EXPECT_NE(Cli(std::string("--format ,2N.10 --sheet s.pdf --key k.pdf ") + row.arguments), 0);
    EXPECT_NE(Err().find(row.message), std::string::npos) << Err();
    // Both files must be absent: the choices have to be refused before the sheet is written, not
    // between the sheet and the key.
    EXPECT_FALSE(std::filesystem::exists(PathOf("s.pdf")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("k.pdf")));
}

// A number with d decimals has a square with 2d of them, as 1,5² = 2,25, so an odd count cannot be
// met by squares alone. A single digit pair holds just nine whole squares, 1 to 81, too few for
// twelve pupils. The row joining --radicands with a class list expects the clash to be reported
// even though none.txt does not exist. The escape \xFA is ú in cp1252.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedLessons,
    ::testing::Values(
        RefusalRow{"OddPlacesOfSquaresEnglish", "--lang EN --exercises 5 --perfect all --radicand-places 1",
                   "Radicand places: 1 asked with every radicand a perfect square, but no square has an odd number"},
        RefusalRow{"OddPlacesOfSquaresSpanish",
                   "--lang ES --encoding cp1252 --exercises 5 --perfect all --root-places 4 --radicand-places 3",
                   "Decimales del radicando: 3 pedidos con todos los radicandos cuadrados perfectos, pero ning\xFAn"},
        RefusalRow{"OddPlacesOfSquaresPortuguese",
                   "--lang PT --encoding cp1252 --exercises 5 --perfect all --radicand-places 1",
                   "Casas do radicando: 1 pedidas com todos os radicandos quadrados perfeitos, mas nenhum quadrado"},
        RefusalRow{"ClassListMissing", "--lang EN --exercises 5 --class-list none.txt",
                   "--class-list: none.txt: cannot be read"},
        RefusalRow{"ClassListWithGivenRadicands", "--lang EN --radicands 2 --class-list none.txt",
                   "--class-list draws each pupil's exercises: it cannot be combined with --radicands"},
        RefusalRow{"TooFewSetsForTheClass", "--lang EN --exercises 1 --pairs 1 --perfect all --class-list big.txt",
                   "These choices cannot give each of the 12 pupils exercises of their own"},
        RefusalRow{"FullStepsWithoutPractice", "--lang EN --full-steps 2", "--full-steps requires --practice"},
        RefusalRow{"PracticePairsBeyondSix", "--lang EN --practice --pairs 7",
                   "--pairs with --practice takes A-B or A, digit pairs from 1 to 6"},
        RefusalRow{"RootPlacesBeyondASheet", "--lang EN --exercises 5 --root-places 101",
                   "--root-places takes 0 to 100 for a sheet"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::pages::test

// Class sets: the class list as typed, and the draw that gives every pupil a set of their own.
#include "exercises/ClassSet.h"

#include <gtest/gtest.h>

#include <set>

#include "exercises/ClassSetTexts.h"

namespace zelmora::exercises::test {
namespace {

// A class list as typed, with the outcome expected of it. A refused list yields no names at all,
// not the ones read before the problem.
struct ListRow {
    const char* name;
    std::string text;
    ClassListProblem problem;
    std::vector<std::string> names;
};

class ClassLists : public ::testing::TestWithParam<ListRow> {};

TEST_P(ClassLists, AreReadOrRefused) {
    const ListRow& row = GetParam();
    const ClassList list = ParseClassList(row.text);
    EXPECT_EQ(list.problem, row.problem);
    EXPECT_EQ(list.names, row.names);
    // A message exists exactly when there is a problem, in each of the three languages.
    for (const auto language : {i18n::Language::English, i18n::Language::Spanish, i18n::Language::Portuguese})
        EXPECT_EQ(ClassListMessage(list, language).empty(), row.problem == ClassListProblem::None);
}

// Writes the names with CR LF endings, in the same numbering as the expected lists further down.
std::string manyNames(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "Pupil " + std::to_string(i) + "\r\n";
    return text;
}

// CR LF, a lone CR and a lone LF each end a name, outer blanks are trimmed, and lines with nothing
// but blanks or tabs are dropped. Sixty names are accepted and 61 refused; a name of 61 characters
// refuses the whole list, Ana included. The literals are split after \xED because the a that
// follows would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Lists, ClassLists,
    ::testing::Values(ListRow{"LinesOfEveryKind",
                              " Ana \r\nBruno\rCarla D\xED"
                              "az\n\n\t\n",
                              ClassListProblem::None,
                              {"Ana", "Bruno",
                               "Carla D\xED"
                               "az"}},
                      ListRow{"Empty", " \n\n", ClassListProblem::Empty, {}},
                      ListRow{"Sixty", manyNames(60), ClassListProblem::None,
                              [] {
                                  std::vector<std::string> names;
                                  for (int i = 0; i < 60; ++i) names.push_back("Pupil " + std::to_string(i));
                                  return names;
                              }()},
                      ListRow{"SixtyOne", manyNames(61), ClassListProblem::TooMany, {}},
                      ListRow{"LongName", "Ana\n" + std::string(61, 'x'), ClassListProblem::NameTooLong, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The starting point for the draws. It returns a fresh value, so a test can change its copy
// without affecting another.
ExerciseOptions lesson() {
    ExerciseOptions o;
    o.count = 4;
    o.minPairs = 1;
    o.maxPairs = 3;
    o.radicandPlaces = 2;
    o.perfect = PerfectSquares::Some;
    o.seed = 123;
    return o;
}

std::vector<std::string> names(int count) {
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i) list.push_back("Pupil " + std::to_string(i));
    return list;
}

TEST(ClassSet, EveryPupilHasASetOfTheirOwnOfTheSameDifficulty) {
    const ClassSet set = DrawClassSet(lesson(), names(30));
    ASSERT_TRUE(set.complete);
    ASSERT_EQ(set.pupils.size(), 30u);
    // A set keeps equal listings once, so its size equals the number of pupils only if no two
    // pupils share a listing.
    std::set<std::string> listings;
    for (const PupilSet& pupil : set.pupils) {
        listings.insert(RadicandListing(pupil.exercises));
        // The pupil's own seed makes the pupil's sheet alone.
        ExerciseOptions own = lesson();
        // With the seed as the one difference from the class options, a single pupil's sheet can
        // be made again without drawing the class.
        own.seed = pupil.seed;
        EXPECT_EQ(RadicandListing(GenerateExercises(own)), RadicandListing(pupil.exercises));
    }
    EXPECT_EQ(listings.size(), 30u);
}

TEST(ClassSet, SameListAndSeedGiveTheSameSetAndAnotherSeedAnother) {
    const auto listings = [](const ClassSet& set) {
        std::vector<std::string> all;
        // The name is joined to the listing, so the comparison covers who gets which exercises and
        // in what order.
        for (const PupilSet& pupil : set.pupils) all.push_back(pupil.name + ":" + RadicandListing(pupil.exercises));
        return all;
    };
    EXPECT_EQ(listings(DrawClassSet(lesson(), names(12))), listings(DrawClassSet(lesson(), names(12))));
    ExerciseOptions other = lesson();
    other.seed = 124;
    EXPECT_NE(listings(DrawClassSet(other, names(12))), listings(DrawClassSet(lesson(), names(12))));
}

TEST(ClassSet, TooFewDifferentSetsEndsTheDrawWithoutHanging) {
    // One exercise of one pair, without decimals and always a perfect square, leaves the squares
    // from 1 to 81. The tenth pupil cannot get a different set, so the draw reports itself
    // incomplete and keeps the nine it found.
    ExerciseOptions o = lesson();
    o.count = 1;
    o.maxPairs = 1;
    o.radicandPlaces = 0;
    o.perfect = PerfectSquares::All;  // nine squares below 100
    const ClassSet set = DrawClassSet(o, names(10));
    EXPECT_FALSE(set.complete);
    EXPECT_EQ(set.pupils.size(), 9u);
}

TEST(ClassSet, SheetsNameTheirPupil) {
    ExerciseOptions o = lesson();
    o.title = "7b";
    const ClassSet set = DrawClassSet(o, names(2));
    // Sheets follow the order of the pupils and carry each pupil's own seed, not the seed of the
    // class.
    const std::vector<ExerciseSheet> sheets = ClassSheets(o, set);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[1].title, "7b: Pupil 1");
    EXPECT_EQ(sheets[1].seed, set.pupils[1].seed);
    // Without a class title the pupil's name stands alone, with no colon before it.
    EXPECT_EQ(PupilTitle("", "Ana"), "Ana");
}

}  // namespace
}  // namespace zelmora::exercises::test

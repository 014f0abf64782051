// The teacher's own radicands: a table of lists as typed, with what becomes of them.
#include "exercises/GivenRadicands.h"

#include <gtest/gtest.h>

#include <set>

#include "exercises/ExerciseSheetTexts.h"

namespace zelmora::exercises::test {
namespace {

// One typed list and its expected outcome. The culprit is the entry at fault exactly as typed, or
// empty when no single entry is to blame, as for an empty list or too many entries.
struct ListRow {
    const char* name;
    const char* text;
    char decimalSymbol;
    RadicandListProblem problem;
    const char* culprit;
    std::vector<std::string> digits;  // of the exercises, when accepted
};

// Needs no fixture for the number format or language, since the parser and the message function
// take both as arguments.
class RadicandLists : public ::testing::TestWithParam<ListRow> {};

TEST_P(RadicandLists, AreReadOrRefusedNamingTheEntry) {
    const ListRow& row = GetParam();
    const RadicandList list = ParseRadicandList(row.text, row.decimalSymbol);
    EXPECT_EQ(list.problem, row.problem);
    EXPECT_EQ(list.culprit, row.culprit);
    std::vector<std::string> digits;
    for (const Exercise& exercise : list.exercises) digits.push_back(exercise.digits);
    // The digits use a point whatever symbol was typed. A refused list must yield no exercises at
    // all, so "2;x3" does not keep the readable 2.
    EXPECT_EQ(digits, row.digits);
    for (std::size_t i = 0; i < list.exercises.size(); ++i)
        EXPECT_EQ(list.exercises[i].number, static_cast<int>(i) + 1);
    const std::string message = RadicandListMessage(list, row.decimalSymbol, i18n::Language::English);
    EXPECT_EQ(message.empty(), row.problem == RadicandListProblem::None) << message;
    // An empty culprit has nothing to look for; otherwise the message must quote the entry so the
    // teacher can find it in the list.
    if (*row.culprit) {
        EXPECT_NE(message.find(std::string("\"") + row.culprit + "\""), std::string::npos) << message;
    }
}

using P = RadicandListProblem;
// The rows stand on both sides of the limits: 15 integer digits pass and 16 do not, 30 decimals
// pass and 31 do not, and 61 entries are too many. Integer digits and decimals are limited
// separately, so 15 of each is accepted. A grouping symbol is refused, not skipped: with a decimal
// comma, "1.234" is no number.
INSTANTIATE_TEST_SUITE_P(
    Lists, RadicandLists,
    ::testing::ValuesIn(std::vector<ListRow>{
        {"SemicolonsAndBlanks", " 39601; 2,25 ;12345,678 ", ',', P::None, "", {"39601", "2.25", "12345.678"}},
        {"LinesAndEmptyEntries", "7\r\n\r\n8;;\n9", ',', P::None, "", {"7", "8", "9"}},
        {"PointAsDecimalSymbol", "0.5;.75;3.", '.', P::None, "", {"0.5", "0.75", "3"}},
        {"LeadingZerosDropped", "00144;000", ',', P::None, "", {"144", "0"}},
        {"FifteenDigits", "999999999999,999", ',', P::None, "", {"999999999999.999"}},
        {"Empty", " ; \n ", ',', P::Empty, "", {}},
        {"Letters", "2;x3", ',', P::NotANumber, "x3", {}},
        {"GroupingSymbol", "1.234", ',', P::NotANumber, "1.234", {}},
        {"TwoDecimalSymbols", "1,2,3", ',', P::NotANumber, "1,2,3", {}},
        {"Negative", "-4", ',', P::NotANumber, "-4", {}},
        {"DecimalSymbolAlone", ",", ',', P::NotANumber, ",", {}},
        {"FourPlaces", "0,0001;2,0736", ',', P::None, "", {"0.0001", "2.0736"}},
        {"ThirtyPlaces", "0,123456789012345678901234567890", ',', P::None, "", {"0.123456789012345678901234567890"}},
        {"ThirtyOnePlaces",
         "2,1234567890123456789012345678901",
         ',',
         P::TooManyPlaces,
         "2,1234567890123456789012345678901",
         {}},
        {"SixteenIntegerDigits", "1234567890123456", ',', P::TooLarge, "1234567890123456", {}},
        {"ThirtyDigitsInAll", "123456789012345,678901234567890", ',', P::None, "", {"123456789012345.678901234567890"}},
        {"SixtyOne",
         "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;29;30;"
         "31;32;33;34;35;36;37;38;39;40;41;42;43;44;45;46;47;48;49;50;51;52;53;54;55;56;57;58;59;60;61",
         ',',
         P::TooMany,
         "",
         {}},
    }),
    [](const ::testing::TestParamInfo<ListRow>& info) { return std::string(info.param.name); });

TEST(GivenRadicands, PerfectSquaresAreKnownAsSuch) {
    // 2,0736 = 1,44², 0,0001 = 0,01² and 2,250 = 1,5², each worked exactly.
    const RadicandList list =
        ParseRadicandList("39601;2,25;2,5;12345,678;2,0736;0,0001;2,250;111111111,0000000001;1,0000000000000001", ',');
    // Stops the test here if an entry was refused, because the lines below index the list
    // directly.
    ASSERT_EQ(list.exercises.size(), 9u);
    EXPECT_TRUE(list.exercises[0].perfect);
    EXPECT_TRUE(list.exercises[1].perfect);
    // With an even number of decimals 2,5 is 2,50, and 250 lies between 15² = 225 and 16² = 256.
    EXPECT_FALSE(list.exercises[2].perfect);
    EXPECT_FALSE(list.exercises[3].perfect);
    EXPECT_TRUE(list.exercises[4].perfect);
    EXPECT_TRUE(list.exercises[5].perfect);
    // Three typed decimals do not rule out a square: 2,250 equals 2,2500, and 22500 is 150².
    EXPECT_TRUE(list.exercises[6].perfect);
    EXPECT_FALSE(list.exercises[7].perfect);
    // As a double this radicand rounds to exactly 1, a perfect square, so the answer has to come
    // from the digits and not from the value.
    EXPECT_FALSE(list.exercises[8].perfect);
    EXPECT_DOUBLE_EQ(list.exercises[3].value, 12345.678);
}

TEST(GivenRadicands, MessagesInEveryLanguage) {
    const RadicandList list = ParseRadicandList("2,1234567890123456789012345678901", ',');
    // A set drops duplicates, so three messages remain only if each language has wording of its
    // own; a text shared by two languages would leave fewer.
    std::set<std::string> messages;
    for (const auto language : {i18n::Language::English, i18n::Language::Spanish, i18n::Language::Portuguese})
        messages.insert(RadicandListMessage(list, ',', language));
    EXPECT_EQ(messages.size(), 3u);
}

}  // namespace
}  // namespace zelmora::exercises::test

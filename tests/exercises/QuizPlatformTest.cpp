// The quiz questions against the learning platform's own reading of a pupil's number: Moodle's
// numerical question type (question/type/numerical), redone here rule by rule. With the
// separators of a language pack (lang/en/langconfig.php: decsep ".", thousandssep ","; the
// Spanish and Brazilian Portuguese packs: decsep ",", thousandssep "."):
//  1. question.php, is_complete_response: an answer holding the pack's thousands separator,
//     when that is "." or ",", is not taken ("without using the thousand separator").
//  2. qtype_numerical_answer_processor::apply_units: spaces are dropped; when a "." is there or
//     more than one ",", every "," is dropped, else the pack's thousands separator is dropped
//     and its decimal separator and "," become ".".
//  3. The number is then ^[+-]?(\d+(\.\d*)?|\.\d+)(e[-+]?\d+)?; anything after it is a unit,
//     and a question without units does not take it.
//  4. qtype_numerical_answer::within_tolerance: nominal, answer - tolerance to answer + tolerance.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <regex>

#include "engine/ConfigLines.h"
#include "engine/ExactCalculation.h"
#include "engine/ExactWorksheet.h"
#include "exercises/ExerciseDocument.h"
#include "exercises/QuizQuestions.h"
#include "i18n/Catalogue.h"
#include "i18n/QuizTexts.h"
#include "support/EngineFixture.h"
#include "support/IntegerRoot.h"

namespace zelmora::exercises::test {
namespace {

struct Pack {
    char decsep, thousandssep;
};

const Pack English{'.', ','};
const Pack Spanish{',', '.'};  // and Brazilian Portuguese

std::optional<double> moodleReads(std::string response, const Pack& pack) {
    if (response.find(pack.thousandssep) != std::string::npos) return std::nullopt;  // rule 1
    std::erase(response, ' ');                                                       // rule 2
    if (response.find('.') != std::string::npos || std::count(response.begin(), response.end(), ',') > 1) {
        std::erase(response, ',');
    } else {
        std::erase(response, pack.thousandssep);
        for (char& c : response)
            if (c == pack.decsep || c == ',') c = '.';
    }
    static const std::regex number(R"(^[+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:e[-+]?\d+)?)");  // rule 3
    std::smatch match;
    if (!std::regex_search(response, match, number) || match.length(0) != static_cast<long>(response.size()))
        return std::nullopt;
    double value = 0;
    std::from_chars(response.data(), response.data() + response.size(), value);
    return value;
}

bool withinTolerance(double value, const std::string& answer, const std::string& tolerance) {  // rule 4
    const double a = *moodleReads(answer, English), t = *moodleReads(tolerance, English);
    const double epsilon = 1e-14 * std::max({t, std::abs(a), 1e-14});
    return a - t - epsilon <= value && value <= a + t + epsilon;
}

struct ReadingRow {
    std::string name, response;
    bool english;
    std::optional<double> value;
};

void PrintTo(const ReadingRow& row, std::ostream* os) { *os << row.name; }

class MoodleReadingRows : public ::testing::TestWithParam<ReadingRow> {};

// The rules above as the issue's own cases meet them: the reimplementation is what the rest trusts.
TEST_P(MoodleReadingRows, AsThePlatformGradesIt) {
    EXPECT_EQ(moodleReads(GetParam().response, GetParam().english ? English : Spanish), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Rows, MoodleReadingRows,
                         ::testing::Values(ReadingRow{"english_point", "8.83", true, 8.83},
                                           ReadingRow{"english_comma_refused", "8,83", true, std::nullopt},
                                           ReadingRow{"english_grouped_refused", "3,850.75", true, std::nullopt},
                                           ReadingRow{"english_whole", "3850", true, 3850.0},
                                           ReadingRow{"english_unit_refused", "8.83 cm", true, std::nullopt},
                                           ReadingRow{"spanish_comma", "8,83", false, 8.83},
                                           ReadingRow{"spanish_point_refused", "8.83", false, std::nullopt},
                                           ReadingRow{"spanish_grouped_refused", "3.850,75", false, std::nullopt},
                                           ReadingRow{"spanish_ungrouped", "3850,75", false, 3850.75}),
                         [](const auto& info) { return info.param.name; });

class QuizPlatformTest : public engine::test::EngineFixture {};

ExerciseOptions bigSet() {
    ExerciseOptions o;
    o.count = 60;
    o.minPairs = 1;
    o.maxPairs = 7;
    o.radicandPlaces = 3;
    o.perfect = PerfectSquares::Some;
    o.seed = 4242;
    return o;
}

double valueOf(const std::string& plain) {
    double value = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return value;
}

struct PackRow {
    std::string language, format;
    Pack pack;
};

class StemRows : public QuizPlatformTest, public ::testing::WithParamInterface<PackRow> {};

// The radicand reads as itself, the stem's example as 12.34, and the root typed in the form the
// stem names earns the mark, under the pack of the quiz's language, whatever the program's format.
TEST_P(StemRows, NameWhatThePackOfTheirLanguageAccepts) {
    i18n::PTraduzir(GetParam().language);
    UseFormat(GetParam().format);
    const ExerciseOptions o = bigSet();
    const std::vector<Exercise> list = GenerateExercises(o);
    const Quiz quiz = BuildQuiz(o, list);
    const std::string head = i18n::QuizTextsInForce().QuestionHead;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const QuizQuestion& q = quiz.questions[i];
        SCOPED_TRACE(q.text);
        ASSERT_EQ(q.text.rfind(head, 0), 0u);
        const std::string radicand = q.text.substr(head.size(), q.text.find(' ', head.size()) - head.size());
        EXPECT_EQ(moodleReads(radicand, GetParam().pack), valueOf(list[i].digits));
        const auto example = q.text.find("12", q.text.rfind('('));
        const std::string shown = q.text.substr(example, q.text.rfind(')') - example);
        EXPECT_EQ(moodleReads(shown, GetParam().pack), quiz.rootPlaces > 0 ? 12.34 : 12.0);
        std::string typed = q.answer;
        std::replace(typed.begin(), typed.end(), '.', GetParam().pack.decsep);
        const auto read = moodleReads(typed, GetParam().pack);
        ASSERT_TRUE(read.has_value()) << typed;
        EXPECT_TRUE(withinTolerance(*read, q.answer, q.tolerance)) << typed;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, StemRows,
                         ::testing::Values(PackRow{"EN", ",2N.10", English}, PackRow{"EN", ".3N,10", English},
                                           PackRow{"ES", ",2N.10", Spanish}, PackRow{"ES", ".1N,10", Spanish},
                                           PackRow{"PT", ",2N 10", Spanish}),
                         [](const auto& info) { return info.param.language + "_" + std::to_string(info.index); });

// Half up on the digit after the last place, by integer arithmetic.
std::string roundedByIntegers(const std::string& plain, int places) {
    std::string longer = support::RootByIntegerArithmetic(plain, places + 1);
    const bool up = longer.back() >= '5';
    std::erase(longer, '.');
    longer.pop_back();
    std::string digits = support::TextOf(support::WideOf(longer) + (up ? 1 : 0));
    if (places == 0) return digits;
    digits.insert(0, static_cast<std::size_t>(std::max(0, places + 1 - static_cast<int>(digits.size()))), '0');
    return digits.substr(0, digits.size() - places) + "." + digits.substr(digits.size() - places);
}

TEST_F(QuizPlatformTest, RoundedRootsEarnTheMarkOnlyWhenChosen) {
    i18n::PTraduzir("ES");
    UseFormat(",2N.10");
    const ExerciseOptions o = bigSet();
    const std::vector<Exercise> list = GenerateExercises(o);
    const Quiz cut = BuildQuiz(o, list);
    const Quiz both = BuildQuiz(o, list, {true});
    const std::string sentence = i18n::QuizTextsInForce().QuestionRounded;
    int differing = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(list[i].digits);
        const std::string rounded = roundedByIntegers(list[i].digits, 2);
        const double roundedValue = valueOf(rounded);
        EXPECT_FALSE(cut.questions[i].rounded.has_value());
        EXPECT_EQ(cut.questions[i].text.find(sentence), std::string::npos);
        EXPECT_NE(both.questions[i].text.find(sentence), std::string::npos);
        if (rounded == cut.questions[i].answer) {
            EXPECT_FALSE(both.questions[i].rounded.has_value());
            continue;
        }
        ++differing;
        EXPECT_FALSE(withinTolerance(roundedValue, cut.questions[i].answer, cut.questions[i].tolerance));
        ASSERT_TRUE(both.questions[i].rounded.has_value());
        const QuizAnswer& second = *both.questions[i].rounded;
        EXPECT_EQ(second.value, rounded);
        EXPECT_TRUE(withinTolerance(roundedValue, second.value, second.tolerance));
        std::string cutShown = cut.questions[i].answer;
        std::replace(cutShown.begin(), cutShown.end(), '.', ',');
        EXPECT_NE(second.feedback.find(cutShown), std::string::npos) << second.feedback;
    }
    EXPECT_GT(differing, 10);  // about half the roots round up
}

TEST(RoundedRoot, CarriesIntoTheIntegerDigits) {
    EXPECT_EQ(RoundedRootAtPlaces("99,999", 2), "10.00");
    EXPECT_EQ(RoundedRootAtPlaces("99,999", 0), "10");
    EXPECT_EQ(RoundedRootAtPlaces("2", 0), "1");
}

class FeedbackLayoutRows : public QuizPlatformTest, public ::testing::WithParamInterface<engine::WorksheetLayout> {};

TEST_P(FeedbackLayoutRows, IsTheWorksheetInTheLayoutChosen) {
    UseFormat(",3N.10");
    ExerciseOptions o = bigSet();
    o.count = 6;
    o.layout = GetParam();
    const std::vector<Exercise> list = GenerateExercises(o);
    const Quiz quiz = BuildQuiz(o, list);
    engine::WorksheetOptions layout;
    layout.layout = GetParam();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string typed = TypedRadicand(list[i]);
        EXPECT_EQ(quiz.questions[i].worksheet, base::SplitLines(engine::ExactWorksheet(typed, 3, layout)));
        if (GetParam() != engine::WorksheetLayout::Zelmora) {
            EXPECT_NE(quiz.questions[i].worksheet, base::SplitLines(engine::ExactWorksheet(typed, 3)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FeedbackLayoutRows,
                         ::testing::Values(engine::WorksheetLayout::Zelmora, engine::WorksheetLayout::Box,
                                           engine::WorksheetLayout::Division),
                         [](const auto& info) { return std::string(engine::LayoutName(info.param)); });

std::size_t blanksOf(const std::vector<ClozeLine>& sheet) {
    std::size_t blanks = 0;
    for (const ClozeLine& line : sheet)
        for (const ClozePiece& piece : line) blanks += piece.blank ? 1 : 0;
    return blanks;
}

class ClozeLayoutRows : public QuizPlatformTest, public ::testing::WithParamInterface<engine::WorksheetLayout> {};

// Every exercise of a varied set gets the layout's grid, three blanks a pair; a worksheet whose
// numbers are not the extraction's gets none (the table of steps stands instead).
TEST_P(ClozeLayoutRows, GridWithThreeBlanksAPairOrNone) {
    UseFormat(",3N.10");
    ExerciseOptions o = bigSet();
    o.layout = GetParam();
    const std::vector<Exercise> list = GenerateExercises(o);
    const Quiz quiz = BuildQuiz(o, list);
    for (const QuizQuestion& q : quiz.questions) {
        SCOPED_TRACE(q.text);
        EXPECT_EQ(blanksOf(q.clozeSheet), 3 * q.steps.size());
    }
    const engine::NumberFormat format = engine::FormatInForce();
    const engine::ExactCalculation other = engine::CalculateExact(engine::ReadExactNumber("2", format), 3, format);
    EXPECT_TRUE(ClozeWorksheet(quiz.questions.front().worksheet, other.extraction, GetParam()).empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, ClozeLayoutRows,
                         ::testing::Values(engine::WorksheetLayout::Zelmora, engine::WorksheetLayout::Box,
                                           engine::WorksheetLayout::Division),
                         [](const auto& info) { return std::string(engine::LayoutName(info.param)); });

}  // namespace
}  // namespace zelmora::exercises::test

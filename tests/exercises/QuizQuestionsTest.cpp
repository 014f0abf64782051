// Quiz questions of an exercise set: the answers against integer arithmetic, the texts in the
// number format and language in force, and the escaping of both file formats.
#include "exercises/QuizQuestions.h"

#include <gtest/gtest.h>

#include "document/HtmlEscape.h"
#include "engine/ConfigLines.h"
#include "exercises/QuizFiles.h"
#include "i18n/Catalogue.h"
#include "i18n/QuizTexts.h"
#include "support/EngineFixture.h"
#include "support/IntegerRoot.h"

namespace zelmora::exercises::test {
namespace {

// Roots, question texts and quiz-file escaping are checked here, mostly with tables of rows that
// pair an input with its expected output. Expected roots come from separate integer arithmetic, so
// an error in the engine cannot also slip into the expectation. Tests that depend on the number
// format or language derive from the engine fixture and set both before BuildQuiz runs, because
// the texts are composed there. The escaping and file-format tests need neither and run without
// it.
class QuizQuestionsTest : public engine::test::EngineFixture {};

// The same number twice: typed follows the format in force (point for thousands, comma for
// decimals), plain has only a decimal point, as the integer helper expects.
struct RootRow {
    std::string name, typed, plain;
    int places;
};

// GoogleTest finds this overload through the row's namespace and prints the name in failure
// messages; without it the struct would be dumped as raw bytes.
void PrintTo(const RootRow& row, std::ostream* os) { *os << row.name; }

class RootAtPlacesRows : public QuizQuestionsTest, public ::testing::WithParamInterface<RootRow> {};

// The root is cut, not rounded: 693250.7 has the root 832.6167..., so two places give 832.61 and
// not 832.62.
TEST_P(RootAtPlacesRows, EqualsIntegerArithmetic) {
    const RootRow& row = GetParam();
    EXPECT_EQ(RootAtPlaces(row.typed, row.places), support::RootByIntegerArithmetic(row.plain, row.places));
}

// The rows cover the pairing of digits: 39601 is 199 squared and ends early, 0.0004 starts with
// empty pairs, and 693250.789 has two decimal pairs although one place is asked. Row names become
// test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, RootAtPlacesRows,
                         ::testing::Values(RootRow{"perfect_square_whole", "39.601", "39601", 0},
                                           RootRow{"perfect_square_gets_zero_places", "39.601", "39601", 3},
                                           RootRow{"two_at_seven", "2", "2", 7}, RootRow{"below_one", ",5", "0.5", 2},
                                           RootRow{"leading_zero_pairs", "0,0004", "0.0004", 3},
                                           RootRow{"more_typed_pairs_than_places", "693.250,789", "693250.789", 1},
                                           RootRow{"fifteen_digits", "999.999.999.999.999", "999999999999999", 7},
                                           RootRow{"example_of_the_question", "693.250,7", "693250.7", 2}),
                         [](const auto& info) { return info.param.name; });

// Half of the last place is a 5 one position further right: seven places give seven zeros and then
// the 5, written out without an exponent.
TEST(HalfUnit, InTheLastPlace) {
    EXPECT_EQ(HalfUnitInLastPlace(0), "0.5");
    EXPECT_EQ(HalfUnitInLastPlace(1), "0.05");
    EXPECT_EQ(HalfUnitInLastPlace(7), "0.00000005");
}

// The fixed seed keeps the drawn radicands the same from run to run; title and seed both reappear
// in the quiz category.
ExerciseOptions setOptions() {
    ExerciseOptions o;
    o.count = 12;
    o.minPairs = 1;
    o.maxPairs = 5;
    o.radicandPlaces = 3;
    o.perfect = PerfectSquares::Some;
    o.rootPlaces = 3;
    o.title = "Class 7b";
    o.seed = 2024;
    return o;
}

TEST_F(QuizQuestionsTest, OneQuestionPerRadicandWithTheRootAtThePlacesAsked) {
    const ExerciseOptions o = setOptions();
    const std::vector<Exercise> list = GenerateExercises(o);
    const Quiz quiz = BuildQuiz(o, list);
    EXPECT_EQ(quiz.category, "Class 7b (seed 2024)");
    EXPECT_EQ(quiz.rootPlaces, 3);
    // This must stop the test on a mismatch, since the loop indexes the questions by the size of
    // the exercise list.
    ASSERT_EQ(quiz.questions.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const QuizQuestion& q = quiz.questions[i];
        EXPECT_EQ(q.answer, support::RootByIntegerArithmetic(list[i].digits, 3)) << list[i].digits;
        EXPECT_EQ(q.tolerance, "0.0005");
        EXPECT_EQ(q.name, "Class 7b " + std::to_string(i + 1));
        ASSERT_FALSE(q.worksheet.empty());
    }
}

TEST_F(QuizQuestionsTest, RootPlacesOfTheFormatWhenTheSetAsksNone) {
    UseFormat(".4S,20");
    ExerciseOptions o = setOptions();
    // With the set's own 3 places removed, the 4 in the format decides, and the tolerance shrinks
    // to 0.00005 with it.
    o.rootPlaces.reset();
    const Quiz quiz = BuildQuiz(o, GenerateExercises(o));
    EXPECT_EQ(quiz.rootPlaces, 4);
    EXPECT_EQ(quiz.questions.front().tolerance, "0.00005");
}

struct TextRow {
    std::string name, language, format, expected;
};

void PrintTo(const TextRow& row, std::ostream* os) { *os << row.name; }

class QuestionTextRows : public QuizQuestionsTest, public ::testing::WithParamInterface<TextRow> {};

// The number of places comes from the format, but the decimal sign follows the language: the first
// row combines a comma format with English and still expects 693250.7 with a point.
TEST_P(QuestionTextRows, InTheLanguageAndFormatInForce) {
    // Language and format are state outside the quiz, so both must be set before BuildQuiz
    // composes the text.
    i18n::PTraduzir(GetParam().language);
    UseFormat(GetParam().format);
    ExerciseOptions o;
    o.count = 1;
    o.title = "";
    Exercise e;
    e.number = 1;
    // Exercise digits carry a point whatever the format; the Spanish and Portuguese rows expect it
    // turned into a comma.
    e.digits = "693250.7";
    const Quiz quiz = BuildQuiz(o, {e});
    EXPECT_EQ(quiz.questions.front().text, GetParam().expected);
}

// Accented letters are single cp1252 bytes. The Spanish literal is split after \xED because a hex
// escape takes in every hex digit that follows, and the "be" of the next word would become part of
// it. One place also needs the singular "place".
INSTANTIATE_TEST_SUITE_P(
    Rows, QuestionTextRows,
    ::testing::Values(
        TextRow{"english_comma", "EN", ",2N.10",
                "Work out the square root of 693250.7 by the long-hand method to 2 decimal places, and give the root "
                "exactly as the method leaves it there: cut, not rounded. Type it without thousands separators, with "
                "a point before the decimals (as in 12.34)."},
        TextRow{"english_point_one_place", "EN", ".1N,10",
                "Work out the square root of 693250.7 by the long-hand method to 1 decimal place, and give the root "
                "exactly as the method leaves it there: cut, not rounded. Type it without thousands separators, with "
                "a point before the decimals (as in 12.34)."},
        TextRow{"spanish", "ES", ",3N.10",
                "Calcula la ra\xEDz cuadrada de 693250,7 por el m\xE9todo tradicional hasta 3 decimales y da la "
                "ra\xEDz tal como la deja el m\xE9todo: cortada, sin redondear. Escr\xED"
                "bela sin separador de miles, "
                "con una coma antes de los decimales (como 12,34)."},
        TextRow{"portuguese", "PT", ",2N 10",
                "Calcule a raiz quadrada de 693250,7 pelo m\xE9todo tradicional at\xE9 2 casas decimais e d\xEA a "
                "raiz tal como o m\xE9todo a deixa: cortada, sem arredondar. Escreva-a sem separador de milhares, "
                "com uma v\xEDrgula antes das casas decimais (como 12,34)."}),
    [](const auto& info) { return info.param.name; });

// With zero places the sentence names the units and drops the hint about the decimal point, and
// the sample shrinks from 12.34 to 12. The flag adds the sentence on rounding, which matters here:
// the root of 99 is 9.94..., cut to 9 but rounded to 10.
TEST(QuizQuestionText, WholeRootAndRoundedSentence) {
    const i18n::QuizTexts en = i18n::QuizTextsOf(i18n::Language::English);
    EXPECT_EQ(i18n::QuizQuestionText(en, "99", 0, true),
              "Work out the square root of 99 by the long-hand method as far as the units, and give the root exactly "
              "as the method leaves it there: cut, not rounded. A correctly rounded root also earns the mark. Type it "
              "without thousands separators (as in 12).");
}

struct EscapeRow {
    std::string name, text, gift;
};

void PrintTo(const EscapeRow& row, std::ostream* os) { *os << row.name; }

class GiftEscapeRows : public ::testing::TestWithParam<EscapeRow> {};

TEST_P(GiftEscapeRows, BackslashBeforeEveryControlCharacter) {
    EXPECT_EQ(GiftEscaped(GetParam().text), GetParam().gift);
}

// Backslashes are doubled once more by C++: "a\\{b" is the four characters a\{b. The plain row
// guards against escaping too much.
INSTANTIATE_TEST_SUITE_P(Rows, GiftEscapeRows,
                         ::testing::Values(EscapeRow{"open_brace", "a{b", "a\\{b"},
                                           EscapeRow{"close_brace", "a}b", "a\\}b"},
                                           EscapeRow{"equals", "a=b", "a\\=b"}, EscapeRow{"tilde", "a~b", "a\\~b"},
                                           EscapeRow{"hash", "a#b", "a\\#b"}, EscapeRow{"colon", "a:b", "a\\:b"},
                                           EscapeRow{"backslash", "a\\b", "a\\\\b"},
                                           EscapeRow{"plain", "Class 7b", "Class 7b"}),
                         [](const auto& info) { return info.param.name; });

TEST(HtmlEscape, MarkupCharactersBecomeEntities) {
    // The ampersand of the input becomes &amp; while those of the new entities stay single;
    // replacing it after the other characters would turn &lt; into &amp;lt;.
    EXPECT_EQ(document::HtmlEscapeAttribute("a<b>&\"c\""), "a&lt;b&gt;&amp;&quot;c&quot;");
    // Lines are joined by a line feed with none after the last, and only their text is escaped,
    // not the surrounding tag.
    EXPECT_EQ(WorksheetPre({"1 < 2", "x & y"}), "<pre style=\"font-family: monospace\">1 &lt; 2\nx &amp; y</pre>");
}

// Extensions match in either case, while "xml" is an extension and not a format name, so
// QuizFormatNamed rejects it.
TEST(QuizFormat, FromTheExtensionOrTheName) {
    EXPECT_EQ(QuizFormatOfPath("/tmp/set.xml"), QuizFormat::Moodle);
    EXPECT_EQ(QuizFormatOfPath("SET.XML"), QuizFormat::Moodle);
    EXPECT_EQ(QuizFormatOfPath("set.gift"), QuizFormat::Gift);
    EXPECT_EQ(QuizFormatOfPath("set.pdf"), std::nullopt);
    EXPECT_EQ(QuizFormatNamed("moodle"), QuizFormat::Moodle);
    EXPECT_EQ(QuizFormatNamed("gift"), QuizFormat::Gift);
    EXPECT_EQ(QuizFormatNamed("xml"), std::nullopt);
}

TEST(GiftText, OneQuestionALineAndASlashInTheCategoryDoubled) {
    Quiz quiz;
    quiz.category = "7/b";
    // Filled by position: name, text, answer, tolerance and worksheet lines, with the remaining
    // members empty. The empty middle line must survive as a blank line.
    quiz.questions.push_back({"n", "Text", "1.41", "0.005", {"a", "", "b=c"}, {}, {}, {}, {}});
    // A single slash separates category levels, so the one inside "7/b" is doubled. The worksheet
    // is escaped for GIFT after its tag is added, hence the backslashes in the style attribute,
    // and its line breaks become the two characters \n to keep the question on one line. The # and
    // : around the answer are syntax and stay bare.
    EXPECT_EQ(GiftText(quiz),
              "$CATEGORY: $course$/top/7//b\n\n::n::[html]Text {#1.41:0.005####<pre style\\=\"font-family\\: "
              "monospace\">a\\n\\nb\\=c</pre>}\n");
}

}  // namespace
}  // namespace zelmora::exercises::test

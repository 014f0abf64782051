// --quiz through the real tool: the Moodle XML read back with an XML reader, answers against
// integer arithmetic, and the GIFT escaping of a title with every control character.
#include <gtest/gtest.h>

#include <filesystem>

#include <QString>
#include <QXmlStreamReader>

#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "exercises/ExerciseGenerator.h"
#include "support/Bytes.h"
#include "support/IntegerRoot.h"
#include "support/ScratchFolder.h"

namespace zelmora::cli::test {
namespace {

using support::BytesOf;

// Runs the command-line tool in a scratch folder and checks the quizzes it writes with small
// readers of its own. Each run overwrites out.txt and err.txt, so a test reads them before the
// next one. readMoodle turns the XML into questions, readCloze takes the blanks out of a
// question's HTML, and longHand works the radicand on integers to say what those blanks must hold.
// The first question read is the category, so exercise i is questions[i + 1]. The last rows call
// the argument parser directly and start no tool.
class QuizRun : public ::testing::Test {
protected:
    int Run(const std::string& arguments) {
        // The cd lets tests name files relative to the scratch folder, and dropping the locale
        // variables keeps the caller's environment from choosing the language. The arguments reach
        // the shell as they stand, so a test must quote spaces, semicolons and angle brackets
        // itself.
        const std::string command = "cd '" + folder_.Path().string() + "' && env -u LC_ALL -u LC_MESSAGES -u LANG '" +
                                    ZELMORA_CLI + "' " + arguments + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        // WEXITSTATUS means something only after a normal exit; otherwise -1 stands in, a status
        // no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string File(const std::string& name) const { return BytesOf(folder_.Path() / name); }

    support::ScratchFolder folder_;
};

// One entry serves both kinds of question: category is filled for the category entry, the other
// texts for exercises. A field whose element is absent stays empty.
struct MoodleQuestion {
    std::string type, name, text, feedback, fraction, answer, tolerance, category;
};

// Every <question> with the texts the importer reads; an error when the XML is not well formed.
std::vector<MoodleQuestion> readMoodle(const std::string& xml, QString& error) {
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    std::vector<MoodleQuestion> questions;
    // The stack of open elements: the top is the element being read, the one below it its parent.
    // Many elements wrap their words in <text>, so only the parent tells a name from an answer.
    std::vector<QString> open;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            open.push_back(reader.name().toString());
            if (reader.name() == u"question") {
                MoodleQuestion question;
                // Attributes belong to the start tag, so type and fraction are taken here, before
                // the reader moves on to the texts.
                question.type = reader.attributes().value(QStringLiteral("type")).toString().toStdString();
                questions.push_back(std::move(question));
            }
            if (reader.name() == u"answer")
                questions.back().fraction =
                    reader.attributes().value(QStringLiteral("fraction")).toString().toStdString();
        } else if (reader.isEndElement()) {
            open.pop_back();
        } else if (reader.isCharacters() && !reader.isWhitespace() && open.size() >= 2 && !questions.empty()) {
            // Character data can arrive in several pieces, for instance around a CDATA section, so
            // the texts below are appended and not assigned.
            const std::string text = reader.text().toString().toStdString();
            const QString& parent = open[open.size() - 2];
            MoodleQuestion& q = questions.back();
            // The tolerance stands directly in its own element, without a <text> inside, and so
            // has to be picked up before the check that skips everything else.
            if (open.back() == u"tolerance") q.tolerance = text;
            if (open.back() != u"text") continue;
            if (parent == u"name") q.name += text;
            if (parent == u"questiontext") q.text += text;
            if (parent == u"generalfeedback") q.feedback += text;
            if (parent == u"answer") q.answer += text;
            if (parent == u"category") q.category += text;
        }
    }
    // An error also makes atEnd() true, so the loop above ends on broken XML and the questions
    // read so far are returned with the message. Callers check error before they trust the list.
    error = reader.hasError() ? reader.errorString() : QString();
    if (!open.empty() && error.isEmpty()) error = QStringLiteral("unclosed elements");
    return questions;
}

// The same settings as the command line in the next test, built by hand. The two must change
// together, since that test generates the list again from these and compares it with the tool's.
exercises::ExerciseOptions setOfTheCommand() {
    exercises::ExerciseOptions o;
    o.count = 9;
    o.minPairs = 1;
    o.maxPairs = 6;
    o.radicandPlaces = 3;
    o.perfect = exercises::PerfectSquares::Some;
    o.seed = 31337;
    return o;
}

TEST_F(QuizRun, MoodleXmlReadsBackWithEveryAnswerRight) {
    ASSERT_EQ(Run("--lang EN --format ,3N.10 --exercises 9 --pairs 1-6 --radicand-places 3 --perfect some "
                  "--seed 31337 --title 'Class <7b> & co' --quiz set.xml"),
              0)
        << File("err.txt");
    QString error;
    const std::vector<MoodleQuestion> questions = readMoodle(File("set.xml"), error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // Nine exercises and the category entry in front of them.
    ASSERT_EQ(questions.size(), 10u);
    EXPECT_EQ(questions[0].type, "category");
    // The reader has already undone the XML escaping, so the title is compared as it was typed.
    // The seed is named because the exercises were generated.
    EXPECT_EQ(questions[0].category, "$course$/top/Class <7b> & co (seed 31337)");

    const std::vector<exercises::Exercise> list = exercises::GenerateExercises(setOfTheCommand());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const MoodleQuestion& q = questions[i + 1];
        SCOPED_TRACE(list[i].digits);
        EXPECT_EQ(q.type, "numerical");
        EXPECT_EQ(q.name, "Class <7b> & co " + std::to_string(i + 1));
        EXPECT_EQ(q.fraction, "100");
        // The expected root is cut to 3 places by integer arithmetic, so no floating-point
        // rounding can creep into the comparison.
        EXPECT_EQ(q.answer, support::RootByIntegerArithmetic(list[i].digits, 3));
        // Half a unit of the third decimal: a neighbouring answer, 0.001 away, falls outside.
        EXPECT_EQ(q.tolerance, "0.0005");
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        EXPECT_EQ(q.text.rfind("<p>Work out the square root of ", 0), 0u) << q.text;
        EXPECT_NE(q.text.find(" to 3 decimal places, and give the root exactly as the method leaves it there: cut, "
                              "not rounded. Type it without thousands separators, with a point before the decimals "
                              "(as in 12.34).</p>"),
                  std::string::npos);
        EXPECT_EQ(q.feedback.rfind("<pre style=\"font-family: monospace\">", 0), 0u);
    }
}

TEST_F(QuizRun, QuizAloneNeedsNoPdfFiles) {
    ASSERT_EQ(Run("--lang ES --exercises 2 --seed 5 --quiz set.gift"), 0) << File("err.txt");
    const std::string gift = File("set.gift");
    // The literal is split after \xAD because the c and e that follow are hexadecimal digits and
    // would be taken into the escape.
    EXPECT_EQ(gift.rfind("$CATEGORY: $course$/top/Ra\xC3\xAD"
                         "ces cuadradas (semilla 5)\n\n",
                         0),
              0u)
        << gift;
}

// "-" writes the quiz to standard output, the same bytes as its file; its format is then named.
TEST_F(QuizRun, DashWritesTheQuizToStandardOutput) {
    ASSERT_EQ(Run("--lang ES --exercises 2 --seed 5 --quiz set.gift"), 0) << File("err.txt");
    // The seed is repeated so that both runs draw the same exercises; set.gift from the first run
    // is still in the folder for the comparison.
    ASSERT_EQ(Run("--lang ES --exercises 2 --seed 5 --quiz - --quiz-format gift"), 0) << File("err.txt");
    EXPECT_EQ(File("out.txt"), File("set.gift"));
    // The dash must not have been taken for a file name.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "-"));
    // Status 2 is what the tool returns for a command line it refuses.
    EXPECT_EQ(Run("--lang ES --exercises 2 --quiz -"), 2) << "no extension to tell the format";
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The symbols themselves therefore stand in title.
struct TitleRow {
    std::string name, title, escaped;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of a dump
// of its bytes.
void PrintTo(const TitleRow& row, std::ostream* os) { *os << row.name; }

class GiftTitleRows : public QuizRun, public ::testing::WithParamInterface<TitleRow> {};

TEST_P(GiftTitleRows, EscapedInTheQuestionNameAndLiteralInTheCategory) {
    // The title goes between single quotes for the shell, so a row's title must not contain one.
    ASSERT_EQ(Run("--lang EN --exercises 1 --quiz-format gift --quiz set.txt --title '" + GetParam().title + "'"), 0)
        << File("err.txt");
    const std::string gift = File("set.txt");
    // No --seed is given here, so the expected line also pins the default seed of 1.
    EXPECT_EQ(gift.rfind("$CATEGORY: $course$/top/" + GetParam().title + " (seed 1)\n", 0), 0u) << gift;
    // The name lies between two pairs of colons, where a bare colon from the title could end it
    // early; hence a:b must appear as a\:b.
    EXPECT_NE(gift.find("\n::" + GetParam().escaped + " 1::[html]Work out"), std::string::npos) << gift;
}

INSTANTIATE_TEST_SUITE_P(Rows, GiftTitleRows,
                         ::testing::Values(TitleRow{"open_brace", "a{b", "a\\{b"},
                                           TitleRow{"close_brace", "a}b", "a\\}b"}, TitleRow{"equals", "a=b", "a\\=b"},
                                           TitleRow{"tilde", "a~b", "a\\~b"}, TitleRow{"hash", "a#b", "a\\#b"},
                                           TitleRow{"colon", "a:b", "a\\:b"},
                                           TitleRow{"all_of_them", "{}=~#:", "\\{\\}\\=\\~\\#\\:"}),
                         [](const auto& info) { return info.param.name; });

// The embedded-answers syntax as Moodle's qtype_multianswer reads it (questiontype.php,
// ANSWER_REGEX): "{" weight ":" type ":" alternatives "}", the alternatives parted by "~", each
// an optional fraction ("=" or "%n%"), the answer and an optional "#feedback"; a NUMERICAL
// answer is a number with an optional ":tolerance" (NUMERICAL_ALTERNATIVE_REGEX).
struct ClozeAnswer {
    // The fraction keeps its signs, as in "=" or "%50%". The tolerance is filled only for
    // numerical blanks; for other types a colon stays part of value.
    std::string fraction, value, tolerance, feedback;
};

struct ClozeBlank {
    std::string weight, type;
    std::vector<ClozeAnswer> answers;
};

// Gives back an empty list as soon as one alternative does not fit, so a malformed blank shows up
// as a wrong count and not as a shorter list of good ones. A text without blanks gives the same
// empty list.
std::vector<ClozeBlank> readCloze(const std::string& html) {
    // A backslash pair is tried first, so an escaped closing brace does not end the blank. {3.14}
    // does not match, having no colon and type.
    static const std::regex blank(R"(\{([0-9]*):(NUMERICAL|NM|MULTICHOICE|MC|SHORTANSWER|SA|MW):((?:\\.|[^}])*)\})");
    static const std::regex alternative(R"(^(=|%-?[0-9]+(?:[.,][0-9]+)?%)?((?:\\.|[^#])*)(?:#(.*))?$)");
    // The two raw strings join into one pattern: a number with point or comma and an optional
    // exponent, then optionally a colon and a second such number as the tolerance.
    static const std::regex numberPart(R"(^(-?(?:[0-9]+[.,]?[0-9]*|[.,][0-9]+)(?:[eE][-+]?[0-9]+)?))"
                                       R"((?::(-?(?:[0-9]+[.,]?[0-9]*|[.,][0-9]+)(?:[eE][-+]?[0-9]+)?))?$)");
    std::vector<ClozeBlank> blanks;
    for (auto m = std::sregex_iterator(html.begin(), html.end(), blank); m != std::sregex_iterator(); ++m) {
        ClozeBlank b{(*m)[1], (*m)[2], {}};
        std::string rest = (*m)[3];
        // Cuts rest at each "~". The test is <= so that an empty last piece is still read. With
        // "=1.5:0.1#ok~%50%1.4:0.1#close" the pieces start at 0 and 12; the second ends at the
        // length, 29, so start becomes 30 and the loop stops.
        for (std::size_t start = 0, end = 0; start <= rest.size(); start = end + 1) {
            end = rest.find('~', start);
            if (end == std::string::npos) end = rest.size();
            std::smatch a;
            // A named string, because the match results point into it and are read after the call.
            const std::string text = rest.substr(start, end - start);
            if (!std::regex_match(text, a, alternative)) return {};
            ClozeAnswer answer{a[1], a[2], "", a[3]};
            std::smatch n;
            // A copy, because n points into the string it was matched against: assigning
            // answer.value from n[1] would otherwise spoil n[2] before the tolerance is read.
            const std::string value = answer.value;
            // Of the types the pattern admits, only NUMERICAL and NM begin with N.
            if (b.type.rfind('N', 0) == 0) {
                if (!std::regex_match(value, n, numberPart)) return {};
                answer.value = n[1];
                answer.tolerance = n[2];
            }
            b.answers.push_back(answer);
        }
        blanks.push_back(std::move(b));
    }
    return blanks;
}

// The first values are those of the first answer in the first blank; lastFeedback belongs to the
// last answer of the last blank, so a row with several shows that reading went on to the end.
struct ClozeRow {
    std::string name, text;
    std::size_t blanks;
    std::string firstValue, firstTolerance, firstFraction, lastFeedback;
};

void PrintTo(const ClozeRow& row, std::ostream* os) { *os << row.name; }

class ClozeReaderRows : public ::testing::TestWithParam<ClozeRow> {};

TEST_P(ClozeReaderRows, ReadsTheSyntax) {
    const std::vector<ClozeBlank> blanks = readCloze(GetParam().text);
    ASSERT_EQ(blanks.size(), GetParam().blanks);
    // front() and back() need at least one blank. A blank that was read has at least one answer,
    // since the splitting loop runs once even for empty text.
    if (blanks.empty()) return;
    EXPECT_EQ(blanks.front().answers.front().value, GetParam().firstValue);
    EXPECT_EQ(blanks.front().answers.front().tolerance, GetParam().firstTolerance);
    EXPECT_EQ(blanks.front().answers.front().fraction, GetParam().firstFraction);
    EXPECT_EQ(blanks.back().answers.back().feedback, GetParam().lastFeedback);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ClozeReaderRows,
    ::testing::Values(ClozeRow{"one_numerical", "<td>{1:NUMERICAL:=489:0}</td>", 1, "489", "0", "=", ""},
                      ClozeRow{"two_alternatives", "a {2:NM:=1.5:0.1#ok~%50%1.4:0.1#close} b", 1, "1.5", "0.1", "=",
                               "close"},
                      ClozeRow{"two_blanks", "{1:NUMERICAL:=3}{:SA:=cat#yes}", 2, "3", "", "=", "yes"},
                      ClozeRow{"no_blank", "{3.14}", 0, "", "", "", ""}),
    [](const auto& info) { return info.param.name; });

// One pair's work as text, ready to compare with the blanks: the digit d, the product (20 * root +
// d) * d and what is left after subtracting it.
struct LongHandStep {
    std::string digit, product, remainder;
};

// The long-hand method on plain integers, pair by pair, ending once the remainder is 0 and no
// typed digit is left; plain is "693250.7", decimal pairs at least `places`.
std::vector<LongHandStep> longHand(const std::string& plain, int places) {
    const auto point = plain.find('.');
    std::string integer = plain.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : plain.substr(point + 1);
    // Pairs are counted from the decimal point, so an odd integer part gets a zero in front: 39601
    // becomes 03 96 01.
    if (integer.size() % 2) integer.insert(0, "0");
    // An odd last decimal counts as a whole pair: 693250.7 has 3 + 1 = 4 typed pairs.
    const std::size_t typedPairs = integer.size() / 2 + (fraction.size() + 1) / 2;
    // Fills the last pair with a zero and then reaches two digits for each place asked for,
    // without cutting typed ones. With 3 places, "7" becomes "700000".
    fraction.resize(std::max(fraction.size() + fraction.size() % 2, 2 * static_cast<std::size_t>(places)), '0');
    const std::string digits = integer + fraction;
    support::Wide root = 0, remainder = 0;
    std::vector<LongHandStep> steps;
    for (std::size_t k = 0; 2 * k < digits.size(); ++k) {
        const support::Wide current = remainder * 100 + support::WideOf(digits.substr(2 * k, 2));
        // Tries digits from 9 down. It ends at 0 at the latest, whose product is 0. For 99 the
        // first digit is 9, with 81 taken off and 18 left; the next pair makes 1800, and 189 * 9 =
        // 1701 fits.
        int d = 9;
        while ((20 * root + d) * d > current) --d;
        const support::Wide product = (20 * root + d) * d;
        remainder = current - product;
        root = root * 10 + d;
        steps.push_back({std::to_string(d), support::TextOf(product), support::TextOf(remainder)});
        // A remainder of 0 is not enough by itself: 0.004 has it at its first pair, with typed
        // digits still to come. 39601 does stop here after three steps, with the root 199 and no
        // decimals.
        if (remainder == 0 && k + 1 >= typedPairs) break;
    }
    return steps;
}

std::string htmlText(std::string html) {
    // &amp; comes last, so that &amp;lt; turns into &lt; and not into a bare <. Searching on from
    // at + 1 likewise keeps a replaced & from being decoded twice.
    for (const auto& [entity, c] : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
        for (auto at = html.find(entity); at != std::string::npos; at = html.find(entity, at + 1))
            html.replace(at, entity.size(), c);
    return html;
}

// The radicands of the command in the test below, in the same order but with a point for the
// comma. The test pairs them by index, so both lists must change together.
const std::vector<std::string> GivenPlain = {"693250.7", "99", "0.004", "39601", "123456789012.345"};

struct LayoutRow {
    std::string layout;
};

class ClozeRun : public QuizRun, public ::testing::WithParamInterface<std::string> {};

// Every blank is a right-as-written integer and the blanks, three a pair, are the digit, the
// product and the remainder of the long-hand method; the feedback is the tool's worksheet.
TEST_P(ClozeRun, BlanksAreTheStepsAndTheFeedbackTheLayoutsWorksheet) {
    const std::string layout = GetParam();
    // The .xml ending alone would give numerical questions, as in the first test, so the cloze
    // format is named.
    ASSERT_EQ(Run("--lang ES --format ,3N.10 --layout " + layout +
                  " --radicands '693250,7;99;0,004;39601;123456789012,345' --quiz set.xml --quiz-format cloze"),
              0)
        << File("err.txt");
    QString error;
    const std::vector<MoodleQuestion> questions = readMoodle(File("set.xml"), error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(questions.size(), GivenPlain.size() + 1);
    // Without --title the category is the Spanish default, and without generated exercises it
    // names no seed.
    EXPECT_EQ(questions[0].category,
              "$course$/top/Ra\xC3\xAD"
              "ces cuadradas");
    for (std::size_t i = 0; i < GivenPlain.size(); ++i) {
        SCOPED_TRACE(GivenPlain[i]);
        const MoodleQuestion& q = questions[i + 1];
        EXPECT_EQ(q.type, "cloze");
        const std::vector<ClozeBlank> blanks = readCloze(q.text);
        const std::vector<LongHandStep> steps = longHand(GivenPlain[i], 3);
        // Must hold before the loop, which turns each index into a step; an empty list from
        // readCloze stops here too.
        ASSERT_EQ(blanks.size(), 3 * steps.size());
        // Reading order: the root's digits, then each pair's product and remainder.
        for (std::size_t b = 0; b < blanks.size(); ++b) {
            EXPECT_EQ(blanks[b].type, "NUMERICAL");
            ASSERT_EQ(blanks[b].answers.size(), 1u);
            EXPECT_EQ(blanks[b].answers[0].fraction, "=");
            EXPECT_EQ(blanks[b].answers[0].tolerance, "0");
            // Maps a blank to its step. For 39601, with 3 steps, blanks 0 to 2 are digits; blank 3
            // is the product of step 0, blank 4 its remainder, and blank 5 gives (5 - 3) / 2 = 1,
            // the product of step 1.
            const std::size_t k = b < steps.size() ? b : (b - steps.size()) / 2;
            const std::string& expected = b < steps.size()              ? steps[k].digit
                                          : (b - steps.size()) % 2 == 0 ? steps[k].product
                                                                        : steps[k].remainder;
            EXPECT_EQ(blanks[b].answers[0].value, expected) << b;
        }
        // The grid of the layout, without the trials that would tell the digits or the proof.
        EXPECT_NE(q.text.find("<pre style=\"font-family: monospace\">"), std::string::npos);
        EXPECT_EQ(q.text.find("\xC3\x97"), std::string::npos);  // ×
        EXPECT_EQ(q.text.find("\xC2\xB2"), std::string::npos);  // ²
        // The command line reads numbers under ,3N.10, with a decimal comma.
        std::string typed = GivenPlain[i];
        std::replace(typed.begin(), typed.end(), '.', ',');
        // Three root places, matching the 3 given to longHand. This run replaces out.txt, but the
        // quiz was already read into questions.
        ASSERT_EQ(Run("--lang ES --format ,3N.10 --worksheet --root-places 3 --layout " + layout + " " + typed), 0);
        const std::string pre = "<pre style=\"font-family: monospace\">";
        ASSERT_EQ(q.feedback.rfind(pre, 0), 0u);
        std::string worksheet = File("out.txt");
        while (!worksheet.empty() && worksheet.back() == '\n') worksheet.pop_back();
        // Drops the opening tag and the 6 characters of </pre>, then decodes the entities. The
        // worksheet's final newlines were removed above because the feedback ends without them.
        EXPECT_EQ(htmlText(q.feedback.substr(pre.size(), q.feedback.size() - pre.size() - 6)), worksheet);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ClozeRun, ::testing::Values("zelmora", "box", "division"));

TEST_F(QuizRun, RoundedAnswerOnlyWithTheOption) {
    ASSERT_EQ(Run("--lang EN --format .2N,10 --radicands '2;5' --quiz plain.gift"), 0) << File("err.txt");
    ASSERT_EQ(Run("--lang EN --format .2N,10 --radicands '2;5' --quiz both.gift --quiz-rounded"), 0) << File("err.txt");
    // sqrt(2) = 1.414...: cut and rounded alike; sqrt(5) = 2.236...: 2.23 cut, 2.24 rounded.
    const std::string plain = File("plain.gift"), both = File("both.gift");
    EXPECT_EQ(plain.find("=%100%"), std::string::npos) << plain;
    // A single answer stands without "="; the tolerance 0.005 is half a unit of the second
    // decimal.
    EXPECT_NE(plain.find("{#2.23:0.005####"), std::string::npos) << plain;
    // Even with the option, 2 keeps the single form, since its cut and rounded roots are both
    // 1.41.
    EXPECT_NE(both.find("{#1.41:0.005####"), std::string::npos) << both;
    EXPECT_NE(
        both.find("{#=2.23:0.005 =%100%2.24:0.005#Correctly rounded. The long-hand method itself gives 2.23 here.####"),
        std::string::npos)
        << both;
}

TEST_F(QuizRun, TeachersRadicandsWithAnExerciseCountThatAgrees) {
    // An --exercises count equal to the number of radicands is accepted; the clash further down, 3
    // against 2, is refused with status 2.
    ASSERT_EQ(Run("--lang EN --format .2N,10 --exercises 2 --radicands '2;5' --quiz agree.xml"), 0) << File("err.txt");
    QString error;
    const std::vector<MoodleQuestion> questions = readMoodle(File("agree.xml"), error);
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0].category, "$course$/top/Square roots");
    EXPECT_EQ(questions[1].answer, "1.41");
    EXPECT_EQ(questions[2].answer, "2.23");
    EXPECT_EQ(Run("--lang EN --exercises 3 --radicands '2;5' --quiz clash.xml"), 2);
    EXPECT_EQ(File("err.txt"),
              "zelmora-sqrt-cli: --exercises 3 asks for another number of exercises than the 2 of --radicands; leave "
              "out --exercises or make them agree\nTry --help for more information.\n");
}

// An empty message means that the arguments must be accepted.
struct ProblemRow {
    std::string name, arguments, message;
};

void PrintTo(const ProblemRow& row, std::ostream* os) { *os << row.name; }

class QuizProblemRows : public ::testing::TestWithParam<ProblemRow> {};

TEST_P(QuizProblemRows, Refused) {
    std::vector<std::string> arguments;
    std::string word;
    // Splits at spaces without a shell, so 2;3 needs no quotes. The added space flushes the last
    // word, and the check for an empty word lets repeated spaces pass.
    for (const char c : GetParam().arguments + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            arguments.push_back(word);
            word.clear();
        }
    }
    EXPECT_EQ(ParseCommandLine(arguments).error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, QuizProblemRows,
    ::testing::Values(ProblemRow{"without_exercises", "--quiz a.xml 2", "--quiz needs --exercises or --radicands"},
                      ProblemRow{"format_without_file", "--exercises 2 --quiz-format gift --sheet a --key b",
                                 "--quiz-format needs --quiz FILE"},
                      ProblemRow{"unknown_extension", "--exercises 2 --quiz a.doc",
                                 "--quiz FILE ends in .xml or .gift, or give --quiz-format moodle|gift"},
                      ProblemRow{"unknown_format", "--exercises 2 --quiz a.xml --quiz-format qti",
                                 "--quiz-format takes moodle, gift or cloze"},
                      ProblemRow{"half_the_pdf_pair", "--exercises 2 --quiz a.xml --sheet a.pdf",
                                 "--exercises and --radicands need --sheet FILE and --key FILE, or --quiz FILE"},
                      ProblemRow{"quiz_alone", "--exercises 2 --quiz a.gift", ""},
                      ProblemRow{"given_radicands", "--radicands 2;3 --quiz a.xml --quiz-format cloze", ""},
                      ProblemRow{"rounded_without_file", "--exercises 2 --quiz-rounded --sheet a --key b",
                                 "--quiz-rounded needs --quiz FILE"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zelmora::cli::test

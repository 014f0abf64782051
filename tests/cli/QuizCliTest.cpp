// --quiz through the real tool: the Moodle XML read back with an XML reader, answers against
// integer arithmetic, and the GIFT escaping of a title with every control character.
#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>

#include <sys/wait.h>

#include <cstdlib>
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

class QuizRun : public ::testing::Test {
protected:
    int Run(const std::string& arguments) {
        const std::string command = "cd '" + folder_.Path().string() + "' && env -u LC_ALL -u LC_MESSAGES -u LANG '" +
                                    ZELMORA_CLI + "' " + arguments + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string File(const std::string& name) const { return BytesOf(folder_.Path() / name); }

    support::ScratchFolder folder_;
};

struct MoodleQuestion {
    std::string type, name, text, feedback, fraction, answer, tolerance, category;
};

// Every <question> with the texts the importer reads; an error when the XML is not well formed.
std::vector<MoodleQuestion> readMoodle(const std::string& xml, QString& error) {
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    std::vector<MoodleQuestion> questions;
    std::vector<QString> open;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            open.push_back(reader.name().toString());
            if (reader.name() == u"question") {
                MoodleQuestion question;
                question.type = reader.attributes().value(QStringLiteral("type")).toString().toStdString();
                questions.push_back(std::move(question));
            }
            if (reader.name() == u"answer")
                questions.back().fraction =
                    reader.attributes().value(QStringLiteral("fraction")).toString().toStdString();
        } else if (reader.isEndElement()) {
            open.pop_back();
        } else if (reader.isCharacters() && !reader.isWhitespace() && open.size() >= 2 && !questions.empty()) {
            const std::string text = reader.text().toString().toStdString();
            const QString& parent = open[open.size() - 2];
            MoodleQuestion& q = questions.back();
            if (open.back() == u"tolerance") q.tolerance = text;
            if (open.back() != u"text") continue;
            if (parent == u"name") q.name += text;
            if (parent == u"questiontext") q.text += text;
            if (parent == u"generalfeedback") q.feedback += text;
            if (parent == u"answer") q.answer += text;
            if (parent == u"category") q.category += text;
        }
    }
    error = reader.hasError() ? reader.errorString() : QString();
    if (!open.empty() && error.isEmpty()) error = QStringLiteral("unclosed elements");
    return questions;
}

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
    ASSERT_EQ(questions.size(), 10u);
    EXPECT_EQ(questions[0].type, "category");
    EXPECT_EQ(questions[0].category, "$course$/top/Class <7b> & co (seed 31337)");

    const std::vector<exercises::Exercise> list = exercises::GenerateExercises(setOfTheCommand());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const MoodleQuestion& q = questions[i + 1];
        SCOPED_TRACE(list[i].digits);
        EXPECT_EQ(q.type, "numerical");
        EXPECT_EQ(q.name, "Class <7b> & co " + std::to_string(i + 1));
        EXPECT_EQ(q.fraction, "100");
        EXPECT_EQ(q.answer, support::RootByIntegerArithmetic(list[i].digits, 3));
        EXPECT_EQ(q.tolerance, "0.0005");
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
    EXPECT_EQ(gift.rfind("$CATEGORY: $course$/top/Ra\xC3\xAD"
                         "ces cuadradas (semilla 5)\n\n",
                         0),
              0u)
        << gift;
}

struct TitleRow {
    std::string name, title, escaped;
};

void PrintTo(const TitleRow& row, std::ostream* os) { *os << row.name; }

class GiftTitleRows : public QuizRun, public ::testing::WithParamInterface<TitleRow> {};

TEST_P(GiftTitleRows, EscapedInTheQuestionNameAndLiteralInTheCategory) {
    ASSERT_EQ(Run("--lang EN --exercises 1 --quiz-format gift --quiz set.txt --title '" + GetParam().title + "'"), 0)
        << File("err.txt");
    const std::string gift = File("set.txt");
    EXPECT_EQ(gift.rfind("$CATEGORY: $course$/top/" + GetParam().title + " (seed 1)\n", 0), 0u) << gift;
    EXPECT_NE(gift.find("\n::" + GetParam().escaped + " 1::[html]Work out"), std::string::npos) << gift;
}

INSTANTIATE_TEST_SUITE_P(Rows, GiftTitleRows,
                         ::testing::Values(TitleRow{"open_brace", "a{b", "a\\{b"},
                                           TitleRow{"close_brace", "a}b", "a\\}b"}, TitleRow{"equals", "a=b", "a\\=b"},
                                           TitleRow{"tilde", "a~b", "a\\~b"}, TitleRow{"hash", "a#b", "a\\#b"},
                                           TitleRow{"colon", "a:b", "a\\:b"},
                                           TitleRow{"all_of_them", "{}=~#:", "\\{\\}\\=\\~\\#\\:"}),
                         [](const auto& info) { return info.param.name; });

struct ProblemRow {
    std::string name, arguments, message;
};

void PrintTo(const ProblemRow& row, std::ostream* os) { *os << row.name; }

class QuizProblemRows : public ::testing::TestWithParam<ProblemRow> {};

TEST_P(QuizProblemRows, Refused) {
    std::vector<std::string> arguments;
    std::string word;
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
                      ProblemRow{"quiz_alone", "--exercises 2 --quiz a.gift", ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zelmora::cli::test

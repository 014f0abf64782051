// One radicand, one answer: a radicand typed, saved and opened again, on a sheet's key, in a quiz
// and in a practice gives the same root and remainder in the school layouts, which work every digit
// typed; the program's own layout says on standard error when it works another number.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "CliRunTest.h"
#include "base/Cp1252.h"
#include "support/Bytes.h"
#include "support/PdfText.h"

namespace zelmora::cli::test {
namespace {

struct ReadingRow {
    const char* name;
    const char* typed;       // under ,2N.10
    const char* answer;      // the identity's right-hand side, "= root² + remainder"
    const char* sheetAs;     // the radicand as --radicands takes it; empty when a sheet refuses it
    bool rounded;            // more decimals than the format's places
    bool doubleLosesDigits;  // more than 15 significant digits
};

std::ostream& operator<<(std::ostream& os, const ReadingRow& r) { return os << r.name; }

const std::vector<ReadingRow> ReadingRows = {
    {"MoreDecimalsThanTheFormat", "2,345", "= 1,53\xB2 + 0,0041", "2,345", true, false},
    {"GroupedWithMoreDecimals", "5.836,369", "= 76,39\xB2 + 0,9369", "5836,369", true, false},
    {"GroupingOfThousands", "1.000", "= 31,62\xB2 + 0,1756", "1000", false, false},
    {"FifteenDigits", "123456789012345", "= 11111111,06\xB2 + 24690,6764", "123456789012345", false, false},
    {"SixteenDigitSquare", "9999999800000001", "= 99999999\xB2 + 0", "", false, true},
    {"SixteenDigitsWithDecimals", "34870412123023,18", "= 5905117,45\xB2 + 24728,6775", "", false, true},
    {"FortyDigits", "1234567890123456789012345678901234567890",
     "= 35136418288201442531,11\xB2 + 156273928534564572,1679", "", false, true},
};

const char* const Common = "--lang EN --format ,2N.10 --encoding cp1252 ";

class RadicandReadingCliTest : public CliRunTest, public ::testing::WithParamInterface<ReadingRow> {
protected:
    bool Holds(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }
};

TEST_P(RadicandReadingCliTest, EverySchoolPathGivesTheSameAnswer) {
    const ReadingRow& row = GetParam();
    for (const std::string layout : {"box", "division"}) {
        const std::string with = Common + std::string("--layout ") + layout + " ";
        const Run typed = Cli(with + "--worksheet '" + row.typed + "'");
        EXPECT_EQ(typed.status, 0) << typed.err;
        EXPECT_TRUE(Holds(typed.out, row.answer)) << layout << ":\n" << typed.out;
        EXPECT_EQ(typed.err, "") << "nothing was rounded in " << layout;

        const Run saved = Cli(with + "--save d.zlr_sqr '" + row.typed + "'");
        EXPECT_EQ(saved.err, "");
        const Run opened = Cli(with + "--open d.zlr_sqr");
        EXPECT_TRUE(Holds(saved.out, row.answer)) << layout;
        EXPECT_EQ(opened.out, saved.out) << layout << ": the reopened document is the one saved";

        // Answering 0 to every question walks the practice to its whole grid.
        {
            std::ofstream answers(dir_ / "answers.txt");
            for (int i = 0; i < 400; ++i) answers << "0\n";
        }
        const Run practice = Cli(with + "--practice '" + row.typed + "' <answers.txt");
        EXPECT_TRUE(Holds(practice.out, row.answer)) << layout << ":\n" << practice.out;
        EXPECT_EQ(practice.err, "");

        if (*row.sheetAs == '\0') continue;
        const Run sheet = Cli(with + "--radicands '" + row.sheetAs + "' --sheet s.pdf --key k.pdf");
        ASSERT_EQ(sheet.status, 0) << sheet.err;
        std::string key;
        for (const std::string& page : pages::test::PdfPages((dir_ / "k.pdf").string())) key += page;
        EXPECT_TRUE(Holds(base::Cp1252FromUtf8(key), row.answer)) << layout << ":\n" << key;

        // The quiz's feedback is the same worksheet.
        const Run quiz = Cli(with + "--radicands '" + row.sheetAs + "' --quiz q.xml");
        ASSERT_EQ(quiz.status, 0) << quiz.err;
        const std::string questions = base::Cp1252FromUtf8(support::BytesOf(dir_ / "q.xml"));
        EXPECT_TRUE(Holds(questions, row.answer)) << layout << ":\n" << questions;
    }
}

// The program's own layout reads a double: the note says so exactly when digits were lost, and
// the document opened again works what the typed radicand worked.
TEST_P(RadicandReadingCliTest, TheOwnLayoutSaysWhatItWorks) {
    const ReadingRow& row = GetParam();
    const Run typed = Cli(std::string(Common) + "--save d.zlr_sqr '" + row.typed + "'");
    EXPECT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(Holds(typed.err, "significant digits and was worked as"), row.doubleLosesDigits) << typed.err;
    EXPECT_EQ(Holds(typed.err, "The radicand was rounded to"), row.rounded) << typed.err;
    EXPECT_EQ(Cli(std::string(Common) + "--open d.zlr_sqr").out, typed.out);

    const Run exact = Cli(std::string(Common) + "--root-places 2 --worksheet '" + row.typed + "'");
    EXPECT_EQ(exact.err, "") << "exact digits keep every digit";
}

INSTANTIATE_TEST_SUITE_P(Rows, RadicandReadingCliTest, ::testing::ValuesIn(ReadingRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliRunTest, TheNoteOnLostDigitsSaysHowToKeepThem) {
    const Run run = Cli(std::string(Common) + "--worksheet 9999999800000001");
    EXPECT_EQ(run.err,
              "zelmora-sqrt-cli: The radicand has more than 15 significant digits and was worked as "
              "9.999.999.800.000.000,00. To keep every digit, give --root-places N.\n");
    const Run practice = Cli("--lang ES --format ,2N.10 --encoding cp1252 --practice 9999999800000001 </dev/null");
    EXPECT_EQ(practice.err,
              "zelmora-sqrt-cli: El radicando tiene m\xE1s de 15 cifras significativas y se calcul\xF3 como "
              "9.999.999.800.000.000,00. Para guardar todas las cifras, da --root-places N.\n");
}

}  // namespace
}  // namespace zelmora::cli::test

// The paper of a locale: glibc's LC_PAPER sizes read for real from locales compiled into a
// scratch folder, and the nearer of A4 and Letter for any other size.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/Paper.h"
#include "support/TestLocales.h"

namespace zelmora::base::test {
namespace {

struct SizeRow {
    const char* name;
    int width, height;
    Paper paper;
};

// A sheet and its turned form give the same paper, so 279 x 216 is Letter like 216 x 279. The last
// row matches neither: 220 x 285 is 10 and 12 mm away from A4 but only 4 and 6 mm away from
// Letter.
const SizeRow SizeRows[] = {
    {"A4", 210, 297, Paper::A4},
    {"Letter", 216, 279, Paper::Letter},
    {"LetterLandscape", 279, 216, Paper::Letter},
    {"A4Landscape", 297, 210, Paper::A4},
    {"RoundedNearA4", 209, 296, Paper::A4},
    {"RoundedNearLetter", 215, 280, Paper::Letter},
    {"NeitherIsTheNearer", 220, 285, Paper::Letter},
};

class PaperOfSize : public ::testing::TestWithParam<SizeRow> {};

TEST_P(PaperOfSize, IsTheNearerPaper) {
    EXPECT_EQ(PaperOfMillimetres(GetParam().width, GetParam().height), GetParam().paper);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PaperOfSize, ::testing::ValuesIn(SizeRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct LocaleRow {
    const char* locale;
    Paper paper;
};

// SetUp requires each of these locales to be present, so a row added here also needs its locale
// among the compiled test locales.
const LocaleRow LocaleRows[] = {
    {"en_GB.UTF-8", Paper::A4},
    {"en_US.UTF-8", Paper::Letter},
    {"en_CA.UTF-8", Paper::Letter},
    {"de_DE.UTF-8", Paper::A4},
};

// LOCPATH for the tests of this suite only.
class PaperOfLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so an absent locale is
        // reported as such and not as a wrong paper. glibc looks for locales in LOCPATH, which is
        // set only after this check.
        for (const LocaleRow& row : LocaleRows) ASSERT_EQ(support::MissingTestLocale(row.locale), "");
        ::setenv("LOCPATH", support::TestLocalesPath().c_str(), 1);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so the variables a test sets are removed
        // here before they can steer a later one.
        for (const char* name : {"LOCPATH", "LC_ALL", "LC_PAPER", "LANG"}) ::unsetenv(name);
    }
};

TEST_F(PaperOfLocaleTest, IsTheLocalesPaper) {
    for (const LocaleRow& row : LocaleRows) EXPECT_EQ(PaperOfLocale(row.locale), row.paper) << row.locale;
}

// LC_ALL and LC_PAPER are cleared first because either would outrank LANG. Each later step sets a
// variable whose paper differs from the answer before it, Letter, A4, Letter, A4, so a variable
// that was ignored would fail the next check.
TEST_F(PaperOfLocaleTest, EmptyNameReadsLcAllThenLcPaperThenLang) {
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_PAPER");
    ::setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(PaperOfLocale(""), Paper::Letter);
    ::setenv("LANG", "en_GB.UTF-8", 1);
    EXPECT_EQ(PaperOfLocale(""), Paper::A4);
    ::setenv("LC_PAPER", "en_CA.UTF-8", 1);
    EXPECT_EQ(PaperOfLocale(""), Paper::Letter);
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(PaperOfLocale(""), Paper::A4);
}

// Outside the fixture, since these names need no LOCPATH. The suite has a name of its own because
// GoogleTest does not let TEST and TEST_F share one.
TEST(PaperOfLocale, OneThatIsNotInstalledIsA4) {
    EXPECT_EQ(PaperOfLocale("xx_NOWHERE.UTF-8"), Paper::A4);
    EXPECT_EQ(PaperOfLocale("C"), Paper::A4);
}

TEST(PaperNames, ReadInEitherCaseAndWrittenInLowerCase) {
    EXPECT_EQ(PaperNamed("A4"), Paper::A4);
    EXPECT_EQ(PaperNamed("Letter"), Paper::Letter);
    EXPECT_EQ(PaperNamed("letter"), Paper::Letter);
    EXPECT_EQ(PaperNamed("legal"), std::nullopt);
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(PaperName(Paper::A4), "a4");
    EXPECT_STREQ(PaperName(Paper::Letter), "letter");
}

}  // namespace
}  // namespace zelmora::base::test

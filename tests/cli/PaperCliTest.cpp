// The paper of the tool's PDF files, read back with pdfinfo: the locale's LC_PAPER (compiled
// locales under LOCPATH), --paper over it, and --paper refused where no PDF is written.
#include <gtest/gtest.h>

#include "CliRunTest.h"
#include "support/PdfText.h"
#include "support/TestLocales.h"

namespace zelmora::cli::test {
namespace {

using pages::test::PdfPaperName;

class PaperCli : public CliRunTest {
protected:
    // The environment of a locale: LOCPATH to the compiled locales, then the variables given.
    static std::string localeEnvironment(const std::string& variables) {
        // env reads its options before the assignments, so -u has to come first; an LC_PAPER among
        // the variables is set again after the removal.
        return "-u LC_PAPER LOCPATH='" + support::TestLocalesPath() + "' " + variables;
    }
    std::string paperOfPdf(const std::string& arguments, const std::string& variables) {
        const Run run = Cli(arguments + " --pdf p.pdf 2", localeEnvironment(variables));
        EXPECT_EQ(run.status, 0) << run.err;
        // Demanding an empty error output makes a mere warning about the locale fail as well.
        EXPECT_EQ(run.err, "");
        return PdfPaperName((dir_ / "p.pdf").string());
    }
};

// The variables are shell assignments separated by blanks; an empty string runs the tool with no
// locale chosen.
struct LocaleRow {
    const char* name;
    const char* variables;
    const char* paper;  // as pdfinfo names it
};

// LC_ALL outranks LC_PAPER, which outranks LANG. The row with both LANG and LC_PAPER names a
// country of each paper, so the result tells which one was used.
const LocaleRow LocaleRows[] = {
    {"UnitedKingdomIsA4", "LC_ALL=en_GB.UTF-8", "A4"},
    {"UnitedStatesIsLetter", "LC_ALL=en_US.UTF-8", "letter"},
    {"CanadaIsLetter", "LC_ALL=en_CA.UTF-8", "letter"},
    {"GermanyIsA4", "LC_ALL=de_DE.UTF-8", "A4"},
    {"LcPaperBeforeLang", "LANG=en_GB.UTF-8 LC_PAPER=en_US.UTF-8", "letter"},
    {"LangAlone", "LANG=en_CA.UTF-8", "letter"},
    {"NoLocaleIsA4", "", "A4"},
};

class PaperOfLocale : public PaperCli, public ::testing::WithParamInterface<LocaleRow> {};

TEST_P(PaperOfLocale, IsThePaperOfThePdf) {
    // Checked first because a locale that cannot be loaded could leave the tool at A4, its paper
    // without a locale, and the A4 rows would then pass without proving anything.
    for (const char* locale : {"en_GB.UTF-8", "en_US.UTF-8", "en_CA.UTF-8", "de_DE.UTF-8"})
        ASSERT_EQ(support::MissingTestLocale(locale), "");
    EXPECT_EQ(paperOfPdf("", GetParam().variables), GetParam().paper);
}

INSTANTIATE_TEST_SUITE_P(Locales, PaperOfLocale, ::testing::ValuesIn(LocaleRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaperCli, OptionOverridesTheLocaleInEitherCase) {
    ASSERT_EQ(support::MissingTestLocale("de_DE.UTF-8"), "");
    ASSERT_EQ(support::MissingTestLocale("en_US.UTF-8"), "");
    // Each run asks for the paper its locale would not give, letter under de_DE and A4 under
    // en_US, so the result can come only from the option.
    EXPECT_EQ(paperOfPdf("--paper letter", "LC_ALL=de_DE.UTF-8"), "letter");
    EXPECT_EQ(paperOfPdf("--paper=LETTER", "LC_ALL=de_DE.UTF-8"), "letter");
    EXPECT_EQ(paperOfPdf("--paper A4", "LC_ALL=en_US.UTF-8"), "A4");
}

TEST_F(PaperCli, SheetAndKeyComeOnThePaperAsked) {
    const Run run = Cli("--exercises 3 --seed 5 --paper letter --sheet s.pdf --key k.pdf");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(PdfPaperName((dir_ / "s.pdf").string()), "letter");
    EXPECT_EQ(PdfPaperName((dir_ / "k.pdf").string()), "letter");
}

// The message need only occur somewhere in the error output.
struct RefusedRow {
    const char* name;
    const char* arguments;
    const char* message;
};

// The row with the unknown paper also passes --pdf; otherwise the refusal could come from the
// missing PDF instead of the name.
const RefusedRow RefusedRows[] = {
    {"WithoutPdf", "--paper a4 2", "--paper requires --pdf, --sheet or --key"},
    {"WithWorksheets", "--worksheet --paper letter 2", "--paper"},
    {"WithPractice", "--practice --paper letter 2", "--paper"},
    {"UnknownPaper", "--paper legal --pdf p.pdf 2", "legal"},
};

class RefusedPaper : public CliRunTest, public ::testing::WithParamInterface<RefusedRow> {};

TEST_P(RefusedPaper, IsAUsageErrorAndWritesNothing) {
    const Run run = Cli(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    // Carries weight for the unknown paper, the one row that names p.pdf: the command must be
    // refused before the file is created.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "p.pdf"));
}

INSTANTIATE_TEST_SUITE_P(Commands, RefusedPaper, ::testing::ValuesIn(RefusedRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmora::cli::test

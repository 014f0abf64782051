/*
 * Checks the command-line tool at two levels: ParseCommandLine is called directly on argument
 * vectors, and the built executable is run through the shell by CliRunTest, its exit status and
 * both output streams then being compared. Expected worksheets come from a golden file or from the
 * engine linked into this test, which takes its number format and language from process-wide
 * settings. The tool is a process of its own, so those settings do not reach it; it gets its own
 * from arguments, environment variables or files written into the fixture's folder. The runs
 * expect status 0 for success, 1 when the work itself fails and 2 for a command line or radicand
 * that cannot be read.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/BuildSettings.h"
#include "base/Cp1252.h"
#include "cli/CliRunTest.h"
#include "cli/CommandLine.h"
#include "document/Export.h"
#include "document/ExportRtf.h"
#include "document/HtmlEscape.h"
#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"
#include "i18n/Catalogue.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

namespace zelmora::cli::test {
namespace {

namespace fs = std::filesystem;

using support::BytesOf;
using support::WriteBytes;

// One refused command line. The message is compared for equality, so rewording it in the parser
// means changing the row here too.
struct BadCommandLine {
    const char* name;
    // What follows the program's name; the name itself is not part of the vector.
    std::vector<std::string> arguments;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup and prints the row by name when it fails;
// without it the object would be shown as raw bytes. These rows are numbered, not named, in the
// test list, so this is where the name appears.
std::ostream& operator<<(std::ostream& os, const BadCommandLine& c) { return os << c.name; }

class BadCommandLineTest : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(BadCommandLineTest, NamesTheProblem) {
    EXPECT_EQ(ParseCommandLine(GetParam().arguments).error, GetParam().error);
}

// The format rows fail for different reasons that share one message: ",2N.1" has five characters,
// ",2N,10" has six but uses the comma both as first and as fourth character, and ",8N.10" differs
// from the accepted ",2N.10" only in its digit. An option that excludes another is reported in a
// fixed order, not as typed: --worksheet comes first in its row, yet the message starts with
// --save.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadCommandLineTest,
    ::testing::Values(
        BadCommandLine{"NoRadicand", {"--lang", "ES"}, "no radicand given"},
        BadCommandLine{"UnknownOption", {"--colour", "2"}, "unknown option --colour"},
        BadCommandLine{"MissingValue", {"2", "--format"}, "option --format needs a value"},
        BadCommandLine{"UnknownLanguage", {"--lang", "fr", "2"}, "unknown language \"fr\" (use EN, ES or PT)"},
        BadCommandLine{"BadEncoding", {"--encoding=latin1", "2"}, "unknown encoding \"latin1\" (use utf-8 or cp1252)"},
        BadCommandLine{
            "WorksheetWithFiles", {"--worksheet", "--save", "a.zlr_sqr", "2"}, "--save excludes --worksheet"},
        BadCommandLine{"OpenNeedsAFile", {"--open"}, "option --open needs a value"},
        BadCommandLine{"ShortFormat",
                       {"--format", ",2N.1", "2"},
                       "invalid number format \",2N.1\" (six characters, e.g. \",2N.10\")"},
        BadCommandLine{"EqualSymbols",
                       {"--format=,2N,10", "2"},
                       "invalid number format \",2N,10\" (six characters, e.g. \",2N.10\")"},
        BadCommandLine{"PlacesOutOfRange",
                       {"--format", ",8N.10", "2"},
                       "invalid number format \",8N.10\" (six characters, e.g. \",2N.10\")"},
        BadCommandLine{"BadLineEnds", {"--line-ends", "cr", "2"}, "unknown line ends \"cr\" (use crlf or lf)"},
        BadCommandLine{"UnknownShortOption", {"-x", "2"}, "unknown option -x"},
        BadCommandLine{"UnknownWithValue", {"--colour=red", "2"}, "unknown option --colour"},
        BadCommandLine{"PracticeOfTwo", {"--practice", "2", "3"}, "--practice takes at most one radicand"},
        BadCommandLine{"PracticeWithWorksheet", {"--practice", "--worksheet", "2"}, "--worksheet excludes --practice"},
        BadCommandLine{"PracticeOfStandardInput",
                       {"--practice", "-"},
                       "--practice reads its answers from standard input, not a radicand"}));

// The language is stored in capitals whatever was typed, so later code can compare it with "ES"
// directly.
TEST(CommandLineTest, ValuesUsersTypeInEitherCaseAreReadInEither) {
    const ParseResult r = ParseCommandLine({"--lang", "es", "--encoding", "CP1252", "--line-ends", "CRLF", "2"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.language, "ES");
    EXPECT_EQ(r.options.encoding, Encoding::Cp1252);
    EXPECT_EQ(r.options.lineEnds, LineEnds::CrLf);
    // --sheet and --key are given because --exercises without them is an error of its own, which
    // would hide whether "Some" was accepted.
    EXPECT_EQ(ParseCommandLine({"--exercises", "3", "--perfect", "Some", "--sheet", "s", "--key", "k"}).error, "");
}

// A command line whose options are valid one by one but do not go together, or take a value that
// has no meaning for them.
struct OptionOfAnotherCommand {
    const char* name;
    std::vector<std::string> arguments;
    std::string error;
};

std::ostream& operator<<(std::ostream& os, const OptionOfAnotherCommand& c) { return os << c.name; }

class OptionOfAnotherCommandTest : public ::testing::TestWithParam<OptionOfAnotherCommand> {};

TEST_P(OptionOfAnotherCommandTest, IsRefusedByTheParser) {
    EXPECT_EQ(ParseCommandLine(GetParam().arguments).error, GetParam().error);
}

// The last argument turns each row's name into the test's name, so names must be unique and hold
// just letters, digits or underscores; GoogleTest rejects others.
INSTANTIATE_TEST_SUITE_P(
    Rules, OptionOfAnotherCommandTest,
    ::testing::ValuesIn(std::vector<OptionOfAnotherCommand>{
        {"SeedWithoutExercises", {"--seed", "4", "2"}, "--seed requires --exercises"},
        {"PdfWithPractice", {"--practice", "--pdf", "p.pdf"}, "--pdf excludes --practice"},
        {"TitleOfADocument", {"--title", "7b", "2"}, "--title requires --exercises or --radicands"},
        {"ExercisesWithoutKey", {"--exercises", "3", "--sheet", "s.pdf"}, "--exercises and --radicands need --sheet FILE and --key FILE, or --quiz FILE"},
        {"ExercisesWithHtml",
         {"--exercises", "3", "--sheet", "s", "--key", "k", "--html", "h"},
         "--html excludes --exercises"},
        {"StandardInputToPractice", {"--practice", "--stdin"}, "--practice excludes --stdin"},
        {"DashAsTheDocumentFile",
         {"2", "--save", "-"},
         "--save takes a file name, not - (the document file is replaced only once complete)"},
        {"DashAsTheWebPage", {"2", "--html", "-"}, "--html takes a file name, not - (the page's logo is written beside it)"},
    }),
    [](const ::testing::TestParamInfo<OptionOfAnotherCommand>& info) { return std::string(info.param.name); });

// The 2 after --trials shows that the option takes no value: had it swallowed the 2, the parser
// would report that no radicand was given.
TEST(CommandLineTest, PracticeNeedsNoRadicandAndTrialsIsAFlag) {
    const ParseResult practice = ParseCommandLine({"--practice"});
    EXPECT_EQ(practice.error, "");
    EXPECT_TRUE(practice.options.practice);
    const ParseResult trials = ParseCommandLine({"--trials", "2"});
    EXPECT_EQ(trials.error, "");
    EXPECT_TRUE(trials.options.trials);
    EXPECT_FALSE(ParseCommandLine({"2"}).options.trials);
}

// "-4" is a radicand because a digit follows the minus, while "-x" is refused as an unknown
// option. After "--" nothing is an option any more, so "--x" lands among the radicands. The parser
// does not check that radicands are numbers; the tool does that later and exits with 2.
TEST(CommandLineTest, ReadsOptionsInBothFormsAndNegativeRadicands) {
    const ParseResult r =
        ParseCommandLine({"--format=.2N,10", "--lang", "PT", "-4", "--encoding", "cp1252", "--", "--x", "2"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.format, ".2N,10");
    EXPECT_EQ(r.options.language, "PT");
    EXPECT_EQ(r.options.encoding, Encoding::Cp1252);
    EXPECT_EQ(r.options.radicands, (std::vector<std::string>{"-4", "--x", "2"}));
    EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
    EXPECT_EQ(ParseCommandLine({"--help"}).error, "");
}

// An option that needs a value takes the next argument even if it starts with a dash, hence the
// file "-doc.zlr_sqr". A minus followed by a decimal symbol starts a number, and a lone "-" keeps
// its place in the list as the mark for standard input. When an option is repeated the last one
// wins: ES, then EN, gives EN.
TEST(CommandLineTest, KeepsRadicandOrderAroundOptionsAndValuesThatLookLikeOptions) {
    const ParseResult r = ParseCommandLine({"-,5", "--open", "-doc.zlr_sqr", "-", "--line-ends", "crlf", "-.25",
                                            "--format", ".2S,31", "7", "--lang=ES", "--lang", "EN"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.radicands, (std::vector<std::string>{"-,5", "-", "-.25", "7"}));
    EXPECT_EQ(r.options.openPath, "-doc.zlr_sqr");
    EXPECT_EQ(r.options.lineEnds, LineEnds::CrLf);
    EXPECT_EQ(r.options.format, ".2S,31");
    EXPECT_EQ(r.options.language, "EN");
}

// --stdin is stored as the same mark that "-" leaves, at the place where it was typed, so later
// code handles a single case.
TEST(CommandLineTest, StandardInputVersionAndHelpNeedNoRadicand) {
    const ParseResult fromStdin = ParseCommandLine({"4", "--stdin", "--line-ends=lf"});
    ASSERT_EQ(fromStdin.error, "");
    EXPECT_EQ(fromStdin.options.radicands, (std::vector<std::string>{"4", StandardInputRadicand}));
    EXPECT_EQ(fromStdin.options.lineEnds, LineEnds::Lf);
    EXPECT_EQ(ParseCommandLine({"-"}).options.radicands, (std::vector<std::string>{StandardInputRadicand}));
    // Line ends stay empty unless asked for, which lets the tool tell "not given" from a choice
    // and derive them from the encoding.
    EXPECT_FALSE(ParseCommandLine({"2"}).options.lineEnds.has_value());
    EXPECT_EQ(ParseCommandLine({"--version"}).error, "");
    EXPECT_TRUE(ParseCommandLine({"--version"}).options.version);
    EXPECT_TRUE(ParseCommandLine({"-h"}).options.help);
}

TEST(CommandLineTest, UsageListsEveryOption) {
    // Searching for a line break and two spaces before the option finds it just where it heads its
    // own line of the list, not where another option's text mentions it.
    const std::string usage = UsageText();
    for (const char* option :
         {"--open FILE", "--save FILE", "--html FILE", "--rtf FILE", "--explanation", "--worksheet", "--format CODE",
          "--lang EN|ES|PT", "--encoding utf-8|cp1252", "--line-ends crlf|lf", "--stdin", "-h, --help", "--version"})
        EXPECT_NE(usage.find("\n  " + std::string(option)), std::string::npos) << option;
}

// Read before any test runs, where no test could fail for it: a missing file fails the comparisons.
const std::string Golden39601 =
    support::ReadBytes(std::string(ZELMORA_TEST_DATA) + "/engine/worksheet_39601_EN.txt").value_or("");

// The golden file is cp1252 with CR LF, which is also what the tool prints by default for that
// encoding, so the first comparison needs no conversion. UTF-8 output ends lines with LF by
// default, so the second run has to ask for crlf before it can equal the converted text.
TEST_F(CliRunTest, PrintsTheWorksheetByteForByte) {
    const Run cp1252 = Cli("--worksheet --encoding cp1252 39601");
    EXPECT_EQ(cp1252.status, 0);
    EXPECT_EQ(cp1252.out, Golden39601);
    EXPECT_EQ(Cli("--worksheet 39601 --line-ends crlf").out, base::Utf8FromCp1252(Golden39601));
}

// Turns CR LF into LF but leaves a lone CR alone, which the check on exported files depends on.
// After an erase the position points at the LF, so the search goes on from there: in "a\r\n\r\nb"
// the CR at 1 goes, then the one now at 2, leaving "a\n\nb".
std::string withLf(std::string text) {
    std::string::size_type at = 0;
    while ((at = text.find("\r\n", at)) != std::string::npos) text.erase(at, 1);
    return text;
}

TEST_F(CliRunTest, LineEndsFollowTheEncodingUnlessToldOtherwise) {
    EXPECT_EQ(Cli("--worksheet 39601").out, withLf(base::Utf8FromCp1252(Golden39601)));
    EXPECT_EQ(Cli("--worksheet --encoding cp1252 --line-ends lf 39601").out, withLf(Golden39601));
    EXPECT_EQ(Cli("--worksheet --encoding=cp1252 --line-ends=crlf 39601").out, Golden39601);
}

// Nothing is said about encoding or line ends, so printed text would end its lines with LF; the
// files must have CR LF all the same.
TEST_F(CliRunTest, SavedFilesKeepTheirOwnBytesWhateverThePrintedLineEnds) {
    const Run run = Cli("--lang EN 2 39601 --save doc.zlr_sqr --rtf doc.rtf --html doc.html");
    ASSERT_EQ(run.status, 0) << run.err;
    // The saved form is a count, then a number and a radicand for each calculation: 2 in all, 1 is
    // 2, 2 is 39601.
    EXPECT_EQ(BytesOf(dir_ / "doc.zlr_sqr"), "2\r\n1\r\n2\r\n2\r\n39601\r\n");
    for (const char* exported : {"doc.rtf", "doc.html"}) {
        const std::string bytes = BytesOf(dir_ / exported);
        EXPECT_NE(bytes.find("\r\n"), std::string::npos) << exported;
        // No CR left after the pairs are reduced means each CR was followed by LF; the equal
        // counts on the next line then rule out an LF without its CR.
        EXPECT_EQ(withLf(bytes).find('\r'), std::string::npos) << exported;
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
    }
}

// With ".2N,10" the point is the decimal symbol and the comma groups, so "1,234.5" is 1234.5:
// pairs 12, 34, 50 and 00, root 35.13. The second line of LC.INI, XX, does not keep the first from
// choosing Spanish. The last run shows that options override both files.
TEST_F(CliRunTest, ReadsFormatAndLanguageFromTheWorkingDirectory) {
    WriteBytes(dir_ / "CONFIG.INI", ".2N,10\r\n");
    WriteBytes(dir_ / "LC.INI", "ES\r\nXX\r\n");
    const Run run = Cli("--worksheet 1,234.5");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), " 12,34.50,00 | 35.13");
    EXPECT_NE(run.out.find("Obtener el número de posición 1 (Entero)"), std::string::npos);
    EXPECT_NE(Cli("--worksheet --lang EN --format ,2N.10 2").out.find(" 02,00.00 | 1,41"), std::string::npos);
}

// A negative radicand is not a failure here: its sentence takes the place of the worksheet and the
// status stays 0. Practice, by contrast, refuses it with 1.
TEST_F(CliRunTest, SeveralRadicandsAndANegativeOne) {
    const Run run = Cli("--worksheet --lang PT 4 -4");
    EXPECT_EQ(run.status, 0);
    const std::string ending = "\n\nO radicando não pode ser negativo.\n";
    // The sizes are unsigned, so with a shorter output the subtraction below would wrap round and
    // substr would throw; the assertion ends the test with a plain failure first.
    ASSERT_GT(run.out.size(), ending.size());
    EXPECT_EQ(run.out.substr(run.out.size() - ending.size()), ending);
    // rfind from position 0 can match at the start alone, so a result of 0 means that the output
    // begins with this text. Other tests here use the same form.
    EXPECT_EQ(run.out.rfind(" 04,00.00 | 2,00", 0), 0u);
}

TEST_F(CliRunTest, UsageErrorsExitWithTwo) {
    const Run run = Cli("--lang fr 4");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "zelmora-sqrt-cli: unknown language \"fr\" (use EN, ES or PT)\n"
              "Try --help for more information.\n");
    EXPECT_EQ(Cli("").status, 2);
    const Run help = Cli("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: zelmora-sqrt-cli", 0), 0u);
    EXPECT_EQ(help.err, "");
}

TEST_F(CliRunTest, VersionNamesTheProgramAndItsRelease) {
    const Run run = Cli("--version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("zelmora-sqrt-cli (Zelmora - Square Root) ") + base::BuildVersion + "\n");
    EXPECT_EQ(run.err, "");
}

// The calculation block the window shows for one radicand, laid out here from the engine's
// worksheet (default format, English).
std::string block(int number, double radicand) {
    // RaizQuadrada takes the radicand alone, so format and language must be set before the call.
    // Both stay in force for later engine calls in this process.
    engine::ConfigLines() = {",2N.10"};
    i18n::PTraduzir("EN");
    // Expected text is built in cp1252 like the engine's worksheet; of the header just "Nº[" needs
    // converting, as the rest is ASCII.
    return base::Cp1252FromUtf8("Nº[") + std::to_string(number) + "] Extraction of square root\r\n\r\n" +
           engine::RaizQuadrada(radicand) + "\r\n\r\n" + std::string(41, '=') + "\r\n";
}

// The negative radicand still gets its header and uses up number 3. One more line end follows the
// last block and closes the document.
TEST_F(CliRunTest, DocumentNumbersOneCalculationPerRadicand) {
    const Run run = Cli("--encoding cp1252 --lang EN --format ,2N.10 2 39601 -4");
    EXPECT_EQ(run.status, 0);
    const std::string negative = base::Cp1252FromUtf8("Nº[3] Extraction of square root\r\n\r\n") +
                                 "The radicand can not be negative.\r\n\r\n" + std::string(41, '=') + "\r\n";
    EXPECT_EQ(run.out, block(1, 2) + block(2, 39601) + negative + "\r\n");
}

// The second radicand of the opened file is empty and counts as 0: it is worked as 0 and saved as
// "0". The radicand from the command line is added after those opened and gets number 3. The
// opened file keeps its bytes because --save names another one.
TEST_F(CliRunTest, OpenExtendAndSaveADocument) {
    WriteBytes(dir_ / "in.zlr_sqr", "2\r\n1\r\n39601\r\n2\r\n\r\n");
    const Run run = Cli("--encoding cp1252 --lang EN --format ,2N.10 --open in.zlr_sqr 2,5 --save out.zlr_sqr");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(BytesOf(dir_ / "out.zlr_sqr"), "3\r\n1\r\n39601\r\n2\r\n0\r\n3\r\n2,5\r\n");
    EXPECT_EQ(BytesOf(dir_ / "in.zlr_sqr"), "2\r\n1\r\n39601\r\n2\r\n\r\n");
    EXPECT_EQ(run.out, block(1, 39601) + block(2, 0) + block(3, 2.5) + "\r\n");
}

// The bare worksheet the tool prints for one radicand (cp1252, CR LF).
std::string worksheetOf(const std::string& format, const char* language, double radicand) {
    // As in block, the settings come first because the engine reads them while it works.
    engine::ConfigLines() = {format};
    i18n::PTraduzir(language);
    std::string text = engine::RaizQuadrada(radicand);
    // Adds a line end just when the worksheet lacks one. The size test comes first because size()
    // - 2 would wrap round on a shorter text and compare would throw.
    return text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0 ? text : text + "\r\n";
}

// The file mixes CR LF with LF and holds an empty line and one of spaces; both are skipped. Its
// two numbers take the place of "-", so the order is 4, 39601, 2.25, 9, with an empty line between
// worksheets.
TEST_F(CliRunTest, RadicandsFromStandardInputAtTheirPlace) {
    WriteBytes(dir_ / "in.txt", "39601\r\n\n   \n2,25\n");
    const Run run = Cli("--worksheet --encoding cp1252 --lang EN --format ,2N.10 4 - 9 <in.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto ws = [](double radicand) { return worksheetOf(",2N.10", "EN", radicand); };
    EXPECT_EQ(run.out, ws(4) + "\r\n" + ws(39601) + "\r\n" + ws(2.25) + "\r\n" + ws(9));

    const Run document = Cli("--encoding cp1252 --lang EN --format ,2N.10 --stdin <in.txt");
    ASSERT_EQ(document.status, 0) << document.err;
    EXPECT_EQ(document.out, block(1, 39601) + block(2, 2.25) + "\r\n");

    // A byte-order mark that an editor put at the head of the file is no part of 39601; one
    // further down is, and is refused there.
    WriteBytes(dir_ / "marked.txt", "\xEF\xBB\xBF" "39601\r\n2,25\n");
    const Run marked = Cli("--worksheet --encoding cp1252 --lang EN --format ,2N.10 - <marked.txt");
    ASSERT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.out, ws(39601) + "\r\n" + ws(2.25));
    // The literal is split because a hex escape takes in all hex digits that follow: written
    // together, "\xBF9" would be a single escape.
    WriteBytes(dir_ / "late.txt", "4\n\xEF\xBB\xBF" "9\n");
    EXPECT_EQ(Cli("--worksheet --lang EN --format ,2N.10 - <late.txt").status, 2);
}

// Here the arguments are a piece of shell text, not a vector, so a row can hold quotes and
// redirections.
struct UsageErrorCase {
    const char* name;
    std::string arguments;
    std::string problem;
};

std::ostream& operator<<(std::ostream& os, const UsageErrorCase& c) { return os << c.name; }

// CliRunTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class CliUsageErrorTest : public CliRunTest, public ::testing::WithParamInterface<UsageErrorCase> {};

// --save is added to each row to show that radicands are checked before a file is written: even
// when the first one is good, as in "2 abc", no document appears. It may follow "<in.txt", since
// the shell accepts a redirection anywhere in a command.
TEST_P(CliUsageErrorTest, OneLineAndAPointerToHelpAndNothingWritten) {
    WriteBytes(dir_ / "in.txt", "4\nfour\n");
    const Run run = Cli(GetParam().arguments + " --save out.zlr_sqr");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zelmora-sqrt-cli: " + GetParam().problem + "\nTry --help for more information.\n");
    EXPECT_FALSE(fs::exists(dir_ / "out.zlr_sqr"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsageErrorTest,
    ::testing::Values(
        UsageErrorCase{"Word", "2 abc", "radicand \"abc\" is not a number"},
        UsageErrorCase{"TwoDecimalSymbols", "1,2,3", "radicand \"1,2,3\" is not a number"},
        UsageErrorCase{"SymbolsOfAnotherFormat", "--format .2N,10 1.234.5", "radicand \"1.234.5\" is not a number"},
        UsageErrorCase{"FromStandardInput", "- <in.txt", "line 2 of standard input: radicand \"four\" is not a number"},
        UsageErrorCase{"EmptyStandardInput", "- </dev/null", "no radicand given"},
        UsageErrorCase{"Format", "--format ,2N 4", "invalid number format \",2N\" (six characters, e.g. \",2N.10\")"},
        UsageErrorCase{"Option", "--radix 4", "unknown option --radix"}));

// Covers a grouping symbol, a negative fraction, spaces round the number and a missing zero before
// the decimal symbol. The quotes keep ' 7 ' a single argument.
TEST_F(CliRunTest, NumbersInTheFormatInForceAreAccepted) {
    const Run run = Cli("--worksheet --format .2N,10 -- 1,234.5 -0.5 ' 7 ' .25");
    EXPECT_EQ(run.status, 0) << run.err;
}

// The fixture removes the three locale variables and then sets those given here, so each run sees
// these values alone. LC_ALL beats LC_MESSAGES, which beats LANG, and the locale C gives English.
// LC.INI beats the locale, and --lang beats both.
TEST_F(CliRunTest, LanguageFollowsTheLocaleWithoutLcIni) {
    const auto firstLine = [](const Run& run) { return run.out.substr(0, run.out.find('\n')); };
    const std::string caption = "Nº[1] ";
    EXPECT_EQ(firstLine(Cli("4", "LANG=es_ES.UTF-8")), caption + "Extracción de raíz cuadrada");
    EXPECT_EQ(firstLine(Cli("4", "LANG=es_ES.UTF-8 LC_MESSAGES=pt_BR.UTF-8")), caption + "Extração da raiz quadrada");
    EXPECT_EQ(firstLine(Cli("4", "LANG=pt_PT LC_MESSAGES=es_AR LC_ALL=C")), caption + "Extraction of square root");
    WriteBytes(dir_ / "LC.INI", "EN\r\nBR\r\n");
    EXPECT_EQ(firstLine(Cli("4", "LANG=pt_BR.UTF-8")), caption + "Extraction of square root");
    EXPECT_EQ(firstLine(Cli("--lang ES 4", "LANG=pt_BR.UTF-8")), caption + "Extracción de raíz cuadrada");
}

// Installed, the tool lies in bin beside share/zelmora-sqrt and reads the settings the
// installed program keeps in $XDG_CONFIG_HOME/zelmora-sqrt, not those of the working folder.
TEST_F(CliRunTest, InstalledToolReadsTheProgramsSettings) {
    fs::create_directories(dir_ / "usr/bin");
    fs::create_directories(dir_ / "usr/share/zelmora-sqrt/help");
    fs::create_directories(dir_ / "config/zelmora-sqrt");
    fs::copy_file(ZELMORA_CLI, dir_ / "usr/bin/zelmora-sqrt-cli");
    WriteBytes(dir_ / "config/zelmora-sqrt/CONFIG.INI", ".2N,10\r\n");
    WriteBytes(dir_ / "config/zelmora-sqrt/LC.INI", "PT\r\nBR\r\n");
    // These differ on purpose from the settings under config, so the output tells which folder was
    // read: 35.13 and Portuguese for the copy in usr/bin.
    WriteBytes(dir_ / "CONFIG.INI", ";3S 31\r\n");
    WriteBytes(dir_ / "LC.INI", "ES\r\nAR\r\n");
    const std::string environment = "XDG_CONFIG_HOME='" + (dir_ / "config").string() + "'";
    const Run run = Run_("usr/bin/zelmora-sqrt-cli --worksheet 1,234.5", environment);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), " 12,34.50,00 | 35.13");
    EXPECT_NE(run.out.find("Obtendo o algarismo da posição 1 (Inteiro)"), std::string::npos) << run.out;
    // Same environment and folder, but the tool as built, outside that bin and share layout: it
    // reads the working folder, as the semicolon of ";3S 31" in the result shows.
    const Run runtime = Cli("--worksheet 2", environment);
    EXPECT_EQ(runtime.out.substr(0, runtime.out.find('\n')), " 02;00 00 | 1;410");
}

// An export takes the place of printing, so standard output stays empty. The logo is named after
// the page: page.html gets page.bmp.
TEST_F(CliRunTest, ExportsInsteadOfPrinting) {
    const Run run = Cli("--encoding cp1252 --lang ES 2 --html page.html --rtf doc.rtf");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string page = BytesOf(dir_ / "page.html");
    EXPECT_NE(page.find(base::Cp1252FromUtf8("<b>Nº[1] Extracción de raíz cuadrada</b>\r\n")), std::string::npos);
    EXPECT_NE(page.find("content=\"es\""), std::string::npos);
    EXPECT_TRUE(fs::exists(dir_ / "page.bmp"));
    EXPECT_EQ(BytesOf(dir_ / "doc.rtf").rfind("{\\rtf1\\ansi", 0), 0u);
}

// The explanation stands before the first calculation, framed by two rules of 29 signs, and also
// heads a bare worksheet.
TEST_F(CliRunTest, ExplanationAtTheHeadInEveryLanguage) {
    const std::string rule = std::string(29, '=') + "\n";
    const std::pair<const char*, const char*> captions[] = {
        {"EN", "Brief explanation"}, {"ES", "Breve explicación"}, {"PT", "Breve explicação"}};
    for (const auto& [language, caption] : captions) {
        SCOPED_TRACE(language);
        const Run run = Cli(std::string("--explanation --lang ") + language + " 2");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.rfind(rule + caption + "\n" + rule, 0), 0u);
        EXPECT_NE(run.out.find("Nº[1]"), std::string::npos);
    }
    EXPECT_EQ(Cli("--worksheet --explanation 2").out.rfind(rule + "Brief explanation\n", 0), 0u);
}

// A single line on standard error tells these failures from usage errors, which add a pointer to
// --help. In short.zlr_sqr the count promises five calculations but one follows, and the file is
// refused whole rather than opened in part.
TEST_F(CliRunTest, FileProblemsExitWithOneAndLeaveNothingBehind) {
    const Run missing = Cli("--open nowhere.zlr_sqr --save out.zlr_sqr");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1);
    EXPECT_FALSE(fs::exists(dir_ / "out.zlr_sqr"));

    WriteBytes(dir_ / "short.zlr_sqr", "5\r\n1\r\n4\r\n");
    const Run refused = Cli("--open short.zlr_sqr --save out.zlr_sqr");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("short.zlr_sqr"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "out.zlr_sqr"));

    const Run unwritable = Cli("2 --rtf no/such/folder/doc.rtf");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("no/such/folder/doc.rtf"), std::string::npos);
    EXPECT_EQ(unwritable.out, "");
}

// After the first digit 1, the remainder 1 brings down 00 to make 100, and the doubled root 2
// heads each trial: 25 × 5 = 125 is too big, 24 × 4 = 96 fits, so the next digit is 4. The last
// run makes sure that a worksheet without --trials is unchanged.
TEST_F(CliRunTest, TrialsUnderEachMultiplicationInEveryLanguage) {
    const Run english = Cli("--line-ends crlf --worksheet --trials --lang EN 2");
    EXPECT_EQ(english.status, 0);
    EXPECT_NE(english.out.find("...———....| 25 × 5 = 125 > 100, too big\r\n.....4....| 24 × 4 = 96 < 100, fits\r\n"),
              std::string::npos);
    EXPECT_NE(Cli("--trials --lang ES 2").out.find("25 × 5 = 125 > 100, demasiado grande"), std::string::npos);
    EXPECT_NE(Cli("--trials --lang PT 2").out.find("25 × 5 = 125 > 100, grande demais"), std::string::npos);
    EXPECT_EQ(Cli("--worksheet --encoding cp1252 --lang EN 39601").out, Golden39601);
}

TEST_F(CliRunTest, ScriptedPracticeWithOneWrongAnswerGetsItsHintAndTheScore) {
    // A step asks for digit, product and remainder. Step 1: 1, 1, 1. Step 2 works on 100: 5 is
    // wrong and brings the hint, then 4, 96 and 4. Step 3 works on 400: 1, 281 × 1 = 281,
    // remainder 119. The corrected digit costs step 2 its point, hence 2 of 3.
    WriteBytes(dir_ / "answers.txt", "1\n1\n1\n5\n4\n96\n4\n1\n281\n119\n");
    const Run run = Cli("--line-ends crlf --practice --lang EN 2 <answers.txt");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(
        run.out.rfind("Practice: the square root of 2,00\r\nStep 1 of 3: first pair 02. Digit of the root?\r\n", 0), 0u)
        << run.out;
    EXPECT_NE(run.out.find("Not quite. Hint: 25 × 5 = 125 > 100, too big: try one less.\r\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(base::Utf8FromCp1252(engine::RaizQuadrada(2))), std::string::npos);
    const std::string score = "\r\nScore: 2 of 3 steps right at the first try.\r\n";
    ASSERT_GT(run.out.size(), score.size());
    EXPECT_EQ(run.out.substr(run.out.size() - score.size()), score);
}

// Input ends at the product of step 2. That step does not count although its digit was right,
// while the total stays at the three steps of the whole exercise. Running out of answers is a
// normal end with status 0.
TEST_F(CliRunTest, EndOfInputStopsThePracticeWithTheScoreSoFar) {
    WriteBytes(dir_ / "answers.txt", "1\n1\n1\n4\n");
    const Run run = Cli("--line-ends crlf --practice --lang PT 2 <answers.txt");
    EXPECT_EQ(run.status, 0);
    const std::string ending = "Produto 24 × 4 = ?\r\n\r\nPontuação: 1 de 3 passos certos na primeira tentativa.\r\n";
    ASSERT_GT(run.out.size(), ending.size());
    EXPECT_EQ(run.out.substr(run.out.size() - ending.size()), ending);
    EXPECT_EQ(run.out.find("|"), std::string::npos);  // no worksheet before the end
    const Run lf = Cli("--practice --line-ends lf --lang PT 2 <answers.txt");
    EXPECT_EQ(lf.out.find('\r'), std::string::npos);
    EXPECT_NE(lf.out.find("Produto 24 × 4 = ?\n\nPontuação: 1 de 3"), std::string::npos);
}

// The radicand picked is not known here, so neither it nor the number of steps is compared, just
// the text around them.
TEST_F(CliRunTest, PracticeWithoutRadicandPicksOneAndNegativeIsRefused) {
    const Run picked = Cli("--practice --lang EN </dev/null");
    EXPECT_EQ(picked.status, 0);
    EXPECT_EQ(picked.out.rfind("Practice: the square root of ", 0), 0u);
    EXPECT_NE(picked.out.find("Score: 0 of "), std::string::npos);
    // The refusal is status 1, not 2: -4 is a readable number that practice cannot use. The
    // expected sentence comes from the catalogue, which holds cp1252, while the tool prints UTF-8.
    const Run negative = Cli("--line-ends crlf --practice --lang EN -- -4 </dev/null");
    EXPECT_EQ(negative.status, 1);
    EXPECT_EQ(negative.out, "");
    EXPECT_EQ(negative.err,
              "zelmora-sqrt-cli: " + base::Utf8FromCp1252(i18n::TextsOf("EN").texts.Txt_NegativeRadicand) + "\n");
}

// Cli sends standard output to out.txt, so this test builds its own command. On Linux each write
// to /dev/full fails with "No space left on device".
TEST_F(CliRunTest, AFailedWriteToStandardOutputIsOneLineOnStderr) {
    const std::string command = "cd '" + dir_.string() + "' && '" ZELMORA_CLI "' --worksheet 2 >/dev/full 2>err.txt";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    EXPECT_EQ(BytesOf(dir_ / "err.txt"), "zelmora-sqrt-cli: Cannot write standard output: No space left on device\n");
}

// A saved document normally replaces its file once complete. Doing that to a device or a link
// would put a plain file in its place, so the test looks at the kind of file afterwards as well as
// at the status.
TEST_F(CliRunTest, DevicesAndLinksAreWrittenThroughAndStayWhatTheyAre) {
    const Run toNull = Cli("2 --rtf /dev/null");
    EXPECT_EQ(toNull.status, 0) << toNull.err;
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    const Run toStdout = Cli("2 --rtf /dev/stdout");
    EXPECT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out.rfind("{\\rtf1\\ansi", 0), 0u) << "the export went to standard output";

    const Run toFull = Cli("2 --save /dev/full");
    EXPECT_EQ(toFull.status, 1);
    EXPECT_EQ(std::count(toFull.err.begin(), toFull.err.end(), '\n'), 1) << toFull.err;

    WriteBytes(dir_ / "private.zlr_sqr", "1\r\n1\r\n4\r\n");
    fs::permissions(dir_ / "private.zlr_sqr", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("private.zlr_sqr", dir_ / "link.zlr_sqr");
    // The new content must reach the file behind the link, and that file must keep its mode:
    // readable and writable by its owner alone.
    EXPECT_EQ(Cli("9 --save link.zlr_sqr").status, 0);
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.zlr_sqr"));
    EXPECT_EQ(BytesOf(dir_ / "private.zlr_sqr"), "1\r\n1\r\n9\r\n");
    EXPECT_EQ(fs::status(dir_ / "private.zlr_sqr").permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write);
}

// A document far longer than any piece the tool writes at a time, full of signs whose UTF-8
// form is longer: printed in UTF-8 it is the cp1252 text converted whole, and its exports are
// the exports of the cp1252 text's lines.
TEST_F(CliRunTest, LongDocumentPrintedAndExportedWhole) {
    // 15 followed by 299 zeros is 1.5e300, still within the range of a double, and makes a very
    // long worksheet. The size check below fails the test should the document become too short to
    // serve its purpose.
    const std::string radicands =
        "--lang EN --format ,2N.10 15" + std::string(299, '0') + " 39601 123456789012345678901234567890 2";
    const Run cp1252 = Cli("--encoding cp1252 " + radicands);
    ASSERT_EQ(cp1252.status, 0) << cp1252.err;
    ASSERT_GT(cp1252.out.size(), 400000u);
    EXPECT_EQ(Cli("--line-ends crlf " + radicands).out, base::Utf8FromCp1252(cp1252.out));

    // No encoding is given, so printed text would be UTF-8, yet both exports are compared with
    // lines taken from the cp1252 run: their content does not depend on the printing encoding.
    ASSERT_EQ(Cli(radicands + " --html page.html --rtf doc.rtf").status, 0);
    const base::Lines lines = document::ExportLinesOf(cp1252.out);
    // The title is part of the RTF bytes, so it must match the one that the tool passes.
    document::ExportRtf((dir_ / "lines.rtf").string(), lines, "Zelmora - Square Root");
    EXPECT_EQ(BytesOf(dir_ / "doc.rtf"), BytesOf(dir_ / "lines.rtf"));
    // Eleven head lines, the result lines (headers in bold), the closing line.
    const base::Lines page = base::SplitLines(BytesOf(dir_ / "page.html"));
    // Stops the test on a mismatch, since the loop indexes the page by the number of lines.
    ASSERT_EQ(page.size(), lines.size() + 12);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string shown = document::HtmlEscapeText(lines[i]);
        ASSERT_EQ(page[11 + i], document::IsExportHeaderLine(lines[i]) ? "<b>" + shown + "</b>" : shown) << i;
    }
}

// A radicand with more decimals than the format keeps is worked as always, and said so on
// standard error in the language asked.
TEST_F(CliRunTest, RoundedRadicandIsToldOnStandardErrorOnly) {
    // With two places 0,0625 becomes 0,06, and the worksheets must equal those of a run given
    // 0,06. The exact error text also shows that the 2, which needs no rounding, causes no notice.
    const Run rounded = Cli("--line-ends crlf --worksheet --format ,2N.10 --lang EN 0,0625 2");
    EXPECT_EQ(rounded.status, 0);
    EXPECT_EQ(rounded.out, Cli("--line-ends crlf --worksheet --format ,2N.10 --lang EN 0,06 2").out);
    EXPECT_EQ(rounded.err,
              "zelmora-sqrt-cli: The radicand was rounded to 0,06 (decimal places in the number format: 2). To keep "
              "more, give a --format with more places.\n");
    // Four places hold 0,0625 exactly, so nothing is reported.
    EXPECT_EQ(Cli("--worksheet --format ,4N.10 --lang EN 0,0625").err, "");
    EXPECT_NE(Cli("--worksheet --format ,2N.10 --lang PT 0,0625").err.find("O radicando foi arredondado para 0,06"),
              std::string::npos);
}

}  // namespace
}  // namespace zelmora::cli::test

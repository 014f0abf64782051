#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "document/Export.h"
#include "document/ExportHtml.h"
#include "document/ExportRtf.h"
#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"
#include "i18n/Catalogue.h"
#include "i18n/Cp1252.h"

namespace zelmora::cli::test {
namespace {

namespace fs = std::filesystem;

struct BadCommandLine {
    const char* name;
    std::vector<std::string> arguments;
    std::string error;
};

std::ostream& operator<<(std::ostream& os, const BadCommandLine& c) { return os << c.name; }

class BadCommandLineTest : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(BadCommandLineTest, NamesTheProblem) {
    EXPECT_EQ(ParseCommandLine(GetParam().arguments).error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BadCommandLineTest,
    ::testing::Values(BadCommandLine{"NoRadicand", {"--lang", "ES"}, "no radicand given"},
                      BadCommandLine{"UnknownOption", {"--colour", "2"}, "unknown option --colour"},
                      BadCommandLine{"MissingValue", {"2", "--format"}, "option --format needs a value"},
                      BadCommandLine{"LowerCaseLanguage", {"--lang", "pt", "2"}, "unknown language \"pt\" (use EN, ES or PT)"},
                      BadCommandLine{"BadEncoding", {"--encoding=latin1", "2"},
                                     "unknown encoding \"latin1\" (use utf-8 or cp1252)"},
                      BadCommandLine{"WorksheetWithFiles", {"--worksheet", "--save", "a.zlr_sqr", "2"},
                                     "--worksheet cannot be combined with --open, --save, --html or --rtf"},
                      BadCommandLine{"OpenNeedsAFile", {"--open"}, "option --open needs a value"}));

TEST(CommandLineTest, ReadsOptionsInBothFormsAndNegativeRadicands) {
    const ParseResult r = ParseCommandLine({"--format=.2N,10", "--lang", "PT", "-4", "--encoding", "cp1252", "--",
                                            "--x", "2"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.format, ".2N,10");
    EXPECT_EQ(r.options.language, "PT");
    EXPECT_EQ(r.options.encoding, Encoding::Cp1252);
    EXPECT_EQ(r.options.radicands, (std::vector<std::string>{"-4", "--x", "2"}));
    EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
    EXPECT_EQ(ParseCommandLine({"--help"}).error, "");
}

// Runs the real tool in a working directory of its own.
class CliRunTest : public ::testing::Test {
protected:
    struct Run {
        int status;
        std::string out, err;
    };

    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("zelmora-cli-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    Run Cli(const std::string& arguments) {
        const std::string command = "cd '" + dir_.string() + "' && '" ZELMORA_CLI "' " + arguments + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir_ / "out.txt"), ReadFile(dir_ / "err.txt")};
    }

    fs::path dir_;
};

const std::string Golden39601 = [] {
    std::ifstream in(std::string(ZELMORA_TEST_DATA) + "/engine/worksheet_39601_EN.txt", std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}();

TEST_F(CliRunTest, PrintsTheWorksheetByteForByte) {
    const Run cp1252 = Cli("--worksheet --encoding cp1252 39601");
    EXPECT_EQ(cp1252.status, 0);
    EXPECT_EQ(cp1252.out, Golden39601);
    EXPECT_EQ(Cli("--worksheet 39601").out, i18n::Utf8FromCp1252(Golden39601));
}

TEST_F(CliRunTest, ReadsFormatAndLanguageFromTheWorkingDirectory) {
    WriteFile("CONFIG.INI", ".2N,10\r\n");
    WriteFile("LC.INI", "ES\r\nXX\r\n");
    const Run run = Cli("--worksheet 1,234.5");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, run.out.find('\r')), " 12,34.50,00 | 35.13");
    EXPECT_NE(run.out.find("Obtener el número de posición 1 (Entero)"), std::string::npos);
    EXPECT_NE(Cli("--worksheet --lang EN --format ,2N.10 2").out.find(" 02,00.00 | 1,41"), std::string::npos);
}

TEST_F(CliRunTest, SeveralRadicandsAndANegativeOne) {
    const Run run = Cli("--worksheet --lang PT 4 -4");
    EXPECT_EQ(run.status, 0);
    const std::string ending = "\r\n\r\nO radicando não pode ser negativo.\r\n";
    ASSERT_GT(run.out.size(), ending.size());
    EXPECT_EQ(run.out.substr(run.out.size() - ending.size()), ending);
    EXPECT_EQ(run.out.rfind(" 04,00.00 | 2,00", 0), 0u);
}

TEST_F(CliRunTest, UsageErrorsExitWithTwo) {
    const Run run = Cli("--lang pt 4");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "zelmora-sqrt-cli: unknown language \"pt\" (use EN, ES or PT)");
    EXPECT_NE(run.err.find("Usage: zelmora-sqrt-cli"), std::string::npos);
    EXPECT_EQ(Cli("").status, 2);
    const Run help = Cli("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: zelmora-sqrt-cli", 0), 0u);
}

// The calculation block the window shows for one radicand, laid out here from the engine's
// worksheet (default format, English).
std::string block(int number, double radicand) {
    engine::ConfigLines() = {",2N.10"};
    i18n::PTraduzir("EN");
    return i18n::Cp1252FromUtf8("Nº[") + std::to_string(number) + "] Extraction of square root\r\n\r\n" +
           engine::RaizQuadrada(radicand) + "\r\n\r\n" + std::string(41, '=') + "\r\n";
}

TEST_F(CliRunTest, DocumentNumbersOneCalculationPerRadicand) {
    const Run run = Cli("--encoding cp1252 --lang EN --format ,2N.10 2 39601 -4");
    EXPECT_EQ(run.status, 0);
    const std::string negative = i18n::Cp1252FromUtf8("Nº[3] Extraction of square root\r\n\r\n") +
                                 "The radicand can not be negative.\r\n\r\n" + std::string(41, '=') + "\r\n";
    EXPECT_EQ(run.out, block(1, 2) + block(2, 39601) + negative + "\r\n");
}

TEST_F(CliRunTest, OpenExtendAndSaveADocument) {
    WriteFile("in.zlr_sqr", "2\r\n1\r\n39601\r\n2\r\n\r\n");
    const Run run = Cli("--encoding cp1252 --lang EN --format ,2N.10 --open in.zlr_sqr 2,5 --save out.zlr_sqr");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(dir_ / "out.zlr_sqr"), "3\r\n1\r\n39601\r\n2\r\n0\r\n3\r\n2,5\r\n");
    EXPECT_EQ(ReadFile(dir_ / "in.zlr_sqr"), "2\r\n1\r\n39601\r\n2\r\n\r\n");
    EXPECT_EQ(run.out, block(1, 39601) + block(2, 0) + block(3, 2.5) + "\r\n");
}

TEST_F(CliRunTest, ExportsInsteadOfPrinting) {
    const Run run = Cli("--encoding cp1252 --lang ES 2 --html page.html --rtf doc.rtf");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string page = ReadFile(dir_ / "page.html");
    EXPECT_NE(page.find(i18n::Cp1252FromUtf8("<b>Nº[1] Extracción de raíz cuadrada</b>\r\n")), std::string::npos);
    EXPECT_NE(page.find("content=\"es\""), std::string::npos);
    EXPECT_TRUE(fs::exists(dir_ / "page.bmp"));
    EXPECT_EQ(ReadFile(dir_ / "doc.rtf").rfind("{\\rtf1\\ansi", 0), 0u);
}

TEST_F(CliRunTest, ExplanationAtTheHeadInEveryLanguage) {
    const std::string rule = std::string(29, '=') + "\r\n";
    const std::pair<const char*, const char*> captions[] = {
        {"EN", "Brief explanation"}, {"ES", "Breve explicación"}, {"PT", "Breve explicação"}};
    for (const auto& [language, caption] : captions) {
        SCOPED_TRACE(language);
        const Run run = Cli(std::string("--explanation --lang ") + language + " 2");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.rfind(rule + caption + "\r\n" + rule, 0), 0u);
        EXPECT_NE(run.out.find("Nº[1]"), std::string::npos);
    }
    EXPECT_EQ(Cli("--worksheet --explanation 2").out.rfind(rule + "Brief explanation\r\n", 0), 0u);
}

TEST_F(CliRunTest, FileProblemsExitWithOneAndLeaveNothingBehind) {
    const Run missing = Cli("--open nowhere.zlr_sqr --save out.zlr_sqr");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1);
    EXPECT_FALSE(fs::exists(dir_ / "out.zlr_sqr"));

    WriteFile("short.zlr_sqr", "5\r\n1\r\n4\r\n");
    const Run refused = Cli("--open short.zlr_sqr --save out.zlr_sqr");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("short.zlr_sqr"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "out.zlr_sqr"));

    const Run unwritable = Cli("2 --rtf no/such/folder/doc.rtf");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("no/such/folder/doc.rtf"), std::string::npos);
    EXPECT_EQ(unwritable.out, "");
}


// A document far longer than any piece the tool writes at a time, full of signs whose UTF-8
// form is longer: printed in UTF-8 it is the cp1252 text converted whole, and its exports are
// the exports of the cp1252 text's lines.
TEST_F(CliRunTest, LongDocumentPrintedAndExportedWhole) {
    const std::string radicands =
        "--lang EN --format ,2N.10 15" + std::string(299, '0') + " 39601 123456789012345678901234567890 2";
    const Run cp1252 = Cli("--encoding cp1252 " + radicands);
    ASSERT_EQ(cp1252.status, 0) << cp1252.err;
    ASSERT_GT(cp1252.out.size(), 400000u);
    EXPECT_EQ(Cli(radicands).out, i18n::Utf8FromCp1252(cp1252.out));

    ASSERT_EQ(Cli(radicands + " --html page.html --rtf doc.rtf").status, 0);
    const i18n::Lines lines = document::ExportLinesOf(cp1252.out);
    document::ExportRtf((dir_ / "lines.rtf").string(), lines, "Zelmora - Square Root");
    EXPECT_EQ(ReadFile(dir_ / "doc.rtf"), ReadFile(dir_ / "lines.rtf"));
    // Eleven head lines, the result lines (headers in bold), the closing line.
    const i18n::Lines page = i18n::SplitLines(ReadFile(dir_ / "page.html"));
    ASSERT_EQ(page.size(), lines.size() + 12);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string shown = document::HtmlEscapeText(lines[i]);
        ASSERT_EQ(page[11 + i], document::IsExportHeaderLine(lines[i]) ? "<b>" + shown + "</b>" : shown) << i;
    }
}

}  // namespace
}  // namespace zelmora::cli::test

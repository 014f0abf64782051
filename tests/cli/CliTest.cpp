#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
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
                                     "unknown encoding \"latin1\" (use utf-8 or cp1252)"}));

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
    const Run cp1252 = Cli("--encoding cp1252 39601");
    EXPECT_EQ(cp1252.status, 0);
    EXPECT_EQ(cp1252.out, Golden39601);
    EXPECT_EQ(Cli("39601").out, i18n::Utf8FromCp1252(Golden39601));
}

TEST_F(CliRunTest, ReadsFormatAndLanguageFromTheWorkingDirectory) {
    WriteFile("CONFIG.INI", ".2N,10\r\n");
    WriteFile("LC.INI", "ES\r\nXX\r\n");
    const Run run = Cli("1,234.5");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, run.out.find('\r')), " 12,34.50,00 | 35.13");
    EXPECT_NE(run.out.find("Obtener el número de posición 1 (Entero)"), std::string::npos);
    EXPECT_NE(Cli("--lang EN --format ,2N.10 2").out.find(" 02,00.00 | 1,41"), std::string::npos);
}

TEST_F(CliRunTest, SeveralRadicandsAndANegativeOne) {
    const Run run = Cli("--lang PT 4 -4");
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

}  // namespace
}  // namespace zelmora::cli::test

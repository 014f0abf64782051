// Memory stays bounded whatever the input: a 20,000-digit exact worksheet and a practice in the
// box at 1,000 root places, each run by the real tool under a 500 MB address-space limit.
#include <gmpxx.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "cli/CliRunTest.h"
#include "support/PdfText.h"

namespace zelmora::cli::test {
namespace {

// AddressSanitizer reserves terabytes of shadow address space, which no ulimit -v allows.
constexpr bool AddressSanitized() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

constexpr const char* MemoryLimitKb = "500000";

// 20,000 digits of a seeded draw, the first not zero.
std::string longRadicand() {
    std::mt19937_64 draw(34);
    std::string digits(20000, '0');
    for (char& digit : digits) digit = static_cast<char>('0' + draw() % 10);
    digits[0] = '7';
    return digits;
}

// Digits grouped in threes with "." as ,2N.10 writes a whole number.
std::string grouped(const std::string& digits) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += '.';
        text += digits[i];
    }
    return text;
}

class BoundedMemoryCliTest : public CliRunTest {
protected:
    void SetUp() override {
        if (AddressSanitized()) GTEST_SKIP() << "ulimit -v leaves AddressSanitizer no room for its shadow memory";
    }

    // The tool under the limit, its output reduced by `reduce` (a shell pipeline) into out.txt.
    Run Limited(const std::string& arguments, const std::string& reduce) {
        return Run_(std::string("bash -c 'set -o pipefail; ulimit -v ") + MemoryLimitKb + "; \"" + ZELMORA_CLI + "\" " +
                        arguments + " | " + reduce + "'",
                    "");
    }
};

// The worksheet goes through awk, which keeps the line count and the last nine lines only.
TEST_F(BoundedMemoryCliTest, ATwentyThousandDigitExactWorksheetIsWrittenWhole) {
    const std::string radicand = longRadicand();
    std::ofstream(dir_ / "radicand.txt") << radicand;
    const Run run = Limited("--lang EN --format ,2N.10 --worksheet --root-places 0 \"$(cat radicand.txt)\"",
                            "awk \"{ n++; last[n % 9] = \\$0 } END { print n; for (i = n - 8; i <= n; i++) "
                            "print last[i % 9] }\"");
    ASSERT_EQ(run.status, 0) << run.err;

    const mpz_class value(radicand, 10);
    mpz_class root;
    mpz_sqrt(root.get_mpz_t(), value.get_mpz_t());
    const mpz_class remainder = value - root * root;
    const std::string n = grouped(radicand), r = grouped(root.get_str()), rest = grouped(remainder.get_str());
    const std::size_t pairs = radicand.size() / 2;
    std::ostringstream expected;
    expected << 2 + 4 + 6 * (pairs - 1) + 10 << "\n"
             << "Calculation evidential:\n\n"
             << n << " = " << r << "\u00B2 + " << rest << "\n\nResult:\n\n"
             << "Therefore, the approximate square root of " << n << " is " << r << ".\n\n"
             << ":. V\u00AF" << n << " = " << r << "\n";
    EXPECT_EQ(run.out, expected.str());
}

// The tool's result text of exact digits is printed block by block as each worksheet is made.
TEST_F(BoundedMemoryCliTest, ASixThousandDigitDocumentIsPrintedWhole) {
    const std::string radicand = longRadicand().substr(0, 6000);
    std::ofstream(dir_ / "radicand.txt") << radicand;
    const Run run = Limited("--lang EN --format ,2N.10 --root-places 0 \"$(cat radicand.txt)\" 4",
                            "awk \"/^N/ { print } END { print NR }\"");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::size_t pairs = radicand.size() / 2;
    const std::size_t firstBlock = 2 + (6 * pairs + 10) + 3, secondBlock = 2 + (6 + 10) + 3;
    EXPECT_EQ(run.out, "N\u00BA[1] Extraction of square root\nN\u00BA[2] Extraction of square root\n" +
                           std::to_string(firstBlock + secondBlock + 1) + "\n");
}

// A grid far wider than the paper is not drawn at a size nobody reads: the page says so, and
// the identity below it wraps whole within the page.
TEST_F(BoundedMemoryCliTest, ABoxPrintAtOneThousandPlacesSaysWhatItCannotPrint) {
    const Run run =
        Limited("--lang EN --format ,2N.10 --paper a4 --layout box --root-places 1000 --pdf big.pdf 2", "cat");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> pages = pages::test::PdfPages((dir_ / "big.pdf").string());
    ASSERT_EQ(pages.size(), 1u);
    std::string text;
    for (const char c : pages::test::WithoutBlanks(pages[0]))
        if (c != '\n') text += c;
    EXPECT_NE(text.find("Thisworksheetis"), std::string::npos) << text.substr(0, 400);

    const mpz_class scaled(std::string("2") + std::string(2000, '0'), 10);
    mpz_class root;
    mpz_sqrt(root.get_mpz_t(), scaled.get_mpz_t());
    std::string remainder = mpz_class(scaled - root * root).get_str();
    remainder.insert(0, 2000 - remainder.size(), '0');
    const std::string rootDigits = root.get_str();
    const std::string identity = "2," + std::string(2000, '0') + "=" + rootDigits.substr(0, 1) + "," +
                                 rootDigits.substr(1) + "\u00B2+0," + remainder;
    EXPECT_NE(text.find(identity), std::string::npos) << "the identity whole";
}

// Each question shows the grid as far as the answers go; only that stage is made.
TEST_F(BoundedMemoryCliTest, ABoxPracticeAtOneThousandPlacesAsksItsQuestions) {
    std::ofstream(dir_ / "answers.txt") << "1\n1\n1\n4\n96\n4\n";
    const Run run = Limited(
        "--lang EN --format ,2N.10 --encoding cp1252 --line-ends crlf --practice --layout box "
        "--root-places 1000 2 <answers.txt",
        "tail -c 200");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Step 3 of 1001"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Score: 2 of 1001 steps right at the first try."), std::string::npos) << run.out;
}

// Memory that runs out is a sentence in the command's language, never the failure's name: the
// document held for --save outgrows the limit.
TEST_F(BoundedMemoryCliTest, RunningOutOfMemoryIsASentence) {
    const Run run = Run_(std::string("bash -c 'ulimit -v 100000; \"") + ZELMORA_CLI +
                             "\" --lang ES --root-places 1000 --save d.zlr_sqr " + std::string(2000, '9') + "'",
                         "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zelmora-sqrt-cli: No hay memoria suficiente para terminar esta orden.\n");
}

class HeldLimitCliTest : public CliRunTest {};

// The document and the practice hold what they make, so a longer radicand gets the sentence.
TEST_F(HeldLimitCliTest, BeyondTheLimitTheDocumentAndThePracticeSayTheLimit) {
    const std::string tooLong(2001, '5');
    const Run document = Cli("--lang EN --format ,2N.10 --root-places 2 --save d.zlr_sqr " + tooLong);
    EXPECT_EQ(document.status, 0) << document.err;
    EXPECT_EQ(support::BytesOf(dir_ / "d.zlr_sqr"), "1\r\n1\r\n" + tooLong + "\r\n") << "every digit kept";
    EXPECT_NE(document.out.find("\n\nThe radicand has 2,001 digits; exact digits work radicands of up to 2,000 "
                                "digits here.\n\n====="),
              std::string::npos)
        << document.out.substr(0, 300);
    const Run practice = Cli("--lang PT --practice --layout box --root-places 2 " + tooLong + " </dev/null");
    EXPECT_EQ(practice.status, 1);
    EXPECT_EQ(practice.err,
              "zelmora-sqrt-cli: O radicando tem 2.001 algarismos; os algarismos exatos aceitam aqui "
              "radicandos de at\u00E9 2.000 algarismos.\n");
    const Run streamed = Cli("--lang EN --format ,2N.10 --worksheet --root-places 0 " + tooLong + " | head -c 12");
    EXPECT_EQ(streamed.out, " 05.55.55.55");
}

}  // namespace
}  // namespace zelmora::cli::test

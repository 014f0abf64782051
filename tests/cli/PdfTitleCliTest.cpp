// The teacher's --title in the exercise PDFs as typed: characters a cp1252 file cannot hold
// (Greek, Romanian) are read back from both PDF files with pdftotext.
#include <gtest/gtest.h>

#include "CliRunTest.h"
#include "support/PdfText.h"

namespace zelmora::cli::test {
namespace {

using pages::test::PdfPagesInDrawingOrder;

class PdfTitleCli : public CliRunTest {
protected:
    std::string textOf(const char* name) {
        std::string all;
        for (const std::string& page : PdfPagesInDrawingOrder((dir_ / name).string())) all += page;
        return all;
    }
};

TEST_F(PdfTitleCli, TitleKeepsItsCharactersInBothFiles) {
    const std::string title = "Clasa a 7-a \xC4\x83 \xCE\xA9 caf\xC3\xA9";  // "Clasa a 7-a ă Ω café"
    const Run run = Cli("--lang EN --exercises 2 --seed 3 --title '" + title + "' --sheet s.pdf --key k.pdf");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(textOf("s.pdf").find(title), std::string::npos) << textOf("s.pdf");
    EXPECT_NE(textOf("k.pdf").find(title), std::string::npos) << textOf("k.pdf");
}

TEST_F(PdfTitleCli, ACp1252TitleIsReadAsBefore) {
    const Run run =
        Cli("--lang EN --encoding cp1252 --exercises 2 --seed 3 --title \"$(printf 'caf\\351')\" --sheet s.pdf --key "
            "k.pdf");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(textOf("s.pdf").find("caf\xC3\xA9"), std::string::npos);
}

}  // namespace
}  // namespace zelmora::cli::test

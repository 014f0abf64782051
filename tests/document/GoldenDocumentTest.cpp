// A document worked, saved, exported and reopened in each language, against the golden files
// of tests/data/document: the browser edition's tests check its module against the same files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BuildSettings.h"
#include "document/AnsweredDocumentUi.h"
#include "document/CalculationDocument.h"
#include "document/ExportHtml.h"
#include "document/ExportRtf.h"
#include "engine/ConfigLines.h"
#include "i18n/Catalogue.h"
#include "i18n/ProductTexts.h"
#include "support/Bytes.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace zelmora::document {
namespace {

// The radicands typed into calculations 1 to 4, in the format ",2N.10".
const std::vector<std::string> Radicands = {"39601", "2", "0,5", "1234567,891"};

std::string golden(const std::string& name) {
    return support::BytesOf(std::string(ZELMORA_DOCUMENT_DATA) + "/" + name);
}

class GoldenDocumentTest : public engine::test::EngineFixture, public ::testing::WithParamInterface<const char*> {
protected:
    std::string Language() const { return GetParam(); }
    std::string Named(const std::string& extension) const { return "calculations_" + Language() + extension; }

    support::ScratchWorkingFolder folder_;
};

TEST_P(GoldenDocumentTest, WorkedSavedAndExportedAsTheGoldenFiles) {
    i18n::PTraduzir(Language());
    CalculationDocument doc;
    doc.Initialise();
    for (std::size_t k = 0; k < Radicands.size(); ++k) {
        if (k > 0) doc.AddNew();
        doc.SetInputText(Radicands[k]);
        doc.Calculate();
    }
    doc.BriefExplanation();
    AnsweredDocumentUi ui;
    ui.savePath = Named(".zlr_sqr");
    ASSERT_TRUE(doc.SaveAs(ui));
    ExportHtmlFromText(Named(".html"), doc.ResultText(),
                       {std::string(DocumentDialogTitle), i18n::CatalogueInForce().Txt_HtmlLanguage,
                        i18n::MakerWebAddress(base::BuildMakerSite)});
    ExportRtfFromText(Named(".rtf"), doc.ResultText(), std::string(DocumentDialogTitle));

    EXPECT_EQ(golden(Named(".zlr_sqr")), support::BytesOf(Named(".zlr_sqr")));
    EXPECT_EQ(golden(Named(".html")), support::BytesOf(Named(".html")));
    EXPECT_EQ(golden("logo.bmp"), support::BytesOf(Named(".bmp")));
    EXPECT_EQ(golden(Named(".rtf")), support::BytesOf(Named(".rtf")));
}

// Reopening works every radicand again in the number format, so the radicand typed with three
// decimals is saved again with two.
TEST_P(GoldenDocumentTest, ReopenedAsTheGoldenResultAndSavedAsWorkedAgain) {
    i18n::PTraduzir(Language());
    CalculationDocument doc;
    doc.Initialise();
    AnsweredDocumentUi ui;
    ASSERT_TRUE(doc.Open(ui, std::string(ZELMORA_DOCUMENT_DATA) + "/" + Named(".zlr_sqr")).Opened);
    EXPECT_EQ(golden(Named(".txt")), doc.ResultText());
    ui.savePath = "again.zlr_sqr";
    ASSERT_TRUE(doc.SaveAs(ui));
    EXPECT_EQ(golden("reopened.zlr_sqr"), support::BytesOf("again.zlr_sqr"));
}

INSTANTIATE_TEST_SUITE_P(Languages, GoldenDocumentTest, ::testing::Values("EN", "ES", "PT"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace zelmora::document

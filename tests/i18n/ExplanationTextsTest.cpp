#include "i18n/ExplanationTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "I18nTestSupport.h"
#include "i18n/Catalogue.h"
#include "base/Cp1252.h"

namespace zelmora::i18n {
namespace {

using test::LanguageGuard;
using test::SplitAtCrLf;

struct StepsRow {
    const char* name;
    const char* code;
    std::vector<std::size_t> linesEndingWithBlank;  // counted from 1
};

class ExtractionSteps : public ::testing::TestWithParam<StepsRow> {};

TEST_P(ExtractionSteps, HaveSixtyTwoCrLfLinesWithTheirTrailingBlanks) {
    const std::string& steps = TextsOf(GetParam().code).texts.Txt_ExtractionSteps;
    const std::vector<std::string> lines = SplitAtCrLf(steps);
    // Stops on a wrong count, because the checks below index up to lines[61]. Sixty-two lines mean
    // 61 CR LF pairs.
    ASSERT_EQ(lines.size(), 62u);
    std::vector<std::size_t> endingWithBlank;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].find_first_of("\r\n"), std::string::npos) << "line " << i + 1;
        // The empty() test must come first: back() on an empty string is undefined, and the even
        // lines up to 14 are empty.
        if (!lines[i].empty() && lines[i].back() == ' ') endingWithBlank.push_back(i + 1);
    }
    EXPECT_EQ(endingWithBlank, GetParam().linesEndingWithBlank);
    // Odd lines up to 14 are steps, even ones the blank lines between them.
    for (std::size_t n = 2; n <= 14; n += 2) EXPECT_EQ(lines[n - 1], "") << "line " << n;
    // The last line opens with the same word as the first, "Step" in English. Comparing the two
    // needs no word per language in the rows.
    EXPECT_EQ(lines[61].substr(0, 4), lines[0].substr(0, 4));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ExtractionSteps,
    ::testing::Values(StepsRow{"English", "EN", {15, 36, 58, 60}}, StepsRow{"Spanish", "ES", {15, 24, 36, 58, 60}},
                      StepsRow{"Portuguese", "PT", {1, 15, 26, 36, 48, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExtractionStepsText, EnglishLinesKeepTheirExactEndsAndSpacing) {
    const std::vector<std::string> lines = SplitAtCrLf(TextsOf("EN").texts.Txt_ExtractionSteps);
    ASSERT_EQ(lines.size(), 62u);
    EXPECT_TRUE(lines[14].ends_with("step 6 is 296, then: "));
    EXPECT_TRUE(lines[35].ends_with("step 11 is 3501, then: "));
    EXPECT_TRUE(lines[57].ends_with("extraction. "));
    EXPECT_TRUE(lines[59].ends_with("decimal part. "));
    EXPECT_NE(lines[6].find("identify  which"), std::string::npos);
    EXPECT_EQ(lines[24], ".....For.10,..210.x.10.=.2100;.(Greater than 296.)");
    EXPECT_TRUE(lines[51].ends_with("Therefore 199\xB2 = 199 x 199 = 39601."));
    EXPECT_EQ(lines[61], "Step 18.3-> If after step 18.2, the step 15 is still different from 0, repeat step 18.2.");
}

TEST(ExtractionStepsText, SpanishAndPortugueseKeepTheirOddities) {
    const std::vector<std::string> es = SplitAtCrLf(TextsOf("ES").texts.Txt_ExtractionSteps);
    ASSERT_EQ(es.size(), 62u);
    EXPECT_EQ(es[23], ".....Para.9,....29.x.9.=.261;...(menos de 296, pero el m\xE1s cercano.) ");
    EXPECT_TRUE(es[53].ends_with("continuar el c\xE1lculo"));
    EXPECT_TRUE(es[61].starts_with("Paso 18.3->  Si despu\xE9s"));

    const std::string pt = TextsOf("PT").texts.Txt_ExtractionSteps;
    // Byte 96 is the en dash in CP1252. With a count of one, the dash found in "3 \x96 1" below is
    // the only one in the text.
    EXPECT_EQ(std::count(pt.begin(), pt.end(), base::EnDash), 1);
    EXPECT_NE(pt.find("03, ent\xE3o 3 \x96 1 = 2."), std::string::npos);
    EXPECT_EQ(SplitAtCrLf(pt)[0].back(), ' ');
}

TEST(ExtractionSampleText, EnglishHasThirtyFourLinesOfTheWorksheetLayout) {
    const std::vector<std::string> lines = SplitAtCrLf(TextsOf("EN").texts.Txt_ExtractionSample);
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[0], " 03.96.01,00.00 | 199,00");
    // Sixteen dashes, a bar and seven dashes make 24 characters, as long as the first line, whose
    // bar also has 16 characters before it.
    EXPECT_EQ(lines[1], std::string(16, base::EmDash) + "|" + std::string(7, base::EmDash));
    EXPECT_EQ(lines[2], " 03.............| To get the digit of the position 1 (Integer)");
    EXPECT_EQ(lines[9], "..-261..........| 29 \xD7 9 = 261");
    EXPECT_EQ(lines[19], ".........000....| To get the digit of the position 4 (Decimal)");
    EXPECT_EQ(lines[30], "");
    EXPECT_EQ(lines[31], "Calculation evidential:");
    EXPECT_EQ(lines[33], "199,00\xB2 = 199,00 \xD7 199,00 = 39.601,00");
    // Every line of the calculation part has its bar in column 17.
    for (std::size_t i = 0; i < 30; ++i) EXPECT_EQ(lines[i].find('|'), 16u) << "line " << i + 1;
}

struct SampleRow {
    const char* name;
    const char* code;
    const char* line3;
    const char* line20;
    const char* line32;
};

class LocalisedSample : public ::testing::TestWithParam<SampleRow> {};

TEST_P(LocalisedSample, IsTheEnglishSampleWithTheLanguagesPhrases) {
    const std::vector<std::string> english = SplitAtCrLf(TextsOf("EN").texts.Txt_ExtractionSample);
    const std::vector<std::string> lines = SplitAtCrLf(TextsOf(GetParam().code).texts.Txt_ExtractionSample);
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[2], GetParam().line3);
    EXPECT_EQ(lines[19], GetParam().line20);
    EXPECT_EQ(lines[31], GetParam().line32);
    // Only the five step headings and the proof line change.
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] != english[i]) changed.push_back(i + 1);
    EXPECT_EQ(changed, (std::vector<std::size_t>{3, 8, 14, 20, 26, 32}));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LocalisedSample,
    ::testing::Values(SampleRow{"Spanish", "ES", " 03.............| Obtener el n\xFAmero de posici\xF3n 1 (Entero)",
                                ".........000....| Obtener el n\xFAmero de posici\xF3n 4 (Decimales)",
                                "C\xE1lculo probatorio:"},
                      SampleRow{"Portuguese", "PT", " 03.............| Obtendo o algarismo da posi\xE7\xE3o 1 (Inteiro)",
                                ".........000....| Obtendo o algarismo da posi\xE7\xE3o 4 (Decimal)",
                                "C\xE1lculo comprobat\xF3rio:"}),
    [](const auto& info) { return std::string(info.param.name); });

using ExplanationInForce = LanguageGuard;

TEST_F(ExplanationInForce, FollowsTheLanguageInForce) {
    // SetUp has saved the earlier language before this switch and TearDown puts it back, even when
    // a failed assertion ends the test early.
    ASSERT_TRUE(PTraduzir("ES"));
    EXPECT_EQ(CatalogueInForce().Txt_ExtractionSample, TextsOf("ES").texts.Txt_ExtractionSample);
    EXPECT_TRUE(CatalogueInForce().Txt_DefinitionText.starts_with("Ra\xEDz cuadrada de un n\xFAmero"));
    EXPECT_TRUE(CatalogueInForce().Txt_ExtractionSteps.starts_with("Paso 1 -> Compruebe"));
}

}  // namespace
}  // namespace zelmora::i18n

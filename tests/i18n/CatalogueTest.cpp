/*
 * Switches the program's texts between English, Spanish and Portuguese and compares those in force
 * with the stored texts of each language. PTraduzir changes global state, which LanguageInForce,
 * CaptionsInForce and CatalogueInForce then read, so the tests that switch run under
 * LanguageGuard. TextsOf reads one language without a switch and serves as the reference. A helper
 * flattens captions and catalogue into one list, so that two languages can be compared position by
 * position.
 */
#include "i18n/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "I18nTestSupport.h"

namespace zelmora::i18n {
namespace {

using test::LanguageGuard;
using test::SplitAtCrLf;

// Every caption and catalogue text, in declaration order.
std::vector<std::string> allTexts(const LanguageTexts& t) {
    const Captions& c = t.captions;
    const Catalogue& k = t.texts;
    // Position is the identity of a text here: index 0 is MM_Arquivo in each language. A new field
    // has to be added to this list, or the comparisons and the empty-text check pass it by.
    return {c.MM_Arquivo, c.MI_Novo, c.MI_Abrir, c.MI_Salvar, c.MI_SalvarComo, c.MM_Calculo,
            c.MI_Explicacao, c.MI_Calculadora, c.MI_Calculo, c.MI_ConverterRTF, c.MI_ConverterHTML,
            c.MM_Opcao, c.MI_Idioma, c.MI_Config, c.MM_ajuda, c.MI_Topicos, c.MI_sobre, c.MM_fechar,
            c.MenuItem_Selecionar, c.MenuItem_Copiar, c.MenuItem_ConverterRTF, c.MenuItem_ConverterHTML,
            c.Label_Calculo, c.Button_Calculo_Ir, c.Button_Calculo_Novo, c.Label_Publicidade,
            c.Label_Valor01, c.Button_Calcular, c.Button_Explicacao, c.Label_Resultado,
            k.Txt_Format, k.Txt_ConvertedOk, k.Txt_HtmlLanguage, k.Txt_InfoCaption,
            k.Txt_AskSaveBeforeNew, k.Txt_CurrentCalculation, k.Txt_Extraction, k.Txt_SquareRoot,
            k.Txt_Definition, k.Txt_DefinitionText, k.Txt_Example, k.Txt_ExampleText,
            k.Txt_ExtractionSteps, k.Txt_ExtractionSample, k.Txt_NegativeRadicand,
            k.Txt_DigitOfPosition, k.Txt_Integer, k.Txt_Decimal, k.Txt_Proof, k.Txt_Result,
            k.Txt_ThereforeRoot, k.Txt_Is, k.Txt_ThereforeApproxRoot};
}

// Copies the texts, so a list taken before a switch keeps its values after it.
std::vector<std::string> textsInForce() {
    return allTexts(LanguageTexts{CaptionsInForce(), CatalogueInForce()});
}

using CatalogueSwitch = LanguageGuard;

TEST_F(CatalogueSwitch, EnglishIsInForceBeforeAnyChange) {
    EXPECT_EQ(LanguageInForce(), "EN");
    EXPECT_EQ(CaptionsInForce().MM_Arquivo, "File");
    EXPECT_EQ(CatalogueInForce().Txt_Extraction, "Extraction of square root");
    EXPECT_EQ(CatalogueInForce().Txt_NegativeRadicand, "The radicand can not be negative.");
}

TEST_F(CatalogueSwitch, EnglishSpanishPortugueseAndBack) {
    ASSERT_TRUE(PTraduzir("ES"));
    EXPECT_EQ(LanguageInForce(), "ES");
    EXPECT_EQ(CaptionsInForce().MM_Arquivo, "Archivo");
    EXPECT_EQ(CaptionsInForce().Label_Calculo, "N\xBA. c\xE1lculo:");
    EXPECT_EQ(CaptionsInForce().MI_ConverterRTF, "Convertir a RTF (Compatible con Word)");
    // The literal is split after \xBF because the D of "Desea" is a hex digit and would be taken
    // into the escape.
    EXPECT_EQ(CatalogueInForce().Txt_AskSaveBeforeNew,
              "\xBF" "Desea guardar el archivo actual, antes de crear uno nuevo?");
    EXPECT_EQ(CatalogueInForce().Txt_Decimal, "(Decimales)");
    EXPECT_EQ(CatalogueInForce().Txt_ThereforeApproxRoot,
              "Por lo tanto, la aproximaci\xF3n de la ra\xEDz cuadrada de ");

    ASSERT_TRUE(PTraduzir("PT"));
    EXPECT_EQ(LanguageInForce(), "PT");
    const Captions& pt = CaptionsInForce();
    EXPECT_EQ((std::vector<std::string>{pt.MM_Arquivo, pt.MM_Calculo, pt.MM_Opcao, pt.MM_ajuda, pt.MM_fechar}),
              (std::vector<std::string>{"Arquivo", "Calculo", "Op\xE7\xF5" "es", "Ajuda", "Fechar"}));
    EXPECT_EQ(pt.Label_Calculo, "Calculo N\xBA.:");
    EXPECT_EQ(CatalogueInForce().Txt_Extraction, "Extra\xE7\xE3o da raiz quadrada");
    EXPECT_EQ(CatalogueInForce().Txt_Is, " \xE9 ");
    EXPECT_EQ(CatalogueInForce().Txt_HtmlLanguage, "pt");

    ASSERT_TRUE(PTraduzir("EN"));
    EXPECT_EQ(LanguageInForce(), "EN");
    // Compares the full list, so a text that was not put back to English shows even if no line
    // here names it.
    EXPECT_EQ(textsInForce(), allTexts(TextsOf("EN")));
    EXPECT_EQ(CaptionsInForce().MI_ConverterHTML, "Convert to HTML (Web format)");
    EXPECT_EQ(CatalogueInForce().Txt_ThereforeApproxRoot, "Therefore, the approximate square root of ");
}

TEST_F(CatalogueSwitch, BackToEnglishLeavesNoSpanishText) {
    ASSERT_TRUE(PTraduzir("ES"));
    ASSERT_TRUE(PTraduzir("EN"));
    const std::vector<std::string> spanish = allTexts(TextsOf("ES"));
    const std::set<std::string> spanishOnly(spanish.begin(), spanish.end());
    const std::vector<std::string> english = allTexts(TextsOf("EN"));
    const std::vector<std::string> now = textsInForce();
    for (std::size_t i = 0; i < now.size(); ++i) {
        SCOPED_TRACE("text number " + std::to_string(i + 1));
        EXPECT_EQ(now[i], english[i]);
        // A wording that both languages share is rightly in the set, so the check is for positions
        // whose texts differ. There the text may not equal any Spanish one, not even that of
        // another position.
        if (now[i] != spanish[i]) {
            EXPECT_EQ(spanishOnly.count(now[i]), 0u);
        }
    }
}

TEST_F(CatalogueSwitch, EveryTextIsFilledAndSurvivesConversion) {
    for (const char* code : {"EN", "ES", "PT"}) {
        SCOPED_TRACE(code);
        const std::vector<std::string> texts = allTexts(TextsOf(code));
        EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const std::string& s) { return s.empty(); }));
        // A character that cp1252 cannot hold would have become "?"; only the question asks one.
        const std::string& question = TextsOf(code).texts.Txt_AskSaveBeforeNew;
        // The question is skipped by comparing its text, so moving it within allTexts changes
        // nothing here.
        for (const std::string& text : texts)
            if (text != question) {
                EXPECT_EQ(text.find('?'), std::string::npos) << text;
            }
    }
}

class CatalogueRejects : public LanguageGuard, public ::testing::WithParamInterface<std::string> {};

TEST_P(CatalogueRejects, ChangesNothing) {
    // Starting from Spanish shows that a refused code neither switches the language nor falls back
    // to English.
    ASSERT_TRUE(PTraduzir("ES"));
    const std::vector<std::string> before = textsInForce();
    EXPECT_FALSE(PTraduzir(GetParam()));
    EXPECT_EQ(LanguageInForce(), "ES");
    EXPECT_EQ(textsInForce(), before);
}

// Refused are wrong case, blanks at either end, wrong lengths and an unknown pair. The last code
// carries a zero byte and needs its length of 3, because a plain literal would end at that byte as
// "E". Test names use the index, since blanks and an empty code are not valid in them.
INSTANTIATE_TEST_SUITE_P(Codes, CatalogueRejects,
                         ::testing::Values("pt", "", "en", "Es", "EN ", " PT", "XX", "ENG", std::string("E\0N", 3)),
                         [](const auto& info) { return "code" + std::to_string(info.index); });

TEST(CatalogueTexts, WorksheetPhrasesKeepTheirBlanks) {
    const Catalogue& pt = TextsOf("PT").texts;
    // These phrases are pieces of a sentence: the blanks at their ends keep them apart from what
    // stands beside them, so they must not be trimmed.
    EXPECT_EQ(pt.Txt_DigitOfPosition, "Obtendo o algarismo da posi\xE7\xE3o ");
    EXPECT_EQ(pt.Txt_ThereforeRoot, "Portanto, a raiz quadrada de ");
    EXPECT_EQ(pt.Txt_Proof, "C\xE1lculo comprobat\xF3rio:");
    EXPECT_EQ(TextsOf("EN").texts.Txt_Is, " is ");
    EXPECT_EQ(TextsOf("ES").texts.Txt_Is, " es ");
}

TEST(CatalogueTexts, ExampleTextWritesTheRootSignAndBreaksWithCrLf) {
    // \xAF is followed by 81, two hex digits, so the literal is split; before a blank, as in
    // 9\xB2, no split is needed.
    EXPECT_EQ(TextsOf("EN").texts.Txt_ExampleText,
              "V\xAF" "81 = 9 :. 9\xB2 = 9 x 9 = 81\r\n"
              "The square root of the radicand 81 is 9, because 9 \xD7 9 = 81, so V\xAF" "81 = 9.");
    EXPECT_EQ(SplitAtCrLf(TextsOf("PT").texts.Txt_ExampleText).size(), 2u);
}

}  // namespace
}  // namespace zelmora::i18n

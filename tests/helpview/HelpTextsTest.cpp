/*
 * Pins the wording and encoding of the help window's texts in English, Spanish and Portuguese. One
 * parameterized suite feeds hit counts to HitsMessage and compares the whole sentence, while the
 * plain tests go through the fields of HelpTexts looking for damaged characters, compare some
 * accented captions byte by byte, and ask for codes that have no texts.
 */
#include "helpview/HelpTexts.h"

#include <gtest/gtest.h>

namespace zelmora::helpview {
namespace {

struct HitsRow {
    std::string name;
    std::string language;
    int hits;
    std::string message;
};

class SearchReport : public ::testing::TestWithParam<HitsRow> {};

TEST_P(SearchReport, TellsHowManyWereFound) {
    // The optional is dereferenced unchecked, so a row may only name a language that HelpTextsFor
    // knows.
    EXPECT_EQ(HitsMessage(*HelpTextsFor(GetParam().language), GetParam().hits), GetParam().message);
}

// Zero and one have sentences of their own; a larger count stands in front of a suffix, so 12 in
// Spanish gives "12" + " sucesos fueron localizados."
INSTANTIATE_TEST_SUITE_P(
    Messages, SearchReport,
    ::testing::ValuesIn(std::vector<HitsRow>{
        {"EnglishNone", "EN", 0, "No occurrence was located."},
        {"EnglishOne", "EN", 1, "It was a localized incident."},
        {"EnglishThree", "EN", 3, "3 occurrences were located."},
        {"SpanishNone", "ES", 0, "No se encuentra ocurrencia."},
        {"SpanishTwelve", "ES", 12, "12 sucesos fueron localizados."},
        {"PortugueseOne", "PT", 1, "Foi localizada uma ocorr\xEAncia."},
        {"PortugueseNone", "PT", 0, "Nenhuma ocorr\xEAncia foi localizada."},
        {"PortugueseTwo", "PT", 2, "2 ocorr\xEAncias foram localizadas."},
    }),
    [](const auto& info) { return info.param.name; });

TEST(HelpWindowTexts, AreSingleByteTextsWithoutReplacedCharacters) {
    for (const std::string language : {"EN", "ES", "PT"}) {
        const HelpTexts texts = *HelpTextsFor(language);
        for (const std::string& text :
             {texts.Label_Topico, texts.Label_Conteudo, texts.Label_Pesquisar, texts.Button_Pesquisar,
              texts.Button_Remover, texts.Label_Tipo, texts.SearchKindAllTopics, texts.SearchKindInThisTopic,
              texts.Button_Erro_Topics, texts.Button_Erro_Topics2, texts.Msg_SearchTextMissing,
              texts.Msg_SearchKindInvalid, texts.Msg_CountSuffix, texts.Msg_OneHit, texts.Msg_NoHit}) {
            EXPECT_FALSE(text.empty()) << language;
            EXPECT_EQ(text.find('?'), std::string::npos) << language << ": " << text;
            // C3 is the lead byte of accented letters left in UTF-8: ê would be C3 AA there, but
            // is the single byte EA in cp1252.
            EXPECT_EQ(text.find('\xC3'), std::string::npos) << language << ": " << text;
        }
        EXPECT_EQ(texts.SearchKindAllTopics.front(), '1');
        EXPECT_EQ(texts.SearchKindInThisTopic.front(), '2');
        // The number is joined directly to this suffix, so the blank has to be part of it.
        EXPECT_EQ(texts.Msg_CountSuffix.front(), ' ');
    }
}

TEST(HelpWindowTexts, AccentedCaptionsAreCp1252) {
    EXPECT_EQ(HelpTextsFor("ES")->Button_Remover, "Eliminar de b\xFAsqueda");
    EXPECT_EQ(HelpTextsFor("PT")->Button_Erro_Topics,
              "N\xE3o foi poss\xEDvel abrir os t\xF3picos de ajuda, sistema corrompido.");
    EXPECT_EQ(HelpTextsFor("PT")->Msg_SearchTextMissing,
              "N\xE3o foi poss\xEDvel realizar a pesquisa, par\xE2metros incorretos.\r\n"
              "Digite a palavra chave que deseja pesquisar no campo \"Pesquisa:\".");
}

TEST(HelpWindowTexts, UnknownLanguageHasNoTexts) {
    // Codes match by exact case, so "pt" finds nothing although "PT" does.
    EXPECT_FALSE(HelpTextsFor("pt").has_value());
    EXPECT_FALSE(HelpTextsFor("").has_value());
}

}  // namespace
}  // namespace zelmora::helpview

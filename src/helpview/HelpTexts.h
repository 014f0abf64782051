// The help window's own texts in English, Spanish and Portuguese, as cp1252 bytes: captions,
// the two search kinds, the error buttons of an unusable topic file and the search messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelmora::helpview {

struct HelpTexts {
    std::string Label_Topico;
    std::string Label_Conteudo;
    std::string Label_Pesquisar;
    std::string Button_Pesquisar;
    std::string Button_Remover;
    std::string Label_Tipo;
    std::string SearchKindAllTopics;    // ComboBox_Tipo item 0, also its text at start
    std::string SearchKindInThisTopic;  // ComboBox_Tipo item 1
    std::string Button_Erro_Topics;
    std::string Button_Erro_Topics2;
    std::string Msg_SearchTextMissing;
    std::string Msg_SearchKindInvalid;
    std::string Msg_CountSuffix;  // follows the count in decimal digits; begins with a blank
    std::string Msg_OneHit;
    std::string Msg_NoHit;
};

// The texts of "EN", "ES" or "PT"; nothing for any other code.
std::optional<HelpTexts> HelpTextsFor(std::string_view languageCode);

// The message that ends a search: no hit, exactly one, or the count followed by the suffix.
std::string HitsMessage(const HelpTexts& texts, int hits);

}  // namespace zelmora::helpview

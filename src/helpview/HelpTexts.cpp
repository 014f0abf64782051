#include "helpview/HelpTexts.h"

#include "i18n/Cp1252.h"

namespace zelmora::helpview {
namespace {

// Written in UTF-8 here; the window gets cp1252 bytes like every other text of the program.
HelpTexts fromUtf8(HelpTexts texts) {
    for (std::string* text :
         {&texts.Label_Topico, &texts.Label_Conteudo, &texts.Label_Pesquisar, &texts.Button_Pesquisar,
          &texts.Button_Remover, &texts.Label_Tipo, &texts.SearchKindAllTopics, &texts.SearchKindInThisTopic,
          &texts.Button_Erro_Topics, &texts.Button_Erro_Topics2, &texts.Msg_SearchTextMissing,
          &texts.Msg_SearchKindInvalid, &texts.Msg_CountSuffix, &texts.Msg_OneHit, &texts.Msg_NoHit}) {
        *text = i18n::Cp1252FromUtf8(*text);
    }
    return texts;
}

HelpTexts english() {
    return {
        .Label_Topico = "Topics:",
        .Label_Conteudo = "Content:",
        .Label_Pesquisar = "Search:",
        .Button_Pesquisar = "Search",
        .Button_Remover = "Remove Search",
        .Label_Tipo = "Type of Search:",
        .SearchKindAllTopics = "1. All Topics",
        .SearchKindInThisTopic = "2. In this Topic",
        .Button_Erro_Topics = "Unable to open the topics for help, corrupt system.",
        .Button_Erro_Topics2 = "Reinstall the program to correct the error.",
        .Msg_SearchTextMissing = "Unable to perform the search, incorrect parameters.\r\n"
                                 "Enter the keyword you want to search in the \"Search:\".",
        .Msg_SearchKindInvalid = "Unable to perform the search, incorrect parameters.\r\n"
                                 "Choose a \"Type of Search:\" valid.",
        .Msg_CountSuffix = " occurrences were located.",
        .Msg_OneHit = "It was a localized incident.",
        .Msg_NoHit = "No occurrence was located.",
    };
}

HelpTexts spanish() {
    return fromUtf8({
        .Label_Topico = "Temas:",
        .Label_Conteudo = "Contenido:",
        .Label_Pesquisar = "Búsqueda:",
        .Button_Pesquisar = "Investigación",
        .Button_Remover = "Eliminar de búsqueda",
        .Label_Tipo = "Tipo de Búsqueda:",
        .SearchKindAllTopics = "1. Todos los Temas",
        .SearchKindInThisTopic = "2. En este Tema",
        .Button_Erro_Topics = "No se puede abrir los temas de ayuda, sistema corrupto.",
        .Button_Erro_Topics2 = "Vuelva a instalar el programa para corregir el error.",
        .Msg_SearchTextMissing = "No se puede realizar la Investigación, parámetros incorrectos.\r\n"
                                 "Introduzca la palabra clave que desea buscar en la sección \"Búsqueda:\".",
        .Msg_SearchKindInvalid = "No se puede realizar la Investigación, parámetros incorrectos.\r\n"
                                 "Elige uno \"Tipo de Búsqueda:\" válido.",
        .Msg_CountSuffix = " sucesos fueron localizados.",
        .Msg_OneHit = "Se trata de un incidente localizado.",
        .Msg_NoHit = "No se encuentra ocurrencia.",
    });
}

HelpTexts portuguese() {
    return fromUtf8({
        .Label_Topico = "Tópicos:",
        .Label_Conteudo = "Conteúdo:",
        .Label_Pesquisar = "Pesquisa:",
        .Button_Pesquisar = "Pesquisar",
        .Button_Remover = "Remover Pesquisa",
        .Label_Tipo = "Tipo de Pesquisa:",
        .SearchKindAllTopics = "1. Todos os Tópicos",
        .SearchKindInThisTopic = "2. Nesse Tópico",
        .Button_Erro_Topics = "Não foi possível abrir os tópicos de ajuda, sistema corrompido.",
        .Button_Erro_Topics2 = "Reinstale o programa para corrigir o erro.",
        .Msg_SearchTextMissing = "Não foi possível realizar a pesquisa, parâmetros incorretos.\r\n"
                                 "Digite a palavra chave que deseja pesquisar no campo \"Pesquisa:\".",
        .Msg_SearchKindInvalid = "Não foi possível realizar a pesquisa, parâmetros incorretos.\r\n"
                                 "Escolha um \"Tipo de Pesquisa:\" valido.",
        .Msg_CountSuffix = " ocorrências foram localizadas.",
        .Msg_OneHit = "Foi localizada uma ocorrência.",
        .Msg_NoHit = "Nenhuma ocorrência foi localizada.",
    });
}

}  // namespace

std::optional<HelpTexts> HelpTextsFor(std::string_view languageCode) {
    if (languageCode == "EN") return english();
    if (languageCode == "ES") return spanish();
    if (languageCode == "PT") return portuguese();
    return std::nullopt;
}

std::string HitsMessage(const HelpTexts& texts, int hits) {
    if (hits > 1) return std::to_string(hits) + texts.Msg_CountSuffix;
    if (hits == 1) return texts.Msg_OneHit;
    return texts.Msg_NoHit;
}

}  // namespace zelmora::helpview

/*
 * Fills one set of help-window texts for a given language code and words the result of a search.
 * The language comes from the code passed in, not from the language in force elsewhere, so the
 * caller decides when the window changes. An unknown code yields no set at all, never a partly
 * filled one.
 */
#include "helpview/HelpTexts.h"

#include "i18n/Language.h"

namespace zelmora::helpview {

std::optional<HelpTexts> HelpTextsFor(std::string_view languageCode) {
    const auto language = i18n::LanguageFromCode(languageCode);
    if (!language) return std::nullopt;
    // Each call below takes its texts in the order English, Spanish, Portuguese; swapped texts
    // would still compile and simply show in the wrong language.
    const i18n::InLanguage t(*language);
    HelpTexts h;
    h.Label_Topico = t("Topics:", "Temas:", "Tópicos:");
    h.Label_Conteudo = t("Content:", "Contenido:", "Conteúdo:");
    h.Label_Pesquisar = t("Search:", "Búsqueda:", "Pesquisa:");
    h.Button_Pesquisar = t("Search", "Investigación", "Pesquisar");
    h.Button_Remover = t("Remove Search", "Eliminar de búsqueda", "Remover Pesquisa");
    h.Label_Tipo = t("Type of Search:", "Tipo de Búsqueda:", "Tipo de Pesquisa:");
    // The leading "1" and "2" are more than numbering: SearchKindOf decides by the first character
    // of the box's text, so they must stay in front in every language.
    h.SearchKindAllTopics = t("1. All Topics", "1. Todos los Temas", "1. Todos os Tópicos");
    h.SearchKindInThisTopic = t("2. In this Topic", "2. En este Tema", "2. Nesse Tópico");
    h.Button_Erro_Topics = t("Unable to open the topics for help, corrupt system.",
                             "No se puede abrir los temas de ayuda, sistema corrupto.",
                             "Não foi possível abrir os tópicos de ajuda, sistema corrompido.");
    h.Button_Erro_Topics2 = t("Reinstall the program to correct the error.",
                              "Vuelva a instalar el programa para corregir el error.",
                              "Reinstale o programa para corrigir o erro.");
    // The quoted field name repeats Label_Pesquisar in each language; change the two together.
    h.Msg_SearchTextMissing =
        t("Unable to perform the search, incorrect parameters.\r\n"
          "Enter the keyword you want to search in the \"Search:\".",
          "No se puede realizar la Investigación, parámetros incorrectos.\r\n"
          "Introduzca la palabra clave que desea buscar en la sección \"Búsqueda:\".",
          "Não foi possível realizar a pesquisa, parâmetros incorretos.\r\n"
          "Digite a palavra chave que deseja pesquisar no campo \"Pesquisa:\".");
    // Likewise quotes Label_Tipo, so a new caption there has to be copied here.
    h.Msg_SearchKindInvalid =
        t("Unable to perform the search, incorrect parameters.\r\n"
          "Choose a \"Type of Search:\" valid.",
          "No se puede realizar la Investigación, parámetros incorrectos.\r\n"
          "Elige uno \"Tipo de Búsqueda:\" válido.",
          "Não foi possível realizar a pesquisa, parâmetros incorretos.\r\n"
          "Escolha um \"Tipo de Pesquisa:\" valido.");
    h.Msg_CountSuffix = t(" occurrences were located.", " sucesos fueron localizados.",
                          " ocorrências foram localizadas.");
    h.Msg_OneHit = t("It was a localized incident.", "Se trata de un incidente localizado.",
                     "Foi localizada uma ocorrência.");
    h.Msg_NoHit = t("No occurrence was located.", "No se encuentra ocurrencia.", "Nenhuma ocorrência foi localizada.");
    return h;
}

// Two hits or more put the number before the suffix, so 7 gives "7 occurrences were located."; one
// hit has its own sentence without a number, and zero or less gives the no-hit text.
std::string HitsMessage(const HelpTexts& texts, int hits) {
    if (hits > 1) return std::to_string(hits) + texts.Msg_CountSuffix;
    if (hits == 1) return texts.Msg_OneHit;
    return texts.Msg_NoHit;
}

}  // namespace zelmora::helpview

/*
 * Builds the table of wordings for the page's own controls and help topics in one requested
 * language. Each entry pairs a fixed key with its wording, and the keys stay the same whichever
 * language is asked for. The wordings are chosen while the table is built, so a change of language
 * needs a new call.
 */
#include "web/bindings/WebTexts.h"

namespace zelmora::web {

std::vector<std::pair<std::string, std::string>> WebTextsOf(i18n::Language language) {
    // Picks one of three wordings by position: English, Spanish, Portuguese. For "back" that gives
    // "Back", "Atrás" or "Voltar". All three are plain strings, so two in the wrong order still
    // compile and show up only as text in the wrong language.
    const i18n::InLanguage t(language);
    // The page finds a text by its key, so renaming one here needs the same change there. A new
    // wording may use only characters that cp1252 has, and must be converted to Unicode before
    // JavaScript shows it.
    return {
        {"language", t("Language", "Idioma", "Idioma")},
        {"numberFormat", t("Number format", "Formato numérico", "Formato numérico")},
        {"formatCode", t("Format code", "Código del formato", "Código do formato")},
        {"openDocument", t("Open document...", "Abrir documento...", "Abrir documento...")},
        {"saveDocument", t("Save document", "Guardar documento", "Salvar documento")},
        {"exportHtml", t("Export HTML", "Exportar HTML", "Exportar HTML")},
        {"exportRtf", t("Export RTF", "Exportar RTF", "Exportar RTF")},
        {"working", t("Working...", "Calculando...", "Calculando...")},
        {"cancel", t("Cancel", "Cancelar", "Cancelar")},
        {"cancelled", t("The calculation was cancelled.", "Se canceló el cálculo.", "O cálculo foi cancelado.")},
        {"first", t("First", "Primero", "Primeiro")},
        {"back", t("Back", "Atrás", "Voltar")},
        {"next", t("Next", "Siguiente", "Próximo")},
        {"all", t("All", "Todo", "Tudo")},
        {"lightDark", t("Light / dark", "Claro / oscuro", "Claro / escuro")},
        {"close", t("Close", "Cerrar", "Fechar")},
        {"makeSheet", t("Make the sheet", "Crear la hoja", "Criar a folha")},
        {"paper", t("Paper", "Papel", "Papel")},
        {"paperLetter", t("Letter", "Carta", "Carta")},
        {"printSheet", t("Print the sheet", "Imprimir la hoja", "Imprimir a folha")},
        {"printKey", t("Print the key", "Imprimir las soluciones", "Imprimir o gabarito")},
        {"help", t("Help", "Ayuda", "Ajuda")},
        {"offlineReady",
         t("Ready to work offline.", "Lista para trabajar sin conexión.", "Pronta para trabalhar sem conexão.")},
        {"calculator", t("Square root", "Raíz cuadrada", "Raiz quadrada")},
        // The help topics about the method, titled as in the desktop program's help.
        {"helpLongHand",
         t("The long-hand method step by step", "El método manual paso a paso", "O método manual passo a passo")},
        {"helpWorksheet", t("Calculating a square root and reading the worksheet",
                            "Calcular una raíz cuadrada y leer la hoja de cálculo",
                            "Calcular uma raiz quadrada e ler a folha de cálculo")},
        {"helpNumberFormat",
         t("Number format settings", "Configuración del formato de números", "Configurações do formato numérico")},
        {"helpExactDigits",
         t("Exact digits: long radicands and many root places", "Cifras exactas: radicandos largos y muchos decimales",
           "Algarismos exatos: radicandos longos e muitas casas")},
        {"helpLayouts",
         t("Worksheet layouts: Zelmora, Box and Division", "Disposiciones de la hoja: Zelmora, Caja y División",
           "Disposições da folha: Zelmora, Chave e Divisão")},
    };
}

}  // namespace zelmora::web

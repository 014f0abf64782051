// The texts of printing, PDF export and exercise sheets in the three languages: the main
// window's new menu items, the exercise-sheet dialog, and the words printed on the sheets.
#pragma once

#include <string>

#include "i18n/Language.h"

namespace zelmora::i18n {

struct PrintTexts {
    // Main window
    std::string MI_Imprimir, MI_VisualizarImpressao, MI_ExportarPDF, MI_FolhaExercicios;
    std::string PdfFormat, Msg_ReplaceFile, Msg_PdfWritten;
    // Exercise-sheet dialog
    std::string Label_Quantidade, Label_Pares, Label_ParesAte, Label_CasasRadicando;
    std::string Label_Quadrados, QuadradosNenhum, QuadradosAlguns, QuadradosTodos;
    std::string Label_CasasRaiz, CasasRaizDoFormato, Label_Titulo, Label_Semente;
    std::string Button_GravarPDF, Button_AbrirDocumento, Button_Fechar;
    std::string SheetSaveTitle, KeySuffix;
    // On the pages
    std::string SheetHeading, KeyHeading, NameLine, Instruction, RootPlacesLine, SeedLine;
};

PrintTexts PrintTextsOf(Language language);

// The texts of the language in force (LanguageInForce).
PrintTexts PrintTextsInForce();

}  // namespace zelmora::i18n

/*
 * Fills one PrintTexts for a language in three steps: the main window's items and messages, the
 * exercise-sheet dialog, and the words printed on the sheet and its key. The steps share one
 * InLanguage and write to different fields, so their order does not matter. PrintTextsInForce
 * looks the language up on each call, and a set already fetched keeps its wording.
 */
#include "i18n/PrintTexts.h"

#include "i18n/Catalogue.h"

namespace zelmora::i18n {
namespace {

void windowTexts(const InLanguage& t, PrintTexts& p) {
    p.MI_Imprimir = t("Print...", "Imprimir...", "Imprimir...");
    p.MI_VisualizarImpressao = t("Print preview", "Vista previa de impresión", "Visualizar impressão");
    p.MI_ExportarPDF = t("Export as PDF...", "Exportar como PDF...", "Exportar como PDF...");
    p.MI_FolhaExercicios = t("Exercise sheet...", "Hoja de ejercicios...", "Folha de exercícios...");
    p.PdfFormat = t("PDF document", "Documento PDF", "Documento PDF");
    // A yes-or-no question in all three languages, so the answers offered with it have to fit that
    // form.
    p.Msg_ReplaceFile = t("The file already exists. Do you want to replace it?",
                          "El archivo ya existe. ¿Desea reemplazarlo?",
                          "O arquivo já existe. Deseja substituí-lo?");
    p.Msg_PdfWritten = t("The PDF document was written.", "Se escribió el documento PDF.",
                         "O documento PDF foi gravado.");
}

void dialogTexts(const InLanguage& t, PrintTexts& p) {
    p.Label_Quantidade = t("Number of exercises:", "Número de ejercicios:", "Número de exercícios:");
    p.Label_Pares = t("Digit pairs of the integer part:", "Pares de cifras de la parte entera:",
                      "Pares de algarismos da parte inteira:");
    p.Label_ParesAte = t("to", "a", "a");
    p.Label_CasasRadicando = t("Decimal places of the radicand:", "Decimales del radicando:",
                               "Casas decimais do radicando:");
    p.Label_Quadrados = t("Perfect squares:", "Cuadrados perfectos:", "Quadrados perfeitos:");
    // These three answers agree in Spanish and Portuguese with the masculine plural or singular of
    // "cuadrados" and "quadrados" in the label above.
    p.QuadradosNenhum = t("None", "Ninguno", "Nenhum");
    p.QuadradosAlguns = t("Some", "Algunos", "Alguns");
    p.QuadradosTodos = t("All", "Todos", "Todos");
    p.Label_CasasRaiz = t("Decimal places of the root:", "Decimales de la raíz:", "Casas decimais da raiz:");
    p.CasasRaizDoFormato = t("As in the number format", "Como en el formato numérico", "Como no formato numérico");
    p.Label_Titulo = t("Title line (class, date):", "Línea de título (clase, fecha):",
                       "Linha de título (turma, data):");
    p.Label_Semente = t("Seed:", "Semilla:", "Semente:");
    p.Button_GravarPDF = t("Write sheet and key...", "Escribir hoja y solucionario...",
                           "Gravar folha e gabarito...");
    p.Button_AbrirDocumento = t("Open as document", "Abrir como documento", "Abrir como documento");
    p.Button_Fechar = t("Close", "Cerrar", "Fechar");
    p.SheetSaveTitle = t("Exercise sheet (the answer key is written beside it)",
                         "Hoja de ejercicios (el solucionario se escribe a su lado)",
                         "Folha de exercícios (o gabarito é gravado ao lado)");
    // Brings its own hyphen, so nothing needs to be put between it and the text before it. Unlike
    // the captions it has no spaces or accented letters in any language.
    p.KeySuffix = t("-key", "-solucionario", "-gabarito");
}

void pageTexts(const InLanguage& t, PrintTexts& p) {
    p.SheetHeading = t("Square roots: exercises", "Raíces cuadradas: ejercicios", "Raízes quadradas: exercícios");
    p.KeyHeading = t("Square roots: answer key", "Raíces cuadradas: solucionario", "Raízes quadradas: gabarito");
    p.NameLine = t("Name:", "Nombre:", "Nome:");
    p.Instruction = t("Extract the square root of each radicand by the long-hand method of digit pairs.",
                      "Extrae la raíz cuadrada de cada radicando por el método de los pares de cifras.",
                      "Extraia a raiz quadrada de cada radicando pelo método dos pares de algarismos.");
    // The same wording as Label_CasasRaiz in all three languages; change both together so that
    // sheet and dialog name the setting alike.
    p.RootPlacesLine = t("Decimal places of the root:", "Decimales de la raíz:", "Casas decimais da raiz:");
    // Has no colon, unlike Label_Semente in the dialog.
    p.SeedLine = t("Seed", "Semilla", "Semente");
}

}  // namespace

PrintTexts PrintTextsOf(Language language) {
    const InLanguage t(language);
    // Each helper adds its share to this one object, so a new text must be set in one of them.
    PrintTexts p;
    windowTexts(t, p);
    dialogTexts(t, p);
    pageTexts(t, p);
    return p;
}

PrintTexts PrintTextsInForce() {
    return PrintTextsOf(LanguageOfTextsInForce());
}

}  // namespace zelmora::i18n

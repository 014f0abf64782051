/*
 * Fills the picture texts for one language, field by field, and returns them by value. A set
 * already fetched does not follow a later change of language; the caller has to fetch it again.
 */
#include "i18n/PictureTexts.h"

#include "i18n/Catalogue.h"

namespace zelmora::i18n {

PictureTexts PictureTextsOf(Language language) {
    const InLanguage t(language);
    // The fields start as empty strings, so one added to the struct but not assigned below shows
    // as a blank caption.
    PictureTexts p;
    p.MI_ExportarImagem = t("Export image...", "Exportar imagen...", "Exportar imagem...");
    p.MI_CopiarImagem = t("Copy as image", "Copiar como imagen", "Copiar como imagem");
    p.DialogTitle = t("Export image", "Exportar imagen", "Exportar imagem");
    p.Label_Escala = t("Scale:", "Escala:", "Escala:");
    p.Label_Cores = t("Colours:", "Colores:", "Cores:");
    // The adjectives agree with the label above: masculine for "Colores", feminine for "Cores". A
    // new label noun may need new endings here.
    p.CoresClaras = t("Light", "Claros", "Claras");
    p.CoresEscuras = t("Dark", "Oscuros", "Escuras");
    p.Label_Fundo = t("Background:", "Fondo:", "Fundo:");
    p.FundoPreenchido = t("Filled", "Relleno", "Preenchido");
    p.FundoTransparente = t("Transparent", "Transparente", "Transparente");
    p.Button_Gravar = t("Save...", "Guardar...", "Salvar...");
    p.Button_Cancelar = t("Cancel", "Cancelar", "Cancelar");
    p.PictureFormats = t("PNG or SVG picture", "Imagen PNG o SVG", "Imagem PNG ou SVG");
    p.Msg_ImagemGravada = t("The picture was written.", "Se escribió la imagen.", "A imagem foi gravada.");
    p.Msg_SemCalculo = t("The current calculation has no worksheet yet. Calculate it first.",
                         "El cálculo actual aún no tiene desarrollo. Calcúlelo primero.",
                         "O cálculo atual ainda não tem desenvolvimento. Calcule-o primeiro.");
    return p;
}

PictureTexts PictureTextsInForce() { return PictureTextsOf(LanguageOfTextsInForce()); }

}  // namespace zelmora::i18n

// The texts of a calculation as a picture in the three languages: the main window's items, the
// export dialog and its messages.
#pragma once

#include <string>

#include "i18n/Language.h"

namespace zelmora::i18n {

struct PictureTexts {
    std::string MI_ExportarImagem, MI_CopiarImagem;
    std::string DialogTitle, Label_Escala, Label_Cores, CoresClaras, CoresEscuras;
    std::string Label_Fundo, FundoPreenchido, FundoTransparente, Button_Gravar, Button_Cancelar;
    std::string PictureFormats, Msg_ImagemGravada, Msg_SemCalculo;
};

PictureTexts PictureTextsOf(Language language);

// The texts of the language in force.
PictureTexts PictureTextsInForce();

}  // namespace zelmora::i18n

/*
 * Fills every text of the settings dialog for one language, each from its English, Spanish and
 * Portuguese wording side by side. The captions go to the controls, while the messages are what
 * the functions in SettingsDialogRules return when they refuse or warn.
 */
#include "settings/SettingsDialogTexts.h"

namespace zelmora::settings {

SettingsDialogTexts SettingsDialogTextsOf(i18n::Language language) {
    // The wordings must come in the order English, Spanish, Portuguese. All three are plain
    // strings, so a swapped pair would compile and show the wrong language.
    const i18n::InLanguage t(language);
    // Every text starts empty, so a field added to the struct but not assigned here would show as
    // a blank caption without any error.
    SettingsDialogTexts d;
    d.TabSheet6_Numerica = t("Formatting numbers", "Formateo de números", "Formatação numérica");
    d.GroupBox6_Exemplo = t("Example", "Ejemplo", "Exemplo");
    d.Label6_Positivo = t("Positive:", "Positivo:", "Positivo:");
    d.Label6_Negativo = t("Negative:", "Negativo:", "Negativo:");
    d.Label6_SimboloD = t("Decimal symbol:", "Símbolo decimal:", "Símbolo decimal:");
    d.Label6_CasasD = t("Nº. of decimal places:", "Nº. de decimales:", "Nº. de casas decimais:");
    // Ticked, this box is saved as S in the third character of the code; unticked, as N.
    d.CheckBox6_OcultarD = t("Hide decimals when empty.", "Ocultar decimales cuando están vacíos.",
                             "Ocultar casas decimais quando vazias.");
    d.Label6_SimboloA =
        t("Symbol grouping of digits:", "Símbolo de agrupación de dígitos:", "Símbolo agrupamento de dígitos:");
    d.Label6_Agrupamento = t("Grouping of digits:", "Agrupación de dígitos:", "Agrupamento de dígitos:");
    d.Label6_Zero = t("Display leading zero:", "Mostrar cero:", "Exibir zero à esquerda:");
    d.Button6_Salvar = t("Save and Exit", "Guardar y salir", "Salvar e Sair");
    d.Button6_NSalvar = t("Exit, Not Save", "Salir, no guardar", "Sair, Não Salvar");
    // The Portuguese message has always had two blanks before "agrupamento".
    d.Msg_EqualSymbols = t("The decimal symbol should not be equal to the symbol grouping of digits.",
                           "El símbolo decimal no debe ser igual al símbolo de agrupación de dígitos.",
                           "O símbolo decimal não deve ser igual ao símbolo  agrupamento de dígitos.");
    d.Msg_EmptyField =
        t("This field can not be empty.", "Este campo no puede estar vacío.", "Este campo não pode ser igual a vazio.");
    // The limits are written out in the sentences, so they must change together with the 1 to 7
    // checked in SettingsDialogRules.
    d.Msg_DecimalPlacesRange = t("The number of decimal places goes from 1 to 7.",
                                 "El número de decimales va de 1 a 7.", "O número de casas decimais vai de 1 a 7.");
    // The sample ,2N.10 is also the code of the dialog's initial fields. Neighbouring literals
    // join into one string without a separator, so the blank at the end of each piece is needed.
    d.Msg_NotAFormatCode =
        t("A number format code has six characters, as ,2N.10: the decimal symbol, the decimal places (1 to 7), S "
          "or N (hide empty decimals), the grouping symbol, the grouping (0 to 3) and the leading zero (0 or 1); "
          "neither symbol is a digit or \"-\".",
          "Un código de formato numérico tiene seis caracteres, como ,2N.10: el símbolo decimal, los decimales (1 "
          "a 7), S o N (ocultar decimales vacíos), el símbolo de agrupación, la agrupación (0 a 3) y el cero a la "
          "izquierda (0 o 1); ningún símbolo es una cifra ni \"-\".",
          "Um código de formato numérico tem seis caracteres, como ,2N.10: o símbolo decimal, as casas decimais (1 "
          "a 7), S ou N (ocultar casas decimais vazias), o símbolo de agrupamento, o agrupamento (0 a 3) e o zero à "
          "esquerda (0 ou 1); nenhum símbolo é um algarismo nem \"-\".");
    return d;
}

}  // namespace zelmora::settings

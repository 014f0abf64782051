/*
 * Holds the wording of the exercise sheets and their dialog, and puts messages together from it.
 * Each public function builds an InLanguage for the language asked for and hands it the variants
 * in a fixed order: English, Spanish, Portuguese. Sentences that carry a value are cut into pieces
 * around it, so the pieces must join up in all three languages, spaces included.
 */
#include "exercises/ExerciseSheetTexts.h"

namespace zelmora::exercises {
namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

ExerciseSheetTexts ExerciseSheetTextsOf(i18n::Language language) {
    const i18n::InLanguage t(language);
    ExerciseSheetTexts texts;
    texts.DateLine = t("Date:", "Fecha:", "Data:");
    texts.CheckBox_MostrarPares = t("Show the digit pairs on the sheet", "Mostrar los pares de cifras en la hoja",
                                    "Mostrar os pares de algarismos na folha");
    texts.Label_Radicandos =
        t("Radicands (instead of a draw):", "Radicandos (en lugar del sorteo):", "Radicandos (em vez do sorteio):");
    texts.Tip_Radicandos =
        t("One a line or separated by \";\". With radicands here, the number, the digit pairs, "
          "the decimal places, the perfect squares and the seed are not used.",
          "Uno por línea o separados por \";\". Con radicandos aquí, no se usan el número, "
          "los pares de cifras, los decimales, los cuadrados perfectos ni la semilla.",
          "Um por linha ou separados por \";\". Com radicandos aqui, não são usados o número, "
          "os pares de algarismos, as casas decimais, os quadrados perfeitos nem a semente.");
    return texts;
}

std::string RadicandListMessage(const RadicandList& list, char decimalSymbol, i18n::Language language) {
    const i18n::InLanguage t(language);
    // Only the problems that concern a single entry use this; ParseRadicandList leaves the culprit
    // empty for an empty or overlong list.
    const std::string entry = quoted(list.culprit);
    const std::string symbol = quoted(std::string(1, decimalSymbol));
    switch (list.problem) {
        case RadicandListProblem::None: return {};
        case RadicandListProblem::Empty:
            return t("The list of radicands is empty.", "La lista de radicandos está vacía.",
                     "A lista de radicandos está vazia.");
        case RadicandListProblem::TooMany:
            // The 60 is MaxExercises written out in the text, so a change of that limit must be
            // made here in all three languages too.
            return t("A sheet takes at most 60 radicands.", "Una hoja admite como mucho 60 radicandos.",
                     "Uma folha comporta no máximo 60 radicandos.");
        case RadicandListProblem::NotANumber:
            // With "," as the decimal symbol, the entry 12.5 is refused, and the message quotes
            // "12.5" first and "," as the symbol to use.
            return entry +
                   t(" is not a radicand: write digits and at most one decimal symbol ",
                     " no es un radicando: escriba cifras y como mucho un símbolo decimal ",
                     " não é um radicando: escreva algarismos e no máximo um símbolo decimal ") +
                   symbol +
                   t(", without grouping symbols.", ", sin separadores de miles.", ", sem separadores de milhar.");
        case RadicandListProblem::TooLarge:
            // The 15 repeats MostIntegerDigits of GivenRadicands.cpp and has to follow it; the
            // limit on decimals below is taken from its constant instead.
            return entry + t(" is too large for a sheet: at most 15 digits before the decimal symbol.",
                             " es demasiado grande para una hoja: como mucho 15 cifras antes del símbolo decimal.",
                             " é grande demais para uma folha: no máximo 15 algarismos antes do símbolo decimal.");
        case RadicandListProblem::TooManyPlaces:
            return entry + t(" has more than ", " tiene más de ", " tem mais de ") + std::to_string(MaxGivenPlaces) +
                   t(" decimal places.", " decimales.", " casas decimais.");
    }
    // Every enumerator returns inside the switch, so only a value outside the enumeration gets
    // here.
    return {};
}

std::string SheetsWrittenMessage(const std::string& sheetPath, const std::string& keyPath, i18n::Language language) {
    const i18n::InLanguage t(language);
    // Each path stands on a line of its own, without quotes or a closing full stop that could be
    // taken for part of it.
    return t("The exercise sheet was written to", "La hoja de ejercicios se escribió en",
             "A folha de exercícios foi gravada em") +
           "\n" + sheetPath + "\n" + t("and its answer key to", "y su solucionario en", "e o seu gabarito em") + "\n" +
           keyPath;
}

}  // namespace zelmora::exercises

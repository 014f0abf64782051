/*
 * Supplies the wording of quiz questions in three languages and puts one exercise's question
 * together from it. The sentence is stored in pieces because the radicand, the places and the
 * decimal symbol fall in the middle of it. QuizQuestionText reads only the texts it is given, so a
 * caller can fetch them once and use them for a whole set.
 */
#include "i18n/QuizTexts.h"

#include "i18n/Catalogue.h"

namespace zelmora::i18n {

QuizTexts QuizTextsOf(Language language) {
    const InLanguage t(language);
    QuizTexts q;
    // The pieces carry their own spaces, after this head and before the ones that follow, since
    // the joining adds none.
    q.QuestionHead = t("Extract the square root of ", "Extrae la raíz cuadrada de ", "Extraia a raiz quadrada de ");
    q.QuestionPlacesHead = t(" to ", " con ", " com ");
    q.QuestionPlaces = t(" decimal places.", " decimales.", " casas decimais.");
    q.QuestionOnePlace = t(" to 1 decimal place.", " con 1 decimal.", " com 1 casa decimal.");
    q.QuestionWhole = t(" to a whole number.", " sin decimales.", " sem casas decimais.");
    q.DecimalSymbolHead = t(" The decimal symbol is \"", " El símbolo decimal es \"", " O símbolo decimal é \"");
    q.DecimalSymbolTail = "\".";
    q.CategoryWithoutTitle = t("Square roots", "Raíces cuadradas", "Raízes quadradas");
    q.CategorySeed = t("seed", "semilla", "semente");
    q.QuestionName = t("Square root", "Raíz cuadrada", "Raiz quadrada");
    q.Button_GravarQuiz = t("Save as quiz questions...", "Guardar como preguntas de cuestionario...",
                            "Salvar como perguntas de questionário...");
    q.QuizSaveTitle =
        t("Quiz questions for a learning platform", "Preguntas de cuestionario para una plataforma educativa",
          "Perguntas de questionário para uma plataforma de ensino");
    q.MoodleFormat = t("Moodle XML", "Moodle XML", "Moodle XML");
    q.GiftFormat = t("GIFT text", "Texto GIFT", "Texto GIFT");
    q.Msg_QuizWritten = t("The quiz questions were written.", "Se escribieron las preguntas del cuestionario.",
                          "As perguntas do questionário foram gravadas.");
    return q;
}

QuizTexts QuizTextsInForce() { return QuizTextsOf(LanguageOfTextsInForce()); }

std::string QuizQuestionText(const QuizTexts& texts, const std::string& radicand, int places, char decimalSymbol) {
    std::string text = texts.QuestionHead + radicand;
    // Zero and negative places both ask for a whole number, and 1 has its own singular text.
    // Radicand 50 with 2 places gives "Extract the square root of 50 to 2 decimal places."
    if (places <= 0)
        text += texts.QuestionWhole;
    else if (places == 1)
        text += texts.QuestionOnePlace;
    else
        text += texts.QuestionPlacesHead + std::to_string(places) + texts.QuestionPlaces;
    return text + texts.DecimalSymbolHead + decimalSymbol + texts.DecimalSymbolTail;
}

}  // namespace zelmora::i18n

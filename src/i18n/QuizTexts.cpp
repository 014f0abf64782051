/*
 * Supplies the wording of quiz questions and of the dialog's quiz controls, and assembles complete
 * questions from it. Sentences are stored as fragments that carry their own spaces and
 * punctuation, because the assembling functions join them with nothing in between. Both kinds of
 * question share the opening and the phrase for the number of places, and differ in what follows.
 */
#include "i18n/QuizTexts.h"

#include "i18n/Catalogue.h"

namespace zelmora::i18n {

QuizTexts QuizTextsOf(Language language) {
    const InLanguage t(language);
    QuizTexts q;
    q.QuestionHead = t("Work out the square root of ", "Calcula la raíz cuadrada de ", "Calcule a raiz quadrada de ");
    q.QuestionMethod = t(" by the long-hand method", " por el método tradicional", " pelo método tradicional");
    q.QuestionUnits = t(" as far as the units", " hasta las unidades", " até as unidades");
    q.QuestionOnePlace = t(" to 1 decimal place", " hasta 1 decimal", " até 1 casa decimal");
    q.QuestionPlacesHead = t(" to ", " hasta ", " até ");
    q.QuestionPlaces = t(" decimal places", " decimales", " casas decimais");
    // Follows the places phrase directly, so each language brings its own joint: a comma in
    // English, a plain "y" or "e" in the others. It also ends the sentence.
    q.QuestionCut = t(", and give the root exactly as the method leaves it there: cut, not rounded.",
                      " y da la raíz tal como la deja el método: cortada, sin redondear.",
                      " e dê a raiz tal como o método a deixa: cortada, sem arredondar.");
    // Matters where cutting and rounding differ: the root of 7 to 2 places is 2.64 cut and 2.65
    // rounded.
    q.QuestionRounded =
        t(" A correctly rounded root also earns the mark.", " Una raíz bien redondeada también vale la nota.",
          " Uma raiz corretamente arredondada também vale a nota.");
    // Left without a full stop, since one of the two endings below completes the sentence.
    q.QuestionForm = t(" Type it without thousands separators", " Escríbela sin separador de miles",
                       " Escreva-a sem separador de milhares");
    // The sample number shows the decimal mark of the language, a point in English and a comma in
    // Spanish and Portuguese.
    q.QuestionFormDecimals =
        t(", with a point before the decimals (as in 12.34).", ", con una coma antes de los decimales (como 12,34).",
          ", com uma vírgula antes das casas decimais (como 12,34).");
    q.QuestionFormWhole = t(" (as in 12).", " (como 12).", " (como 12).");
    q.RoundedFeedbackHead =
        t("Correctly rounded. The long-hand method itself gives ", "Bien redondeada. El método tradicional da ",
          "Corretamente arredondada. O método tradicional dá ");
    q.RoundedFeedbackTail = t(" here.", " aquí.", " aqui.");
    // Opens with a full stop because the places phrase before it leaves its sentence unfinished.
    q.ClozeTask =
        t(". Fill in, pair by pair, the root digit, the product taken away and the remainder. Type every "
          "number without thousands separators.",
          ". Completa, par a par, la cifra de la raíz, el producto que se resta y el resto. Escribe cada "
          "número sin separador de miles.",
          ". Preencha, par a par, o algarismo da raiz, o produto subtraído e o resto. Escreva cada número "
          "sem separador de milhares.");
    q.ClozePair = t("Pair", "Par", "Par");
    q.ClozeDigit = t("Root digit", "Cifra de la raíz", "Algarismo da raiz");
    q.ClozeProduct = t("Product", "Producto", "Produto");
    q.ClozeRemainder = t("Remainder", "Resto", "Resto");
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
    q.ClozeFormat = t("Moodle XML, embedded answers (Cloze)", "Moodle XML, respuestas incrustadas (Cloze)",
                      "Moodle XML, respostas incorporadas (Cloze)");
    q.CheckBox_QuizArredondada =
        t("A correctly rounded root also earns the mark", "Una raíz bien redondeada también vale la nota",
          "Uma raiz corretamente arredondada também vale a nota");
    q.CheckBox_QuizCloze =
        t("Marked step by step (embedded answers, Cloze)", "Calificada paso a paso (respuestas incrustadas, Cloze)",
          "Corrigida passo a passo (respostas incorporadas, Cloze)");
    q.Msg_QuizWritten = t("The quiz questions were written.", "Se escribieron las preguntas del cuestionario.",
                          "As perguntas do questionário foram gravadas.");
    return q;
}

// Asks for the language on every call; the strings returned are the caller's own and do not change
// if the language does later.
QuizTexts QuizTextsInForce() { return QuizTextsOf(LanguageOfTextsInForce()); }

namespace {

// Zero and negative places both mean stopping at the units, and 1 has its own singular fragment.
// For 3 the English result is " to 3 decimal places".
std::string placesText(const QuizTexts& texts, int places) {
    if (places <= 0) return texts.QuestionUnits;
    if (places == 1) return texts.QuestionOnePlace;
    return texts.QuestionPlacesHead + std::to_string(places) + texts.QuestionPlaces;
}

}  // namespace

// The radicand is inserted as given, so the caller chooses its decimal mark. For radicand 7 and 0
// places the English text starts "Work out the square root of 7 by the long-hand method as far as
// the units, and give the root" and ends "Type it without thousands separators (as in 12)."
std::string QuizQuestionText(const QuizTexts& texts, const std::string& radicand, int places, bool roundedEarns) {
    std::string text =
        texts.QuestionHead + radicand + texts.QuestionMethod + placesText(texts, places) + texts.QuestionCut;
    if (roundedEarns) text += texts.QuestionRounded;
    // The test places > 0 splits the cases where placesText does, so a question asked as far as
    // the units never shows a sample with decimals.
    return text + texts.QuestionForm + (places > 0 ? texts.QuestionFormDecimals : texts.QuestionFormWhole);
}

// Has no cut, rounding or decimal-mark sentences; ClozeTask brings its own instruction about
// thousands separators.
std::string QuizClozeText(const QuizTexts& texts, const std::string& radicand, int places) {
    return texts.QuestionHead + radicand + texts.QuestionMethod + placesText(texts, places) + texts.ClozeTask;
}

}  // namespace zelmora::i18n

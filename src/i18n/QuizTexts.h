// The texts of quiz questions for learning platforms in the three languages: the question of
// every exercise, the category of the set, and the exercise-sheet dialog's quiz button.
#pragma once

#include <string>

#include "i18n/Language.h"

namespace zelmora::i18n {

struct QuizTexts {
    // "Extract the square root of " + number + " to 2 decimal places." (or 1 place, or whole)
    std::string QuestionHead, QuestionPlacesHead, QuestionPlaces, QuestionOnePlace, QuestionWhole;
    std::string DecimalSymbolHead, DecimalSymbolTail;  // "The decimal symbol is \"" + symbol + "\"."
    std::string CategoryWithoutTitle, CategorySeed;    // "Square roots", "seed"
    std::string QuestionName;                          // "Square root" + " " + number
    // Exercise-sheet dialog
    std::string Button_GravarQuiz, QuizSaveTitle, MoodleFormat, GiftFormat, Msg_QuizWritten;
};

QuizTexts QuizTextsOf(Language language);

// The texts of the language in force.
QuizTexts QuizTextsInForce();

// "Extract the square root of 693.250,7 to 2 decimal places. The decimal symbol is \",\"."
std::string QuizQuestionText(const QuizTexts& texts, const std::string& radicand, int places, char decimalSymbol);

}  // namespace zelmora::i18n

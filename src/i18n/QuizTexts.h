// The texts of quiz questions for learning platforms in the three languages: the question of
// every exercise, the category of the set, and the exercise-sheet dialog's quiz controls.
#pragma once

#include <string>

#include "i18n/Language.h"

namespace zelmora::i18n {

struct QuizTexts {
    // QuestionHead + radicand + QuestionMethod + the places + QuestionCut [+ QuestionRounded]
    // + QuestionForm + (QuestionFormDecimals or QuestionFormWhole).
    std::string QuestionHead, QuestionMethod, QuestionUnits, QuestionOnePlace, QuestionPlacesHead, QuestionPlaces;
    std::string QuestionCut, QuestionRounded, QuestionForm, QuestionFormDecimals, QuestionFormWhole;
    std::string RoundedFeedbackHead, RoundedFeedbackTail;  // "Correctly rounded. ... gives " + root + " here."
    // QuestionHead + radicand + QuestionMethod + the places + ClozeTask.
    std::string ClozeTask;
    std::string ClozePair, ClozeDigit, ClozeProduct, ClozeRemainder;  // the columns of the steps
    std::string CategoryWithoutTitle, CategorySeed;                   // "Square roots", "seed"
    std::string QuestionName;                                         // "Square root" + " " + number
    // Exercise-sheet dialog
    std::string Button_GravarQuiz, QuizSaveTitle, MoodleFormat, GiftFormat, ClozeFormat, Msg_QuizWritten;
    std::string CheckBox_QuizArredondada, CheckBox_QuizCloze;
};

QuizTexts QuizTextsOf(Language language);

// The texts of the language in force.
QuizTexts QuizTextsInForce();

// "Work out the square root of 693250.7 by the long-hand method to 2 decimal places, ...":
// radicand written as the platform reads it, decimalSymbol the one the platform accepts.
std::string QuizQuestionText(const QuizTexts& texts, const std::string& radicand, int places, bool roundedEarns);

// The Cloze question's text before its steps.
std::string QuizClozeText(const QuizTexts& texts, const std::string& radicand, int places);

}  // namespace zelmora::i18n

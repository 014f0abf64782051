// The lessons' texts in English, Spanish and Portuguese, in the language in force, as cp1252
// bytes. Numbers come in as the digit texts of the extraction.
#pragma once

#include <string>
#include <string_view>

#include "teaching/StepTrials.h"

namespace zelmora::teaching {

// "25 × 5 = 125 > 100, too big" / "24 × 4 = 96 < 100, fits".
std::string TrialLine(const Trial& trial, std::string_view broughtDown);
// "Estimate: 10 ÷ 2 gives 5"; "29 ÷ 2 gives 14; at most 9" when the quotient passes a digit.
std::string EstimateLine(const ExplainedStep& step);

// The rule sentence above each stage of the step-by-step view.
std::string RuleWritePairs();
std::string RuleFirstDigit(std::string_view pair, int digit);
std::string RuleSubtractSquare(int digit, int remainder);
std::string RuleBringDown(const ExplainedStep& step);
std::string RuleDoubleRoot(const ExplainedStep& step);
std::string RuleTryDigit(const ExplainedStep& step);
std::string RuleSubtractProduct(const ExplainedStep& step);
std::string RuleProof();
// Whether the root is exact, as the worksheet's result says.
std::string RuleResult(bool exact);
std::string StageOf(int stage, int stages);

// Practice.
std::string QuestionFirstDigit(int step, int steps, std::string_view pair);
std::string QuestionDigit(int step, int steps, const ExplainedStep& explained);
std::string QuestionSquare(int digit);
std::string QuestionProduct(const ExplainedStep& explained);
std::string QuestionRemainder(std::string_view from, std::string_view product);
std::string AnswerRight();
std::string AnswerWrong();
std::string AnswerNotANumber();
std::string HintFirstDigit(std::string_view pair);
std::string HintMultiply(std::string_view divisor, int digit);
std::string HintSubtract(std::string_view from, std::string_view product);
std::string StepShown(int digit, std::string_view product, std::string_view remainder);
std::string PracticeScore(int right, int steps);
std::string PracticeOf(std::string_view radicand);
std::string PracticeNegative();

// Captions of the window's new commands.
std::string CaptionView();
std::string CaptionStepByStep();
std::string CaptionPresenter();
std::string CaptionShowTrials();
std::string CaptionPractice();
std::string CaptionAnswer();
std::string CaptionNewPractice();
std::string CaptionKeys();

}  // namespace zelmora::teaching

// Texts for screen readers and the keyboard in the teaching windows, in English, Spanish and
// Portuguese, in the language in force, as cp1252 bytes.
#pragma once

#include <string>

namespace zelmora::teaching {

// Step by step.
std::string StepRuleName();
std::string StepWorksheetName();
std::string StepHeadLineName();

// Practice.
std::string PracticeHistoryName();
std::string PracticeWorksheetName();
std::string PracticeFeedbackName();
std::string LeavePracticeQuestion();

}  // namespace zelmora::teaching

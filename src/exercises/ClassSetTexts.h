// The texts of a class set in English, Spanish and Portuguese, as cp1252 bytes: the marking
// table's heading and columns, the class list's box, and what is wrong with a list.
#pragma once

#include <string>

#include "exercises/ClassSet.h"
#include "i18n/Language.h"

namespace zelmora::exercises {

struct ClassSetTexts {
    std::string MarkingHeading;  // "Marking table"
    std::string Pupil, Exercise, Root, Remainder;
    std::string Label_ListaTurma, Tip_ListaTurma;
    std::string Button_GravarTurma;
};

ClassSetTexts ClassSetTextsOf(i18n::Language language);

// Why a class list is refused; empty for a list without problem.
std::string ClassListMessage(const ClassList& list, i18n::Language language);

// The choices give fewer different sets than there are pupils.
std::string TooFewSetsMessage(std::size_t pupils, i18n::Language language);

}  // namespace zelmora::exercises

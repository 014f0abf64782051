// Practice under the calculation options: with exact digits, the typed radicand's digits at the
// root places asked, every answer checked on digit text; with the box or the division layout,
// the school grid as far as the learner has answered.
#pragma once

#include <string>
#include <string_view>

#include "teaching/ChosenReveal.h"
#include "teaching/PracticeSession.h"

namespace zelmora::teaching {

// True when neither option is in use: the practice is the plain one of the radicand's value.
bool PlainChoices(const RevealChoices& choices);

// The sentence that refuses a practice of the radicand as the field holds it, when its exact
// digits are more than a practice holds (engine::MaxHeldRadicandDigits); empty otherwise.
std::string PracticeRefusal(std::string_view radicandText, const RevealChoices& choices);

// The practice of a radicand as the field holds it (number format in force), not negative.
PracticeSession PracticeTyped(std::string_view radicandText, const RevealChoices& choices);

// The radicand as the practice's title names it: every typed digit with exact digits on.
std::string PracticeRadicandShown(std::string_view radicandText, const RevealChoices& choices);

// The grid as far as the answers go, from the grid's reveal (RevealTyped); empty when the
// reveal has no stages.
std::string PracticeGridSoFar(const PracticeSession& session, const Reveal& grid);

// The same from a practice's grid (PracticeGridTyped), which makes only the stage asked for.
std::string PracticeGridSoFar(const PracticeSession& session, const PracticeGrid& grid);

}  // namespace zelmora::teaching

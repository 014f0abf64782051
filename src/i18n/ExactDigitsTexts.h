// The texts of the exact digits option in the three languages: its menu items, the root places
// dialog and the progress of a long worksheet.
#pragma once

#include <cstddef>
#include <string>

#include "i18n/Language.h"

namespace zelmora::i18n {

struct ExactDigitsTexts {
    std::string MI_DigitosExatos, MI_CasasDaRaiz;
    std::string RootPlacesTitle, RootPlacesLabel;
    std::string ProgressLabel, ProgressCancel;
};

ExactDigitsTexts ExactDigitsTextsOf(Language language);

// "The radicand has 20,001 digits; ...": why an exact worksheet is not made, with the limit.
std::string RadicandTooLongText(Language language, std::size_t digits, std::size_t limit);

// The texts of the language in force.
ExactDigitsTexts ExactDigitsTextsInForce();

}  // namespace zelmora::i18n

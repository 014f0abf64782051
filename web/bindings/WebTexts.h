// The texts only the browser edition shows (its controls beside the desktop program's own
// captions), in English, Spanish and Portuguese.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "i18n/Language.h"

namespace zelmora::web {

// Pairs of the page's name for a text and its wording (cp1252).
std::vector<std::pair<std::string, std::string>> WebTextsOf(i18n::Language language);

}  // namespace zelmora::web

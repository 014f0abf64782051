// The brief explanation that can stand at the head of the result text: a short definition of
// the square root and of the long-hand method, built from the texts of the language in force.
#pragma once

#include <string>
#include <string_view>

#include "i18n/Catalogue.h"

namespace zelmora::document {

// Both explanation paragraphs are wrapped to this width.
inline constexpr int ExplanationWidth = 73;

// The explanation block, every line followed by CR LF. It closes with a BlockSeparator and an
// empty line, holds no block header, and so leaves the block search undisturbed.
std::string ExplanationBlock(std::string_view title, const i18n::Catalogue& texts);

// The block in the language in force, titled with the caption of Button_Explicacao.
std::string ExplanationBlockInForce();

}  // namespace zelmora::document

// A plain digit-text implementation of the extraction, the yardstick for the engine's speed.
#pragma once

#include <string_view>

#include "engine/Extraction.h"

namespace zelmora::bench {

engine::Extraction ExtractOnDigitTexts(std::string_view pairText, std::string_view decimalSymbol);

}  // namespace zelmora::bench

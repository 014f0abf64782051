// The worksheet of the exact digits option: the typed radicand's digits, the root to the places
// asked, every step as the plain worksheet writes it, and a proof that states the identity
// radicand = root² + remainder exactly ("2,0000 = 1,41² + 0,0119").
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ExactCalculation.h"
#include "engine/WorksheetOptions.h"

namespace zelmora::engine {

// The worksheet of a calculation under the number format in force and the language in force;
// for a negative radicand the sentence Txt_NegativeRadicand alone, as RaizQuadrada gives it.
std::string ExactWorksheet(const ExactCalculation& calculation, const WorksheetOptions& options = {});

// From typed text (the number format in force) to the worksheet, rootPlaces within 0..MaxRootPlaces.
std::string ExactWorksheet(std::string_view radicandText, int rootPlaces, const WorksheetOptions& options = {});

// The same for long worksheets: progress(done, total) is asked as the work goes on and ends it
// by saying no, which gives no worksheet.
std::optional<std::string> ExactWorksheet(std::string_view radicandText, int rootPlaces,
                                          const WorksheetOptions& options,
                                          const std::function<bool(int done, int total)>& progress);

// "2,0000 = 1,41² + 0,0119": the radicand with every decimal pair worked, the root, the remainder.
std::string ExactProofLine(const ExactCalculation& calculation, const NumberFormat& format);

// The root as the worksheet writes it, in the number format: exactly the digits extracted.
std::string ExactRootText(const ExactCalculation& calculation, const NumberFormat& format);

}  // namespace zelmora::engine

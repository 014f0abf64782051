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

// The longest radicand, in digits, whose exact worksheet is built whole in memory: the window's,
// the browser's, a document's, a school layout's. With 1,000 root places its worksheet stays
// within about 90 MB; WriteExactWorksheet writes longer ones.
inline constexpr std::size_t MaxHeldRadicandDigits = 2000;

// The sentence, in the language in force, that takes the place of the worksheet of a radicand
// beyond MaxHeldRadicandDigits; empty for every other radicand.
std::string HeldRadicandRefusal(const ExactNumber& radicand);

// The worksheet of a calculation under the number format in force and the language in force;
// for a negative radicand the sentence Txt_NegativeRadicand alone, as RaizQuadrada gives it.
std::string ExactWorksheet(const ExactCalculation& calculation, const WorksheetOptions& options = {});

// From typed text (the number format in force) to the worksheet, rootPlaces within 0..MaxRootPlaces;
// beyond MaxHeldRadicandDigits the sentence of HeldRadicandRefusal instead.
std::string ExactWorksheet(std::string_view radicandText, int rootPlaces, const WorksheetOptions& options = {});

// The same for long worksheets: progress(done, total) is asked as the work goes on and ends it
// by saying no, which gives no worksheet.
std::optional<std::string> ExactWorksheet(std::string_view radicandText, int rootPlaces,
                                          const WorksheetOptions& options,
                                          const std::function<bool(int done, int total)>& progress);

// The worksheet of typed text handed to `piece` as it is made, whole lines at a time, in memory
// as long as a few steps whatever the radicand's length: the same bytes as ExactWorksheet
// without its limit. The school layouts are built whole and keep the limit. Gives false when
// piece said no, which ends the writing there.
bool WriteExactWorksheet(std::string_view radicandText, int rootPlaces, const WorksheetOptions& options,
                         const std::function<bool(std::string_view)>& piece);

// "2,0000 = 1,41² + 0,0119": the radicand with every decimal pair worked, the root, the remainder.
std::string ExactProofLine(const ExactCalculation& calculation, const NumberFormat& format);

// The root as the worksheet writes it, in the number format: exactly the digits extracted.
std::string ExactRootText(const ExactCalculation& calculation, const NumberFormat& format);

}  // namespace zelmora::engine

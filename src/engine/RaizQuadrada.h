// The long-hand square root: RaizQuadrada returns the whole worked calculation as the
// worksheet text (lines ended by CR LF), in the language in force and the number format in force.
#pragma once

#include <string>

#include "engine/WorksheetOptions.h"

namespace zelmora::engine {

// For a negative radicand: the sentence Txt_NegativeRadicand alone, without a line break.
std::string RaizQuadrada(double Radicand);

// The same worksheet with the additions the options ask for. The layout is not read here: a
// school grid works the digits as typed (SchoolWorksheetInForce), never a double.
std::string RaizQuadrada(double Radicand, const WorksheetOptions& options);

}  // namespace zelmora::engine

// The long-hand square root: RaizQuadrada returns the whole worked calculation as the
// worksheet text (lines ended by CR LF), in the language in force and the number format in force.
#pragma once

#include <string>

namespace zelmora::engine {

// For a negative radicand: the sentence Txt_NegativeRadicand alone, without a line break.
std::string RaizQuadrada(double Radicand);

}  // namespace zelmora::engine

// Word wrap and justification for the fixed-pitch result text, used by the brief explanation.
#pragma once

#include <string>
#include <string_view>

namespace zelmora::document {

// Wraps every paragraph of text (paragraphs end at CR LF, CR or LF) into lines of at most W
// characters, breaking at blanks; the blanks at a break are dropped, a word longer than W is cut
// after W characters. Each line is then justified on its own: blanks are doubled from the right
// end leftwards, each at most once and never the first character, until the line is W long.
// Returns the lines, each followed by CR LF.
std::string QuebraLinha(std::string_view text, int W);

}  // namespace zelmora::document

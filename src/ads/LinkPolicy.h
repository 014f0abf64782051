// Links clicked in the advertising panel go to the desktop's web browser; nothing else does,
// so a page cannot make the desktop open a local file or run a program.
#pragma once

#include <string_view>

namespace zelmora::ads {

// An http or https address (scheme in any case) with a host after "//" and no control
// characters or blanks.
bool IsWebAddress(std::string_view address);

// What a link click in the panel may hand to the desktop: web addresses only.
bool MayOpenOnDesktop(std::string_view address);

}  // namespace zelmora::ads

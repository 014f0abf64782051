// The one place the desktop program takes its HTTP module from, and its loading: code another
// user could have put there is never run (base/TrustedCode.h).
#pragma once

#include <sys/types.h>

#include <filesystem>

#include "ads/CurlHttpModule.h"

namespace zelmora::ads {

// The installed program's library folder when the executable is installed (the rule of
// base::IsInstalledExecutable, which decides the XDG folders too); beside the executable
// otherwise. Never both, never a folder the program's own place does not decide.
std::filesystem::path HttpModuleOf(const std::filesystem::path& executable);

// The module's client maker, from exactly the file named once base::CodeFile accepts it for
// user; nullptr when it is refused, cannot be loaded or offers no maker. A loaded module stays
// loaded until the program ends: unloading libcurl and its TLS libraries is not safe.
MakeHttpClient LoadHttpModule(const std::filesystem::path& file, uid_t user);

}  // namespace zelmora::ads

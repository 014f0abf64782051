// The one place the desktop program takes its HTTP module from, and the check a module there
// must pass before it is loaded: code another user could have put there is never run.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace zelmora::ads {

// The installed program's library folder when the executable is installed (the rule of
// base::IsInstalledExecutable, which decides the XDG folders too); beside the executable
// otherwise. Never both, never a folder the program's own place does not decide.
std::filesystem::path HttpModuleOf(const std::filesystem::path& executable);

// The module's real path when it may be loaded: a regular file that, like every folder on its
// real path, belongs to root or to the user and may be written by its owner alone. A sticky
// folder is the one exception, since only the owners of its entries may replace them.
std::optional<std::filesystem::path> TrustedModuleFile(const std::filesystem::path& file, uid_t user);

}  // namespace zelmora::ads

/*
 * Derives one module path from the executable's own path, then loads a checked file and looks up
 * its maker function by name.
 */
#include "ads/HttpModulePlace.h"

#include <dlfcn.h>

#include "base/BuildSettings.h"
#include "base/ProgramFolders.h"
#include "base/TrustedCode.h"

namespace zelmora::ads {

namespace fs = std::filesystem;

fs::path HttpModuleOf(const fs::path& executable) {
    const fs::path programFolder = executable.parent_path();
    if (!base::IsInstalledExecutable(executable)) return programFolder / HttpModuleFileName;
    // Any ".." is folded in the text alone, without reading the disk or following links.
    return (programFolder / base::BuildHttpModuleFromProgram / HttpModuleFileName).lexically_normal();
}

MakeHttpClient LoadHttpModule(const fs::path& file, uid_t user) {
    void* module = base::CodeFile(file, user).Load();
    // With glibc a null handle means RTLD_DEFAULT, so dlsym would search the whole program instead
    // of failing.
    if (module == nullptr) return nullptr;
    return reinterpret_cast<MakeHttpClient>(::dlsym(module, MakeHttpClientSymbol));
}

}  // namespace zelmora::ads

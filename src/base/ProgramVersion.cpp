/*
 * Wraps the build's version constant, so that the version line and other callers draw on one
 * function.
 */
#include "base/ProgramVersion.h"
#include "base/BuildSettings.h"

namespace zelmora::base {

std::string_view ProgramVersion() { return BuildVersion; }

std::string VersionLine(std::string_view programName) {
    return std::string(programName) + " (Zelmora - Square Root) " + std::string(ProgramVersion()) + "\n";
}

}  // namespace zelmora::base

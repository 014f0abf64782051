/*
 * Gives the version set at build time, alone or in a line ending in a line feed.
 */
#include "i18n/ProgramVersion.h"

namespace zelmora::i18n {

std::string_view ProgramVersion() { return ZELMORA_VERSION; }

std::string VersionLine(std::string_view programName) {
    return std::string(programName) + " (Zelmora - Square Root) " + std::string(ProgramVersion()) + "\n";
}

}  // namespace zelmora::i18n

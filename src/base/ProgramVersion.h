// The release both programs report with --version; the build sets it once, from the project.
#pragma once

#include <string>
#include <string_view>

namespace zelmora::base {

// "1.0.0.2"
std::string_view ProgramVersion();

// The --version line: "zelmora-sqrt-cli (Zelmora - Square Root) 1.0.0.2" and a newline.
std::string VersionLine(std::string_view programName);

}  // namespace zelmora::base

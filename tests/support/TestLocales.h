// The locales the paper tests read (en_GB, en_US, en_CA, de_DE in UTF-8), compiled at build time
// into a folder of the build tree: point LOCPATH at it and name the locale as usual.
#pragma once

#include <filesystem>
#include <string>

namespace zelmora::support {

inline std::string TestLocalesPath() { return ZELMORA_TEST_LOCALES; }

// Empty when the locale is there, else what to install to have it.
inline std::string MissingTestLocale(const std::string& name) {
    if (std::filesystem::is_directory(std::filesystem::path(ZELMORA_TEST_LOCALES) / name)) return {};
    return name + " could not be compiled into " + TestLocalesPath() +
           " (localedef needs the sources of the package \"locales\")";
}

}  // namespace zelmora::support

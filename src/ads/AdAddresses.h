// Where the online advertising is fetched from: the server's address (a build setting),
// the fixed page path and the locale tag taken from the user's LC.INI.
#pragma once

#include <optional>
#include <string>

#include "i18n/TextLines.h"

namespace zelmora::ads {

inline constexpr const char* AdPagePath = "va01/va01";

// The build's advertising server address followed by "publ/".
std::string ConfiguredAdBaseAddress();

// The server address given, with "publ/" added behind it.
std::string AdBaseAddressOf(const std::string& serverAddress);

// From the lines of LC.INI as they stand (nothing when the file is missing): "-ou-en" without
// a second line, "-ou-" + line 1 when line 2 is "OU", otherwise "-" + line 2; in lower case.
std::string AdLocaleTag(const std::optional<i18n::Lines>& lcIniLines);

// base + path + tag + ".htm"; bytes of the tag that have no place in an address are
// percent-encoded so the user's file cannot steer the request elsewhere on the server.
std::string OnlineIndexAddress(const std::string& base, const std::string& path, const std::string& tag);

}  // namespace zelmora::ads

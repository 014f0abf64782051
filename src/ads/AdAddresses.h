// Where the online advertising is fetched from: the server's address (a build setting), the
// fixed page path and the locale tag, which the main window derives from LC.INI with
// i18n::AdLocaleTagOf (the program's one rule for it).
#pragma once

#include <string>

namespace zelmora::ads {

inline constexpr const char* AdPagePath = "va01/va01";

// The build's advertising server address followed by "publ/".
std::string ConfiguredAdBaseAddress();

// The server address given, with "publ/" added behind it.
std::string AdBaseAddressOf(const std::string& serverAddress);

// base + path + tag + ".htm"; bytes of the tag that have no place in an address are
// percent-encoded so the user's file cannot steer the request elsewhere on the server.
std::string OnlineIndexAddress(const std::string& base, const std::string& path, const std::string& tag);

}  // namespace zelmora::ads

// The end-user licence agreement shown in the about window, the same text whatever the language:
// an English and a Spanish translation followed by the Portuguese original, which is the valid
// contract. It names the maker (by its web site) and the developer, both build settings passed
// in as the build writes them (UTF-8). The result is cp1252, every line followed by CR LF.
#pragma once

#include <string>
#include <string_view>

namespace zelmora::i18n {

std::string LicenseText(std::string_view makerSiteAddress, std::string_view developerName);

}  // namespace zelmora::i18n

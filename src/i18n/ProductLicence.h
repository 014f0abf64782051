// Which licence a build ships under, a setting of the build: the MIT License of the source
// tree's LICENSE, or the end-user agreement of the first release. The about window's memo and
// the splash's licence and copyright lines follow it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelmora::i18n {

enum class LicenceKind { EndUserAgreement, Mit };

struct ProductLicence {
    LicenceKind kind = LicenceKind::EndUserAgreement;
    // LICENSE's copyright line as the build read it (UTF-8), "Copyright (c) 2026 Zelmora Team".
    std::string_view copyrightLine;
};

// "MIT" or "EULA", as the build setting names them; nothing for any other name.
std::optional<LicenceKind> LicenceKindNamed(std::string_view name);

// The memo's text of the licence: cp1252, a first empty line, every line followed by CR LF.
std::string LicenceMemoText(const ProductLicence& licence, std::string_view makerSiteAddress,
                            std::string_view developerName);

}  // namespace zelmora::i18n

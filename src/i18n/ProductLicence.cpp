/*
 * Maps the build's licence name to a kind and picks the memo text for that kind.
 */
#include "i18n/ProductLicence.h"

#include "i18n/LicenseText.h"
#include "i18n/MitLicenseText.h"

namespace zelmora::i18n {

// The match is exact and case-sensitive: "mit" or an empty name gives nullopt.
std::optional<LicenceKind> LicenceKindNamed(std::string_view name) {
    if (name == "MIT") return LicenceKind::Mit;
    if (name == "EULA") return LicenceKind::EndUserAgreement;
    return std::nullopt;
}

std::string LicenceMemoText(const ProductLicence& licence, std::string_view makerSiteAddress,
                            std::string_view developerName) {
    // The site and developer name go only into the agreement.
    if (licence.kind == LicenceKind::Mit) return MitLicenseText(licence.copyrightLine);
    return LicenseText(makerSiteAddress, developerName);
}

}  // namespace zelmora::i18n

// Why the tool does not start its PDF helper, in each language. The paths are kept out of the
// wording, since they are in the file system's encoding while the wording is cp1252.
#pragma once

#include <string>

#include "base/TrustedCode.h"
#include "i18n/Language.h"

namespace zelmora::i18n {

// Before + helper + AfterHelper, then, for a refused folder, + folder + AfterFolder.
struct HelperRefusalWording {
    std::string Before;
    std::string AfterHelper;
    std::string AfterFolder;  // empty unless the refusal is about a folder
};

HelperRefusalWording HelperRefusalWordingOf(base::CodeRefusal refusal, Language language);

}  // namespace zelmora::i18n

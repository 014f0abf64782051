// The MIT License in the form of the about window's memo: the English text, which is the
// licence, then a Spanish and a Portuguese translation, each marked as having no legal value.
// Each version is introduced, ruled off and titled as the end-user agreement's versions are.
#pragma once

#include <string>
#include <string_view>

namespace zelmora::i18n {

// copyrightLine is LICENSE's (UTF-8); the result is cp1252, every line followed by CR LF.
std::string MitLicenseText(std::string_view copyrightLine);

}  // namespace zelmora::i18n

// The help window's language: LC.INI read by its language line only, so a bad country line
// never keeps the help in English.
#pragma once

#include <string>

#include "helpview/HelpFiles.h"

namespace zelmora::helpview {

// "EN", "ES" or "PT" when the file exists, holds text and its first line (or the text after
// the line's first "=") is exactly one of them; "EN" otherwise.
std::string ReadHelpLanguage(const std::string& path = LanguageFileName);

// True for exactly "EN", "ES" and "PT".
bool IsLanguageCode(std::string_view code);

}  // namespace zelmora::helpview

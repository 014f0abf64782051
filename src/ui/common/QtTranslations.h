// Qt's own texts (the standard buttons Yes, No, Cancel and OK, the file dialogs, key names) in
// the program's language, from the translations Qt installs beside itself.
#pragma once

#include <string>

namespace zelmora::ui {

// Installs Qt's translation for "ES" or "PT" in place of the one installed before; "EN" (and a
// language Qt has no translation for) leaves Qt's built-in English. True when a translation
// is in force afterwards.
bool UseQtTranslations(const std::string& languageCode);

}  // namespace zelmora::ui

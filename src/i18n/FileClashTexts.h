// What the window says when a file it is about to write is one it must not replace: the open
// document under an export's name, or the student sheet under the answer key's.
#pragma once

#include <string>

#include "i18n/Language.h"

namespace zelmora::i18n {

struct FileClashTexts {
    std::string ExportOverDocument;  // an export (or a web page's logo) would replace the document
    std::string KeyOverSheet;        // the answer key would replace the student sheet
};

FileClashTexts FileClashTextsOf(Language language);

// The texts of the language in force.
FileClashTexts FileClashTextsInForce();

}  // namespace zelmora::i18n

/*
 * Puts together the main window's title from the document's state and words the question asked
 * before closing on unsaved work.
 */
#include "document/UnsavedWork.h"

#include "document/CalculationDocument.h"
#include "i18n/Catalogue.h"
#include "i18n/Language.h"

namespace zelmora::document {

std::string MainWindowTitle(const CalculationDocument& doc) {
    const std::string& path = doc.CurrentFileName();
    std::string title = doc.HasUnsavedWork() ? "*" : "";
    // For a path without "/", rfind gives npos and npos + 1 wraps to 0, so the whole path serves
    // as the name.
    if (!path.empty()) title += path.substr(path.rfind('/') + 1) + " - ";
    return title + std::string(DocumentDialogTitle);
}

std::string UnsavedWorkQuestion() {
    const i18n::InLanguage t(i18n::LanguageOfTextsInForce());
    return t("The document has calculations that were not saved. Do you want to save them before closing?",
             "El documento tiene cálculos que no se han guardado. ¿Desea guardarlos antes de cerrar?",
             "O documento tem cálculos que não foram salvos. Deseja salvá-los antes de fechar?");
}

}  // namespace zelmora::document

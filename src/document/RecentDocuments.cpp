/*
 * Keeps a short list of document paths, newest first, and words the menu and message texts about
 * it. The constructor takes over a given list in its order; Remember and Forget change it
 * afterwards, and no path is ever empty or listed twice.
 */
#include "document/RecentDocuments.h"

#include <algorithm>

namespace zelmora::document {

RecentDocuments::RecentDocuments(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (paths_.size() == Capacity) break;
        // The first of several repeats keeps its place. Paths are compared byte for byte, so two
        // spellings of one file are two entries.
        if (path.empty() || std::find(paths_.begin(), paths_.end(), path) != paths_.end()) continue;
        paths_.push_back(path);
    }
}

void RecentDocuments::Remember(const std::string& path) {
    if (path.empty()) return;
    // Taking the path out first keeps it single, and moving one already listed then drops no
    // other.
    Forget(path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > Capacity) paths_.resize(Capacity);
}

void RecentDocuments::Forget(const std::string& path) {
    paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
}

std::string RecentDocumentsTitle(i18n::Language language) {
    return i18n::InLanguage(language)("Recent documents", "Documentos recientes", "Documentos recentes");
}

std::string NoRecentDocumentsText(i18n::Language language) {
    return i18n::InLanguage(language)("(none)", "(ninguno)", "(nenhum)");
}

MissingRecentWording MissingRecentDocumentWording(i18n::Language language) {
    const i18n::InLanguage t(language);
    return {t("The document \"", "El documento \"", "O documento \""),
            t("\" no longer exists. It was removed from the recent documents.",
              "\" ya no existe. Se ha quitado de los documentos recientes.",
              "\" não existe mais. Foi retirado dos documentos recentes.")};
}

}  // namespace zelmora::document

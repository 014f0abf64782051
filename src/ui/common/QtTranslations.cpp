/*
 * Swaps the one Qt translator kept here: the old one is removed and destroyed, then the file names
 * for the language are tried in order and the first that loads is installed. QCoreApplication only
 * refers to an installed translator and does not own it, so a function-local static keeps it alive
 * between calls.
 */
#include "ui/common/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace zelmora::ui {

namespace {

// Portuguese is shipped for Brazil only; a plain "qtbase_pt" is taken first should one exist.
QStringList fileNamesFor(const std::string& languageCode) {
    if (languageCode == "ES") return {QStringLiteral("qtbase_es")};
    if (languageCode == "PT") return {QStringLiteral("qtbase_pt"), QStringLiteral("qtbase_pt_BR")};
    // Codes are compared exactly, so a lower-case "es" ends up here too and leaves Qt's English.
    return {};
}

std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

bool UseQtTranslations(const std::string& languageCode) {
    std::unique_ptr<QTranslator>& current = installed();
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : fileNamesFor(languageCode)) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(name, folder)) continue;
        QCoreApplication::installTranslator(translator.get());
        current = std::move(translator);
        return true;
    }
    return false;
}

}  // namespace zelmora::ui

/*
 * Builds the two refusals shown when a write would replace a file that has to stay, picking each
 * row's wording through InLanguage.
 */
#include "i18n/FileClashTexts.h"

#include "i18n/Catalogue.h"

namespace zelmora::i18n {

FileClashTexts FileClashTextsOf(Language language) {
    const InLanguage say(language);
    return {say("The export would replace the open document. Choose another name.",
                "La exportación reemplazaría el documento abierto. Elija otro nombre.",
                "A exportação substituiria o documento aberto. Escolha outro nome."),
            say("The answer key would replace the student sheet. Choose another name.",
                "La hoja de respuestas reemplazaría la hoja del alumno. Elija otro nombre.",
                "O gabarito substituiria a folha do aluno. Escolha outro nome.")};
}

FileClashTexts FileClashTextsInForce() {
    // A code in force other than exactly EN, ES or PT falls back to English.
    return FileClashTextsOf(LanguageFromCode(LanguageInForce()).value_or(Language::English));
}

}  // namespace zelmora::i18n

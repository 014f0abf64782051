/*
 * Maps the first locale variable found to a language code by its prefix, so "es_MX.UTF-8" gives
 * "ES" and "de_DE" gives "EN".
 */
#include "cli/LocaleLanguage.h"

namespace zelmora::cli {

std::string LanguageOfLocale(const base::Environment& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto locale = environment(variable);
        if (!locale) continue;
        if (locale->rfind("es", 0) == 0) return "ES";
        if (locale->rfind("pt", 0) == 0) return "PT";
        return "EN";
    }
    return "EN";
}

}  // namespace zelmora::cli

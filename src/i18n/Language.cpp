/*
 * Maps languages to and from their two-letter codes, and converts only the chosen wording of a
 * table row to cp1252.
 */
#include "i18n/Language.h"

#include "base/Cp1252.h"

namespace zelmora::i18n {

std::optional<Language> LanguageFromCode(std::string_view code) {
    if (code == "EN") return Language::English;
    if (code == "ES") return Language::Spanish;
    if (code == "PT") return Language::Portuguese;
    return std::nullopt;
}

std::string_view CodeOf(Language language) {
    switch (language) {
        case Language::Spanish: return "ES";
        case Language::Portuguese: return "PT";
        case Language::English: break;
    }
    // English leaves the switch through its break, so a value outside the enumeration also ends
    // here as EN.
    return "EN";
}

std::string InLanguage::operator()(std::string_view en, std::string_view es, std::string_view pt) const {
    switch (language_) {
        case Language::Spanish: return base::Cp1252FromUtf8(es);
        case Language::Portuguese: return base::Cp1252FromUtf8(pt);
        case Language::English: break;
    }
    return base::Cp1252FromUtf8(en);
}

}  // namespace zelmora::i18n

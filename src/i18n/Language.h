// The three languages of the user interface and the small helpers every language table uses.
// Tables are written in UTF-8 source, one row per text with its English, Spanish and
// Portuguese wording, and converted once to the program's cp1252 bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelmora::i18n {

enum class Language { English, Spanish, Portuguese };

// "EN", "ES" or "PT" exactly (case counts); anything else is no language.
std::optional<Language> LanguageFromCode(std::string_view code);

// "EN", "ES" or "PT".
std::string_view CodeOf(Language language);

// Picks the wording of one language from a table row written in UTF-8, as cp1252 bytes.
class InLanguage {
public:
    explicit InLanguage(Language language) : language_(language) {}
    std::string operator()(std::string_view en, std::string_view es, std::string_view pt) const;

private:
    Language language_;
};

}  // namespace zelmora::i18n

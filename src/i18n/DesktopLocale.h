// The language and country a desktop's locale names, for preselecting them where nothing has
// been chosen yet: a POSIX locale name ("en_GB.UTF-8", "pt_BR@euro") or a browser's language
// tag ("en-GB", "es-419"). Territories become the country table's own codes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ProgramFolders.h"
#include "i18n/Language.h"

namespace zelmora::i18n {

struct LocaleChoice {
    std::optional<Language> language;    // none for a language the program does not speak
    std::optional<std::string> country;  // a code of the country table; "OU" for a territory it lacks
};

// "en_GB.UTF-8", "es-ES", "pt_BR@euro"; "C", "POSIX" and "" give nothing.
LocaleChoice ChoiceOfLocaleName(std::string_view name);

// The locale that names the messages, as POSIX orders the variables: LC_ALL, then LC_MESSAGES,
// then LANG, the first that is set and not empty; "" when none is.
std::string MessagesLocaleName(const base::Environment& environment);

// The choice that locale names.
LocaleChoice DesktopLocaleChoice(const base::Environment& environment = base::ProcessEnvironment());

// The country table's code of an ISO 3166 territory ("GB" gives "RN"); "OU" for one it lacks.
std::string CountryCodeOfTerritory(std::string_view territory);

}  // namespace zelmora::i18n

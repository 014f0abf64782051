// The first visit: from the browser's languages ("en-IN", "pt-BR"), the country's way of
// writing numbers and its schools' layout, with the texts that offer them to be ticked.
#include <emscripten/bind.h>

#include <string>

#include "settings/FirstStartProposal.h"
#include "web/bindings/WebBytes.h"

namespace zelmora::web {
namespace {

// Empty codes and texts for what is not proposed.
struct FirstVisit {
    std::string country, formatCode, formatText, layout, layoutText, heading, confirm;
};

// The first tag that names a country with a proposal.
FirstVisit firstVisitProposal(const emscripten::val& tags, const std::string& languageCode) {
    const auto language = i18n::LanguageFromCode(languageCode).value_or(i18n::Language::English);
    const settings::FirstVisitTexts texts = settings::FirstVisitTextsOf(language);
    FirstVisit shown{{}, {}, {}, {}, {}, ShownString(texts.heading), ShownString(texts.confirm)};
    const int count = tags["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const settings::FirstVisitProposal proposal = settings::ProposalForLocale(tags[i].as<std::string>());
        if (!proposal.formatCode && !proposal.layout) continue;
        shown.country = proposal.country;
        if (proposal.formatCode) {
            shown.formatCode = ShownString(*proposal.formatCode);
            shown.formatText = ShownString(settings::ProposedFormatText(*proposal.formatCode, language));
        }
        if (proposal.layout) {
            shown.layout = std::string(engine::LayoutName(*proposal.layout));
            shown.layoutText = ShownString(settings::ProposedLayoutText(*proposal.layout, language));
        }
        break;
    }
    return shown;
}

}  // namespace
}  // namespace zelmora::web

EMSCRIPTEN_BINDINGS(firstVisit) {
    using namespace zelmora::web;
    emscripten::value_object<FirstVisit>("FirstVisit")
        .field("country", &FirstVisit::country)
        .field("formatCode", &FirstVisit::formatCode)
        .field("formatText", &FirstVisit::formatText)
        .field("layout", &FirstVisit::layout)
        .field("layoutText", &FirstVisit::layoutText)
        .field("heading", &FirstVisit::heading)
        .field("confirm", &FirstVisit::confirm);
    emscripten::function("firstVisitProposal", &firstVisitProposal);
}

// The number-format chooser: the six fields a code opens with, and the code the fields give
// (or the desktop dialog's refusal), with its item lists and an example; a code typed whole is
// checked before its fields are shown. No impossible choice is repaired into another code.
#include <emscripten/bind.h>

#include <string>
#include <variant>

#include "base/TextLines.h"
#include "engine/NumberFormat.h"
#include "i18n/Catalogue.h"
#include "settings/SettingsDialogRules.h"
#include "settings/SettingsDialogTexts.h"
#include "web/bindings/WebBytes.h"
#include "web/bindings/WebValues.h"

namespace zelmora::web {
namespace {

// The dialog's fields as the page holds them: texts in UTF-8, both ways.
struct FormatFields {
    std::string decimalSymbol;
    int decimalPlaces = 0;
    bool hideEmptyDecimals = false;
    std::string groupingSymbol;
    int groupingPattern = 0, leadingZero = 0;
};

// The code and its example, or the refusal with the code empty.
struct FormatDecision {
    std::string code, example, refusal;
    emscripten::val groupingItems = emscripten::val::array(), leadingZeroItems = emscripten::val::array();  // string[]
};

FormatFields formatFieldsOf(const std::string& code) {
    const settings::SettingsDialogFields fields = settings::SettingsFieldsFromConfig(base::Lines{TypedText(code)});
    return {ShownString(fields.decimalSymbol),  fields.decimalPlaces,   fields.hideEmptyDecimals,
            ShownString(fields.groupingSymbol), fields.groupingPattern, fields.leadingZero};
}

std::string exampleOf(const std::string& code) {
    const engine::NumberFormat format = engine::DecodeNumberFormat(code);
    const std::string decimal(1, format.DecimalSymbol), grouping(1, format.GroupingSymbol);
    return ShownString(engine::FormatNum(grouping, decimal, 1234567.891, format.GroupingPattern, format.DecimalPlaces,
                                         format.HideLeadingZero, format.HideEmptyDecimals));
}

settings::SettingsDialogTexts textsIn(const std::string& languageCode) {
    return settings::SettingsDialogTextsOf(i18n::LanguageFromCode(languageCode).value_or(i18n::Language::English));
}

// "" when the code typed is one the dialog can write, else why not, in the page's language.
std::string formatCodeRefusalOf(const std::string& code, const std::string& languageCode) {
    return ShownString(settings::TypedFormatCodeProblem(TypedText(code), textsIn(languageCode)));
}

FormatDecision formatCodeOf(const FormatFields& chosen, const std::string& languageCode) {
    const settings::SettingsDialogFields fields{TypedText(chosen.decimalSymbol), chosen.decimalPlaces,
                                                chosen.hideEmptyDecimals,        TypedText(chosen.groupingSymbol),
                                                chosen.groupingPattern,          chosen.leadingZero};
    const settings::SettingsSave decided = settings::DecideChosenFormat(fields, textsIn(languageCode));
    FormatDecision shown{{},
                         {},
                         {},
                         ArrayOf(settings::GroupingPatternItems(fields.groupingSymbol), ShownString),
                         ArrayOf(settings::LeadingZeroItems(fields.decimalSymbol), ShownString)};
    if (const auto* code = std::get_if<std::string>(&decided)) {
        shown.code = ShownString(*code);
        shown.example = exampleOf(*code);
    } else {
        shown.refusal = ShownString(std::get<settings::SettingsSaveRefused>(decided).message);
    }
    return shown;
}

}  // namespace
}  // namespace zelmora::web

EMSCRIPTEN_BINDINGS(numberFormat) {
    using namespace zelmora::web;
    emscripten::value_object<FormatFields>("FormatFields")
        .field("decimalSymbol", &FormatFields::decimalSymbol)
        .field("decimalPlaces", &FormatFields::decimalPlaces)
        .field("hideEmptyDecimals", &FormatFields::hideEmptyDecimals)
        .field("groupingSymbol", &FormatFields::groupingSymbol)
        .field("groupingPattern", &FormatFields::groupingPattern)
        .field("leadingZero", &FormatFields::leadingZero);
    emscripten::value_object<FormatDecision>("FormatDecision")
        .field("code", &FormatDecision::code)
        .field("example", &FormatDecision::example)
        .field("refusal", &FormatDecision::refusal)
        .field("groupingItems", &FormatDecision::groupingItems)
        .field("leadingZeroItems", &FormatDecision::leadingZeroItems);
    emscripten::function("formatFieldsOf", &formatFieldsOf);
    emscripten::function("formatCodeOf", &formatCodeOf);
    emscripten::function("formatCodeRefusalOf", &formatCodeRefusalOf);
}

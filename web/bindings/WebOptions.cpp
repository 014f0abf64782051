#include "web/bindings/WebOptions.h"

#include "base/Cp1252.h"
#include "engine/ConfigLines.h"
#include "i18n/Catalogue.h"
#include "teaching/TrialNotes.h"

namespace zelmora::web {
namespace {

std::string textField(const emscripten::val& options, const char* name, const std::string& fallback) {
    const emscripten::val field = options[name];
    return field.isString() ? base::Cp1252FromUtf8(field.as<std::string>()) : fallback;
}

bool flagField(const emscripten::val& options, const char* name, bool fallback) {
    const emscripten::val field = options[name];
    return field.isUndefined() || field.isNull() ? fallback : field.as<bool>();
}

}  // namespace

WebOptions ReadWebOptions(const emscripten::val& options) {
    WebOptions read;
    if (options.isUndefined() || options.isNull()) return read;
    read.format = textField(options, "format", read.format);
    read.language = textField(options, "language", read.language);
    if (!i18n::IsLanguageCode(read.language)) read.language = "EN";
    read.trials = flagField(options, "trials", read.trials);
    return read;
}

void PutInForce(const WebOptions& options) {
    engine::ConfigLines() = {options.format};
    i18n::PTraduzir(options.language);
}

engine::WorksheetOptions WorksheetOptionsOf(const WebOptions& options) {
    return teaching::WorksheetOptionsWithTrials(options.trials);
}

}  // namespace zelmora::web

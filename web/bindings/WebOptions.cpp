/*
 * Reads the page's options object into a WebOptions and puts its number format and language into
 * force. Those two are module-wide state and last until the next PutInForce. Trials, root places
 * and layout stay in the struct, so InForce returns what it read and callers pass these on, the
 * worksheet's through WorksheetOptionsOf.
 */
#include "web/bindings/WebOptions.h"

#include <algorithm>
#include <cmath>

#include "base/Cp1252.h"
#include "engine/ConfigLines.h"
#include "engine/ExactCalculation.h"
#include "i18n/Catalogue.h"
#include "teaching/TrialNotes.h"

namespace zelmora::web {
namespace {

std::string textField(const emscripten::val& options, const char* name, const std::string& fallback) {
    const emscripten::val field = options[name];
    return field.isString() ? base::Cp1252FromUtf8(field.as<std::string>()) : fallback;
}

// Falls back only on undefined or null, so an explicit false holds even where the fallback is
// true.
bool flagField(const emscripten::val& options, const char* name, bool fallback) {
    const emscripten::val field = options[name];
    return field.isUndefined() || field.isNull() ? fallback : field.as<bool>();
}

// The page's "exactDigits" flag and "rootPlaces" number; places that are no number read as 0.
std::optional<int> exactRootPlacesField(const emscripten::val& options) {
    if (!flagField(options, "exactDigits", false)) return std::nullopt;
    const emscripten::val field = options["rootPlaces"];
    const double places = field.isNumber() ? field.as<double>() : 0;
    // NaN passes isNumber and would come through clamp unchanged, and casting it to int is
    // undefined, so it is caught here.
    if (std::isnan(places)) return 0;
    // Clamped while still a double, so that the cast stays in range: Infinity gives MaxRootPlaces,
    // -3 gives 0, and 12.7 is cut to 12.
    return static_cast<int>(std::clamp(places, 0.0, static_cast<double>(engine::MaxRootPlaces)));
}

engine::WorksheetLayout layoutField(const emscripten::val& options) {
    const emscripten::val field = options["layout"];
    if (!field.isString()) return engine::WorksheetLayout::Zelmora;
    return engine::LayoutNamed(field.as<std::string>()).value_or(engine::WorksheetLayout::Zelmora);
}

}  // namespace

WebOptions ReadWebOptions(const emscripten::val& options) {
    WebOptions read;
    if (options.isUndefined() || options.isNull()) return read;
    read.format = textField(options, "format", read.format);
    read.language = textField(options, "language", read.language);
    if (!i18n::IsLanguageCode(read.language)) read.language = "EN";
    read.trials = flagField(options, "trials", read.trials);
    read.exactRootPlaces = exactRootPlacesField(options);
    read.layout = layoutField(options);
    return read;
}

void PutInForce(const WebOptions& options) {
    engine::ConfigLines() = {options.format};
    i18n::PTraduzir(options.language);
}

WebOptions InForce(const emscripten::val& options) {
    const WebOptions read = ReadWebOptions(options);
    PutInForce(read);
    return read;
}

engine::WorksheetOptions WorksheetOptionsOf(const WebOptions& options) {
    engine::WorksheetOptions worksheet = teaching::WorksheetOptionsWithTrials(options.trials);
    worksheet.layout = options.layout;
    return worksheet;
}

}  // namespace zelmora::web

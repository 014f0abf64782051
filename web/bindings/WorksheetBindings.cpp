// A worksheet alone, as the page shows it and as its bytes, for checks against the desktop
// program's own.
#include <emscripten/bind.h>

#include <string>

#include "engine/ExactWorksheet.h"
#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"
#include "web/bindings/WebBytes.h"
#include "web/bindings/WebOptions.h"

namespace zelmora::web {
namespace {

using emscripten::val;

// With exact digits every typed digit counts, so the text goes to the engine as typed.
std::string worksheetText(const std::string& typed, const WebOptions& options) {
    const std::string text = TypedText(typed);
    if (options.exactRootPlaces)
        return engine::ExactWorksheet(text, *options.exactRootPlaces, WorksheetOptionsOf(options));
    return engine::RaizQuadrada(engine::PCFormatNum(text), WorksheetOptionsOf(options));
}

// The worksheet of a radicand typed in the number format, as the page shows it.
val worksheet(const std::string& typed, const val& options) { return ShownText(worksheetText(typed, InForce(options))); }

val worksheetBytes(const std::string& typed, const val& options) {
    return BytesOut(worksheetText(typed, InForce(options)));
}

}  // namespace
}  // namespace zelmora::web

EMSCRIPTEN_BINDINGS(worksheet) {
    emscripten::function("worksheet", &zelmora::web::worksheet);
    emscripten::function("worksheetBytes", &zelmora::web::worksheetBytes);
}

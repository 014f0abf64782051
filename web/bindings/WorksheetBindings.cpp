// A worksheet alone, as the page shows it and as its bytes, for checks against the desktop
// program's own.
#include <emscripten/bind.h>

#include <string>

#include "document/TypedRadicand.h"
#include "web/bindings/WebBytes.h"
#include "web/bindings/WebOptions.h"

namespace zelmora::web {
namespace {

using emscripten::val;

std::string worksheetText(const std::string& typed, const WebOptions& options) {
    return document::TypedWorksheet(TypedText(typed), options.exactRootPlaces, WorksheetOptionsOf(options));
}

// The worksheet of a radicand typed in the number format, as the page shows it.
val worksheet(const std::string& typed, const val& options) {
    return ShownText(worksheetText(typed, InForce(options)));
}

val worksheetBytes(const std::string& typed, const val& options) {
    return BytesOut(worksheetText(typed, InForce(options)));
}

}  // namespace
}  // namespace zelmora::web

EMSCRIPTEN_BINDINGS(worksheet) {
    emscripten::function("worksheet", &zelmora::web::worksheet);
    emscripten::function("worksheetBytes", &zelmora::web::worksheetBytes);
}

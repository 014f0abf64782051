// A worksheet alone, as the page shows it and as its bytes, for checks against the desktop
// program's own; and the refusal of a radicand the number format cannot read, which every
// view asks before it works one.
#include <emscripten/bind.h>

#include <string>

#include "base/Cp1252.h"
#include "document/TypedRadicand.h"
#include "engine/RadicandMarks.h"
#include "i18n/Catalogue.h"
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

// "" when the radicand can be read, else why not, in the page's language.
std::string radicandRefusal(const std::string& typed, const val& options) {
    InForce(options);
    return base::Utf8FromCp1252(engine::RadicandMarksProblemInForce(TypedText(typed), i18n::LanguageOfTextsInForce()));
}

}  // namespace
}  // namespace zelmora::web

EMSCRIPTEN_BINDINGS(worksheet) {
    emscripten::function("worksheet", &zelmora::web::worksheet);
    emscripten::function("worksheetBytes", &zelmora::web::worksheetBytes);
    emscripten::function("radicandRefusal", &zelmora::web::radicandRefusal);
}

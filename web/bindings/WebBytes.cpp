#include "web/bindings/WebBytes.h"

#include <emscripten/wire.h>

#include "base/Cp1252.h"

namespace zelmora::web {

emscripten::val ShownText(std::string_view cp1252) { return emscripten::val(ShownString(cp1252)); }

std::string ShownString(std::string_view cp1252) { return base::Utf8FromCp1252(cp1252); }

emscripten::val BytesOut(std::string_view bytes) {
    // The view points into the module's memory; the copy made here is the page's own.
    const emscripten::val view(
        emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    return emscripten::val::global("Uint8Array").new_(view);
}

std::string BytesIn(const emscripten::val& uint8Array) {
    const auto length = uint8Array["length"].as<unsigned>();
    std::string bytes(length, '\0');
    emscripten::val memoryView(emscripten::typed_memory_view(length, reinterpret_cast<unsigned char*>(bytes.data())));
    memoryView.call<void>("set", uint8Array);
    return bytes;
}

std::string TypedText(const std::string& utf8) { return base::Cp1252FromUtf8(utf8); }

}  // namespace zelmora::web

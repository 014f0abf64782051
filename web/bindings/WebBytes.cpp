#include "web/bindings/WebBytes.h"

#include <memory>

#include <emscripten/wire.h>

#include "base/Cp1252.h"

namespace zelmora::web {

namespace {

// From this length on a text reaches the page through TextDecoder, straight from the module's
// memory: the result text of 50,000 calculations (70 MB) is written once into room that is not
// cleared first, and decoded once, with no copy the bindings would make of a std::string.
constexpr std::size_t LongText = 4096;

}  // namespace

emscripten::val ShownText(std::string_view cp1252) {
    if (cp1252.size() < LongText) return emscripten::val(ShownString(cp1252));
    const std::unique_ptr<char[]> utf8(new char[base::MaxUtf8PerCp1252 * cp1252.size()]);
    const std::size_t size = static_cast<std::size_t>(base::WriteUtf8FromCp1252(utf8.get(), cp1252) - utf8.get());
    const emscripten::val bytes(
        emscripten::typed_memory_view(size, reinterpret_cast<const unsigned char*>(utf8.get())));
    return emscripten::val::global("TextDecoder").new_().call<emscripten::val>("decode", bytes);
}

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
    // The string has its full length before this view is made, because set writes through the view
    // straight into its buffer.
    emscripten::val memoryView(emscripten::typed_memory_view(length, reinterpret_cast<unsigned char*>(bytes.data())));
    memoryView.call<void>("set", uint8Array);
    return bytes;
}

std::string TypedText(const std::string& utf8) { return base::Cp1252FromUtf8(utf8); }

}  // namespace zelmora::web

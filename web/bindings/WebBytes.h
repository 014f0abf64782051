// Between the program's cp1252 bytes and the page's JavaScript values: texts to show go out
// as Unicode strings, files go out and come in as Uint8Array bytes, untouched.
#pragma once

#include <string>
#include <string_view>

#include <emscripten/val.h>

namespace zelmora::web {

emscripten::val ShownText(std::string_view cp1252);
// The same text as the UTF-8 string a value's field carries to the page.
std::string ShownString(std::string_view cp1252);
emscripten::val BytesOut(std::string_view bytes);
std::string BytesIn(const emscripten::val& uint8Array);
// A string typed into the page, as the program's cp1252 text.
std::string TypedText(const std::string& utf8);

}  // namespace zelmora::web

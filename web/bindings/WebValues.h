// The values the page receives: plain structs, each registered as an embind value_object in
// the file of its view, with the same fields as its JSDoc typedef in web/page/engine-contract.js.
// Lists go out as JavaScript arrays of such values.
#pragma once

#include <vector>

#include <emscripten/val.h>

namespace zelmora::web {

template <class Item, class Make>
emscripten::val ArrayOf(const std::vector<Item>& items, Make make) {
    emscripten::val shown = emscripten::val::array();
    for (const Item& item : items) shown.call<void>("push", emscripten::val(make(item)));
    return shown;
}

template <class Item>
emscripten::val ArrayOf(const std::vector<Item>& items) {
    return ArrayOf(items, [](const Item& item) { return item; });
}

}  // namespace zelmora::web

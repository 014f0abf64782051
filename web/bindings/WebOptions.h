// The choices the page passes with every call: number format, language and the worksheet's
// additions. They are read from the page's plain object in one place and put into force
// before the call works, so that a new choice is one more field here.
#pragma once

#include <optional>
#include <string>

#include <emscripten/val.h>

#include "engine/WorksheetLayout.h"
#include "engine/WorksheetOptions.h"

namespace zelmora::web {

struct WebOptions {
    std::string format = ",2N.10";  // the six-character number format code (cp1252)
    std::string language = "EN";    // "EN", "ES" or "PT"
    bool trials = false;            // Show the trials
    // Exact digits: the root places (0..MaxRootPlaces) while on, nothing while off.
    std::optional<int> exactRootPlaces;
    engine::WorksheetLayout layout = engine::WorksheetLayout::Zelmora;
};

// Fields the object lacks keep their defaults; a language code that is none reads as English,
// a layout name that is none as Zelmora, root places outside 0..1000 as the nearest of them.
WebOptions ReadWebOptions(const emscripten::val& options);

// Number format and language in force, as CONFIG.INI and LC.INI put them into force.
void PutInForce(const WebOptions& options);
// The page's options read and put into force, as every call of the module begins.
WebOptions InForce(const emscripten::val& options);

engine::WorksheetOptions WorksheetOptionsOf(const WebOptions& options);

}  // namespace zelmora::web

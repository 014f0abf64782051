// The choices the page passes with every call: number format, language and the worksheet's
// additions. They are read from the page's plain object in one place and put into force
// before the call works, so that a new choice is one more field here.
#pragma once

#include <string>

#include <emscripten/val.h>

#include "engine/WorksheetOptions.h"

namespace zelmora::web {

struct WebOptions {
    std::string format = ",2N.10";  // the six-character number format code (cp1252)
    std::string language = "EN";    // "EN", "ES" or "PT"
    bool trials = false;            // Show the trials
};

// Fields the object lacks keep their defaults; a language code that is none reads as English.
WebOptions ReadWebOptions(const emscripten::val& options);

// Number format and language in force, as CONFIG.INI and LC.INI put them into force.
void PutInForce(const WebOptions& options);

engine::WorksheetOptions WorksheetOptionsOf(const WebOptions& options);

}  // namespace zelmora::web

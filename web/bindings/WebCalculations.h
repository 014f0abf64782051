// The page's calculation document: the main window's CalculationDocument behind the page's
// controls. Document files and exports are written to the module's in-memory file system with
// the desktop program's own writers and handed to the page as bytes.
#pragma once

#include <string>

#include <emscripten/val.h>

#include "document/CalculationDocument.h"
#include "web/bindings/WebOptions.h"

namespace zelmora::web {

// The whole state the page shows: result text, list, selection, caption, input.
struct CalculationState {
    emscripten::val resultText = emscripten::val("");         // string, decoded in one pass when long
    emscripten::val calculations = emscripten::val::array();  // string[]
    int selectedIndex = 0;
    std::string displayedNumber, caption, inputText;
    bool unsaved = false, explanationInserted = false;
};

// A block of the result text, in characters.
struct TextRange {
    double start = 0, end = 0;
};

// The HTML page and the bitmap it shows beside it.
struct HtmlFiles {
    emscripten::val page = emscripten::val::undefined(), logo = emscripten::val::undefined();  // Uint8Array
    std::string logoName;
};

class WebCalculations {
public:
    WebCalculations();

    void SetOptions(const emscripten::val& options);
    CalculationState State() const;

    void Calculate(const std::string& typed);
    // Calculate again, after a worksheet option changed, when the selected calculation has a
    // block in the result; otherwise nothing, so that no calculation is made unasked.
    void Redraw(const std::string& typed);
    void Select(int index);
    void SetDisplayedNumber(const std::string& typed);
    // The block of the selected calculation as a TextRange, or null.
    emscripten::val GoTo();
    void AddNew();
    void BriefExplanation();

    // "" when opened, else the message the desktop program gives for the file.
    std::string Open(const std::string& fileName, const emscripten::val& bytes);
    // "" when a file of `size` bytes may be opened, else the message for it: asked before the
    // page reads the file, so that a huge one is never held.
    std::string OpenRefusal(const std::string& fileName, double size) const;
    emscripten::val Save(const std::string& fileName);
    HtmlFiles ExportHtml(const std::string& fileName);
    emscripten::val ExportRtf();

private:
    void putInForce() const;

    WebOptions options_;
    document::CalculationDocument doc_;
};

}  // namespace zelmora::web

// The page's calculation document: the main window's CalculationDocument behind the page's
// controls. Document files and exports are written to the module's in-memory file system with
// the desktop program's own writers and handed to the page as bytes.
#pragma once

#include <string>

#include <emscripten/val.h>

#include "document/CalculationDocument.h"
#include "web/bindings/WebOptions.h"

namespace zelmora::web {

class WebCalculations {
public:
    WebCalculations();

    void SetOptions(const emscripten::val& options);
    // The whole state the page shows: result text, list, selection, caption, input, file name.
    emscripten::val State() const;

    void Calculate(const std::string& typed);
    void Select(int index);
    void SetDisplayedNumber(const std::string& typed);
    // The block of the selected calculation, as {start, end} in characters of the result text.
    emscripten::val GoTo();
    void AddNew();
    void BriefExplanation();

    // "" when opened, else the message the desktop program gives for the file.
    std::string Open(const std::string& fileName, const emscripten::val& bytes);
    // "" when a file of `size` bytes may be opened, else the message for it: asked before the
    // page reads the file, so that a huge one is never held.
    std::string OpenRefusal(const std::string& fileName, double size) const;
    emscripten::val Save(const std::string& fileName);
    // {page, logo, logoName}: the HTML page and the bitmap it shows beside it.
    emscripten::val ExportHtml(const std::string& fileName);
    emscripten::val ExportRtf();

private:
    void putInForce() const;

    WebOptions options_;
    document::CalculationDocument doc_;
};

}  // namespace zelmora::web

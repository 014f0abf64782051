// The calculation view and its files: the page's calculation document (WebCalculations) and
// the values it gives the page.
#include <emscripten/bind.h>

#include "web/bindings/WebCalculations.h"

// Registers with Embind the class the page constructs as Calculations and the plain structs that
// go with it. A value_object is copied field by field into an ordinary JavaScript object, so
// changing the copy on the page changes nothing in C++. The class is held by handle instead, and
// its C++ object lives until the page calls delete() on it.
EMSCRIPTEN_BINDINGS(calculations) {
    using namespace zelmora::web;
    // The quoted names are what JavaScript reads; renaming one compiles here but leaves the page
    // reading undefined.
    emscripten::value_object<CalculationState>("CalculationState")
        .field("resultText", &CalculationState::resultText)
        .field("calculations", &CalculationState::calculations)
        .field("selectedIndex", &CalculationState::selectedIndex)
        .field("displayedNumber", &CalculationState::displayedNumber)
        .field("caption", &CalculationState::caption)
        .field("inputText", &CalculationState::inputText)
        .field("unsaved", &CalculationState::unsaved)
        .field("explanationInserted", &CalculationState::explanationInserted);
    // Embind finds types at run time, so a struct left unregistered fails only when a call first
    // needs it.
    emscripten::value_object<TextRange>("TextRange").field("start", &TextRange::start).field("end", &TextRange::end);
    emscripten::value_object<HtmlFiles>("HtmlFiles")
        .field("page", &HtmlFiles::page)
        .field("logo", &HtmlFiles::logo)
        .field("logoName", &HtmlFiles::logoName);
    // The constructor takes no arguments, so options reach the object through setOptions.
    emscripten::class_<WebCalculations>("Calculations")
        .constructor<>()
        .function("setOptions", &WebCalculations::SetOptions)
        .function("state", &WebCalculations::State)
        .function("calculate", &WebCalculations::Calculate)
        .function("redraw", &WebCalculations::Redraw)
        .function("select", &WebCalculations::Select)
        .function("setDisplayedNumber", &WebCalculations::SetDisplayedNumber)
        .function("goTo", &WebCalculations::GoTo)
        .function("addNew", &WebCalculations::AddNew)
        .function("briefExplanation", &WebCalculations::BriefExplanation)
        .function("open", &WebCalculations::Open)
        .function("openRefusal", &WebCalculations::OpenRefusal)
        .function("save", &WebCalculations::Save)
        .function("exportHtml", &WebCalculations::ExportHtml)
        .function("exportRtf", &WebCalculations::ExportRtf);
}

#include "web/bindings/WebCalculations.h"

#include <cstdint>
#include <cstdio>
#include <functional>

#include <sys/stat.h>

#include "base/BuildSettings.h"
#include "base/Cp1252.h"
#include "base/FileError.h"
#include "base/TextLines.h"
#include "document/AnsweredDocumentUi.h"
#include "document/DocumentBytes.h"
#include "document/ExportHtml.h"
#include "document/ExportRtf.h"
#include "i18n/Catalogue.h"
#include "i18n/FileErrorTexts.h"
#include "i18n/ProductTexts.h"
#include "web/bindings/WebBytes.h"
#include "web/bindings/WebValues.h"

namespace zelmora::web {
namespace {

const std::string WindowTitle(document::DocumentDialogTitle);

// A name chosen on the device, as a file of the in-memory file system's working folder.
std::string memoryFileName(const std::string& chosen, const std::string& fallback) {
    // Both separators count, so "docs/a.zlr_sqr" and "docs\a.zlr_sqr" each give "a.zlr_sqr"; a
    // name ending in a separator leaves nothing and takes the fallback.
    const auto slash = chosen.find_last_of("/\\");
    std::string name = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") name = fallback;
    return name;
}

// A file chosen on the device as messages name it: its name alone, in cp1252.
std::string shownFileName(const std::string& chosen) { return memoryFileName(TypedText(chosen), "document.zlr_sqr"); }

// A size as the page gives it, a JavaScript number; whatever passes the cap stays past it.
std::uintmax_t byteCount(double size) {
    constexpr double pastTheCap = static_cast<double>(document::LargestDocumentBytes) + 1;
    if (!(size > 0)) return 0;
    return static_cast<std::uintmax_t>(size < pastTheCap ? size : pastTheCap);
}

std::string bytesOfFile(const std::string& path) { return base::ReadFileBytes(path).value_or(std::string()); }

// The wording follows the language in force, so options must be put in force before the work that
// may fail. An error without a specific problem gets the general text.
std::string messageOf(const base::FileError& error) {
    const i18n::Language language = i18n::LanguageOfTextsInForce();
    return error.Problem() ? i18n::FileProblemText(*error.Problem(), language) : i18n::UnexpectedErrorText(language);
}

emscripten::val rangeOf(const std::optional<document::TextRange>& range) {
    if (!range) return emscripten::val::null();
    // cp1252 has one character per byte, so byte positions are the shown text's positions.
    return emscripten::val(TextRange{static_cast<double>(range->Start), static_cast<double>(range->End)});
}

// A long exact worksheet reports how far it is to the page's zelmoraProgress(percent), where
// the worker defines one, whenever the whole percent changes. Cancel ends the worker itself,
// so the work always carries on here.
std::function<bool(int, int)> progressToPage() {
    // Starting at -1, below any real percentage, makes the first call report even 0.
    return [last = -1](int done, int total) mutable {
        // With a total of 300, 5 done gives 500 / 300 = 1 and 6 gives 2. The long long product
        // keeps large counts from overflowing int, and a zero total never divides.
        const int percent = total > 0 ? static_cast<int>(100LL * done / total) : 0;
        if (percent == last) return true;
        last = percent;
        const emscripten::val report = emscripten::val::global("zelmoraProgress");
        if (report.typeOf().as<std::string>() == "function") report(percent);
        return true;
    };
}

}  // namespace

WebCalculations::WebCalculations() {
    // The in-memory file system starts with a mask that leaves new files unreadable; the
    // writers give files the permissions the mask allows, as on the desktop.
    umask(022);
    // The default options go into force first, so the document is initialised under a known format
    // and language.
    putInForce();
    doc_.Initialise();
}

// Can be const because it changes settings outside this object and leaves options_ alone.
void WebCalculations::putInForce() const { PutInForce(options_); }

void WebCalculations::SetOptions(const emscripten::val& options) {
    // The whole set is replaced: a field the page leaves out returns to its default, not to the
    // value it had before.
    options_ = ReadWebOptions(options);
    putInForce();
    doc_.SetWorksheetOptions(WorksheetOptionsOf(options_));
    doc_.SetWorksheetLayout(options_.layout);
    doc_.SetExactDigits(options_.exactRootPlaces);
}

CalculationState WebCalculations::State() const {
    return {ShownText(doc_.ResultText()),
            ArrayOf(doc_.CalculationList(), ShownString),
            doc_.SelectedIndex(),
            ShownString(doc_.DisplayedNumber()),
            ShownString(doc_.CurrentCalculationCaption()),
            ShownString(doc_.InputText()),
            doc_.HasUnsavedWork(),
            doc_.ExplanationInserted()};
}

void WebCalculations::Calculate(const std::string& typed) {
    putInForce();
    doc_.SetInputText(TypedText(typed));
    // A new callback for each calculation forgets the last percentage, so a run after one that
    // ended at 100 reports from its own beginning.
    doc_.SetWorksheetProgress(progressToPage());
    doc_.Calculate();
}

void WebCalculations::Redraw(const std::string& typed) {
    if (doc_.FindBlockRange(doc_.DisplayedNumber())) Calculate(typed);
}

void WebCalculations::Select(int index) { doc_.SelectItem(index); }

void WebCalculations::SetDisplayedNumber(const std::string& typed) { doc_.SetDisplayedNumber(TypedText(typed)); }

emscripten::val WebCalculations::GoTo() {
    putInForce();
    return rangeOf(doc_.GoTo());
}

void WebCalculations::AddNew() { doc_.AddNew(); }

void WebCalculations::BriefExplanation() {
    putInForce();
    doc_.BriefExplanation();
}

std::string WebCalculations::OpenRefusal(const std::string& fileName, double size) const {
    putInForce();
    try {
        document::CheckDocumentSize(byteCount(size), shownFileName(fileName));
        return {};
    } catch (const base::FileError& error) {
        return base::Utf8FromCp1252(messageOf(error));
    }
}

std::string WebCalculations::Open(const std::string& fileName, const emscripten::val& bytes) {
    putInForce();
    const std::string name = shownFileName(fileName);
    try {
        // Measured before a copy is made in the module's memory.
        document::CheckDocumentSize(byteCount(bytes["length"].as<double>()), name);
        document::AnsweredDocumentUi ui;
        doc_.Open(ui, document::DocumentBytes{BytesIn(bytes), name, name});
        return {};
    } catch (const base::FileError& error) {
        return base::Utf8FromCp1252(messageOf(error));
    }
}

emscripten::val WebCalculations::Save(const std::string& fileName) {
    const std::string path = memoryFileName(TypedText(fileName), "document.zlr_sqr");
    document::AnsweredDocumentUi ui;
    // The document saves to the path held by ui, and the same path is read back below, so it must
    // be set before SaveAs.
    ui.savePath = path;
    doc_.SaveAs(ui);
    const std::string bytes = bytesOfFile(path);
    std::remove(path.c_str());
    return BytesOut(bytes);
}

HtmlFiles WebCalculations::ExportHtml(const std::string& fileName) {
    putInForce();
    const std::string page = memoryFileName(TypedText(fileName), "result.html");
    document::ExportHtmlFromText(
        page, doc_.ResultText(),
        {WindowTitle, i18n::CatalogueInForce().Txt_HtmlLanguage, i18n::MakerWebAddress(base::BuildMakerSite)});
    const std::string logo = document::HtmlLogoPath(page);
    const HtmlFiles files{BytesOut(bytesOfFile(page)), BytesOut(bytesOfFile(logo)), logo};
    std::remove(page.c_str());
    std::remove(logo.c_str());
    return files;
}

emscripten::val WebCalculations::ExportRtf() {
    // A fixed name is enough here because only the bytes are returned.
    const std::string path = "result.rtf";
    document::ExportRtfFromText(path, doc_.ResultText(), WindowTitle);
    const std::string bytes = bytesOfFile(path);
    std::remove(path.c_str());
    return BytesOut(bytes);
}

}  // namespace zelmora::web

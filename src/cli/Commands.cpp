#include "cli/Commands.h"

#include "document/CalculationDocument.h"
#include "document/Explanation.h"
#include "document/Export.h"
#include "document/ExportHtml.h"
#include "document/ExportRtf.h"
#include "engine/ConfigLines.h"
#include "engine/RaizQuadrada.h"
#include "i18n/Catalogue.h"
#include "i18n/Cp1252.h"
#include "i18n/LanguageSetting.h"
#include "i18n/ProductTexts.h"

namespace zelmora::cli {
namespace {

const std::string WindowTitle(document::DocumentDialogTitle);

std::string programText(const std::string& argument, Encoding encoding) {
    return encoding == Encoding::Utf8 ? i18n::Cp1252FromUtf8(argument) : argument;
}

// The document's dialogs, answered from the command line. A fresh document never asks
// before opening, so the question is not reached.
class CommandLineDocumentUi : public document::DocumentUi {
public:
    std::optional<std::string> openPath, savePath;

    document::Answer AskYesNoCancel(const std::string&, const std::string&) override { return document::Answer::No; }
    std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&, const std::string&) override {
        return openPath;
    }
    std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&, const std::string&,
                                              const std::string&) override {
        return savePath;
    }
};

std::string worksheets(const Options& options) {
    std::string text = options.explanation ? document::ExplanationBlockInForce() : std::string();
    bool first = true;
    for (const std::string& radicand : options.radicands) {
        if (!first) text += "\r\n";
        first = false;
        text += engine::RaizQuadrada(engine::PCFormatNum(programText(radicand, options.encoding)));
        if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) text += "\r\n";
    }
    return text;
}

void calculate(document::CalculationDocument& doc, const Options& options) {
    bool intoFirstCalculation = !options.openPath;
    for (const std::string& radicand : options.radicands) {
        if (!intoFirstCalculation) doc.AddNew();
        intoFirstCalculation = false;
        doc.SetInputText(programText(radicand, options.encoding));
        doc.Calculate();
    }
}

// Each export writes the result text line by line; it is not split into a list of lines.
void exportResult(const document::CalculationDocument& doc, const Options& options) {
    const std::string_view text = doc.ResultText();
    if (options.htmlPath) {
        document::ExportHtmlFromText(*options.htmlPath, text,
                             {WindowTitle, i18n::CatalogueInForce().Txt_HtmlLanguage,
                              i18n::MakerWebAddress(ZELMORA_MAKER_SITE)});
    }
    if (options.rtfPath) document::ExportRtfFromText(*options.rtfPath, text, WindowTitle);
}

std::string documentResult(const Options& options) {
    CommandLineDocumentUi ui;
    ui.openPath = options.openPath;
    ui.savePath = options.savePath;
    document::CalculationDocument doc;
    doc.Initialise();
    if (options.openPath) doc.Open(ui);
    calculate(doc, options);
    if (options.explanation) doc.BriefExplanation();
    if (options.savePath) doc.SaveAs(ui);
    exportResult(doc, options);
    return options.htmlPath || options.rtfPath ? std::string() : doc.TakeResultText();
}

}  // namespace

void ApplySettings(const Options& options) {
    if (options.format)
        engine::ConfigLines() = {programText(*options.format, options.encoding)};
    else
        engine::LoadConfigLines();
    i18n::PTraduzir(options.language ? *options.language : i18n::ReadLanguageByRuleA());
}

std::string RunCommand(const Options& options) {
    return options.worksheet ? worksheets(options) : documentResult(options);
}

void WriteOutput(std::ostream& out, std::string_view cp1252, Encoding encoding) {
    if (encoding != Encoding::Utf8) {
        out.write(cp1252.data(), static_cast<std::streamsize>(cp1252.size()));
        return;
    }
    // Converted a piece at a time, so the output is never held twice; a cp1252 character never
    // spans two pieces, being one byte.
    constexpr std::size_t PieceSize = 1 << 16;
    for (std::size_t start = 0; start < cp1252.size() && out; start += PieceSize) {
        const std::string piece = i18n::Utf8FromCp1252(cp1252.substr(start, PieceSize));
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    }
}

}  // namespace zelmora::cli

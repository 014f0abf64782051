/*
 * Turns parsed options into the tool's work and the text it prints. ApplySettings puts the number
 * format and the language in force, and the texts fetched later through the catalogue depend on
 * that. RunCommand then hands sheet requests to RunExercises, and everything else goes through one
 * CalculationDocument that is opened, calculated, explained, saved and exported in that order.
 * Arguments are turned into cp1252 on their way in.
 */
#include "cli/Commands.h"

#include "base/BuildSettings.h"
#include "base/Cp1252.h"
#include "base/FileError.h"
#include "base/LinkRuleRead.h"
#include "cli/ExerciseCommand.h"
#include "cli/LocaleLanguage.h"
#include "cli/OpenedDocument.h"
#include "cli/PaperOption.h"
#include "cli/PdfCommand.h"
#include "cli/PictureOption.h"
#include "cli/StandardStreams.h"
#include "document/AnsweredDocumentUi.h"
#include "document/CalculationDocument.h"
#include "document/DocumentBytes.h"
#include "document/Explanation.h"
#include "document/Export.h"
#include "document/ExportHtml.h"
#include "document/ExportRtf.h"
#include "engine/ConfigLines.h"
#include "i18n/Catalogue.h"
#include "i18n/LanguageSetting.h"
#include "i18n/ProductTexts.h"
#include "teaching/TrialNotes.h"

namespace zelmora::cli {
namespace {

const std::string WindowTitle(document::DocumentDialogTitle);

// Only UTF-8 arguments are converted; under any other encoding the bytes pass through unchanged.
std::string programText(const std::string& argument, Encoding encoding) {
    return encoding == Encoding::Utf8 ? base::Cp1252FromUtf8(argument) : argument;
}

// LC.INI decides when there is one, as in the window; else the user's locale.
std::string defaultLanguage() {
    const auto lcIni = base::ReadLinesFileByLinkRule(i18n::LcIniFile());
    return lcIni ? i18n::LanguageByRuleA(lcIni) : LanguageOfLocale(base::ProcessEnvironment());
}

void calculate(document::CalculationDocument& doc, const Options& options) {
    // A new document takes the first radicand in its existing calculation, so two radicands mean
    // one AddNew. After --open both are added, which leaves the calculations read from the file as
    // they were.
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
    // A view, not a copy: doc must stay unchanged until the last export has read it.
    const std::string_view text = doc.ResultText();
    if (options.htmlPath) {
        document::ExportHtmlFromText(
            *options.htmlPath, text,
            {WindowTitle, i18n::CatalogueInForce().Txt_HtmlLanguage, i18n::MakerWebAddress(base::BuildMakerSite)});
    }
    if (options.rtfPath) document::ExportRtfFromText(OutputTarget(*options.rtfPath), text, WindowTitle);
    if (options.pdfPath)
        WriteResultPdf(*options.pdfPath, document::ExportLinesOf(text), WindowTitle, PaperInForce(options.paper));
}

std::string documentResult(const Options& options) {
    document::AnsweredDocumentUi ui;
    ui.savePath = options.savePath;
    document::CalculationDocument doc;
    doc.Initialise();
    // The worksheet options, digits and layout are set before calculate, which works every
    // radicand with them.
    doc.SetWorksheetOptions(WorksheetOptionsOf(options));
    doc.SetExactDigits(options.rootPlaces);
    doc.SetWorksheetLayout(options.layout);
    if (options.openPath) {
        const document::DocumentBytes read = ReadOpenedDocument(*options.openPath);
        CheckIsDocument(read);
        doc.Open(ui, read);
    }
    calculate(doc, options);
    if (options.explanation) doc.BriefExplanation();
    if (options.savePath) doc.SaveAs(ui);
    exportResult(doc, options);
    WritePictures(doc, options);
    // --save is not counted here, so a document that is only saved still prints its result; an
    // export or a picture leaves nothing to print.
    const bool written = options.htmlPath || options.rtfPath || options.pdfPath || PicturesAsked(options);
    return written ? std::string() : doc.TakeResultText();
}

}  // namespace

std::string ProgramText(const std::string& argument, Encoding encoding) { return programText(argument, encoding); }

void ApplySettings(const Options& options) {
    // A format given on the command line becomes the only configuration line, and the stored ones
    // are not loaded.
    if (options.format)
        engine::ConfigLines() = {programText(*options.format, options.encoding)};
    else
        engine::LoadConfigLines();
    i18n::PTraduzir(LanguageCodeOf(options));
}

std::string LanguageCodeOf(const Options& options) { return options.language ? *options.language : defaultLanguage(); }

engine::WorksheetOptions WorksheetOptionsOf(const Options& options) {
    engine::WorksheetOptions worksheet = teaching::WorksheetOptionsWithTrials(options.trials);
    worksheet.layout = options.layout;
    return worksheet;
}

std::string RunCommand(const Options& options) {
    if (AsksForSheet(options.exercises)) return RunExercises(options);
    return documentResult(options);
}

}  // namespace zelmora::cli

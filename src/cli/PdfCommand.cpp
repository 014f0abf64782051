// The PDF side of the tool, built into zelmora-sqrt-cli-pdf only.
#include "cli/PdfCommand.h"

#include <functional>

#include "base/TextLines.h"
#include "cli/HelperApplication.h"
#include "cli/Options.h"
#include "cli/StandardStreams.h"
#include "i18n/Catalogue.h"
#include "pages/ClassSetPages.h"
#include "pages/ExercisePages.h"
#include "pages/PdfFile.h"
#include "pages/ResultPages.h"

namespace zelmora::cli {
namespace {

// Always offscreen: a PDF needs no display.
void withApplication(const std::function<void()>& work) { WithHelperApplication(HelperPlatform::Offscreen, work); }

}  // namespace

// The empty string is also what the program without Qt returns when no hand-over is needed, so the
// caller carries on the same way in both programs.
std::string HandOverPdfCommand(const Options&, char**) { return {}; }

// One paint callback serves both ways out, a named file and standard output, so the pages cannot
// differ between them. The callbacks hold the parameters by reference and must not be kept beyond
// this call.
void WriteResultPdf(const std::string& path, const base::Lines& lines, const std::string& windowTitle,
                    base::Paper paper) {
    withApplication([&] {
        const auto paint = [&](QPagedPaintDevice& device) {
            return pages::PaintResultText(device, lines, windowTitle);
        };
        // A real path goes straight to pages::WritePdf. The return leaves only the lambda, not
        // WriteResultPdf itself.
        if (path != StandardStreamPath) {
            pages::WritePdf(path, windowTitle, paint, pages::PdfDate::Now, paper);
            return;
        }
        // For "-" the whole PDF is built in memory first, and OutputTarget turns the "-" into the
        // path to write to. The size is passed along because PDF bytes may contain zeros, at which
        // a plain C string would end.
        const QByteArray bytes = pages::PdfBytes(windowTitle, paint, pages::PdfDate::Now, paper);
        base::WriteFileAtomically(OutputTarget(path), std::string_view(bytes.constData(), bytes.size()));
    });
}

// Paints the same sheet object twice, once with the exercises and once with the answers, so the
// key matches the student sheet.
void WriteExercisePdfs(const std::string& sheetPath, const std::string& keyPath, const exercises::ExerciseSheet& sheet,
                       const i18n::PrintTexts& texts, base::Paper paper) {
    // Only the student sheet needs these further texts; the key does with the print texts.
    const exercises::ExerciseSheetTexts sheetTexts = exercises::ExerciseSheetTextsOf(i18n::LanguageOfTextsInForce());
    withApplication([&] {
        pages::WritePdf(
            sheetPath, texts.SheetHeading,
            [&](QPagedPaintDevice& device) { return pages::PaintStudentSheet(device, sheet, texts, sheetTexts); },
            pages::PdfDate::Fixed, paper);
        // Written second: if the sheet throws, the key is not attempted. Both files take
        // PdfDate::Fixed, unlike the result text, which takes PdfDate::Now.
        pages::WritePdf(
            keyPath, texts.KeyHeading,
            [&](QPagedPaintDevice& device) { return pages::PaintAnswerKey(device, sheet, texts); },
            pages::PdfDate::Fixed, paper);
    });
}

// Works as WriteExercisePdfs does, but each of the two files covers the whole vector of sheets.
void WriteClassSetPdfs(const std::string& sheetPath, const std::string& keyPath,
                       const std::vector<exercises::ExerciseSheet>& sheets,
                       const std::vector<exercises::MarkingRow>& table, const i18n::PrintTexts& texts,
                       base::Paper paper) {
    // Read once, so that the sheet texts and the class texts come in the same language.
    const i18n::Language language = i18n::LanguageOfTextsInForce();
    const exercises::ExerciseSheetTexts sheetTexts = exercises::ExerciseSheetTextsOf(language);
    const exercises::ClassSetTexts classTexts = exercises::ClassSetTextsOf(language);
    withApplication([&] {
        pages::WritePdf(
            sheetPath, texts.SheetHeading,
            [&](QPagedPaintDevice& device) { return pages::PaintClassSheets(device, sheets, texts, sheetTexts); },
            pages::PdfDate::Fixed, paper);
        // The key gets the same sheets vector as the pupils' file, with the marking table beside
        // it.
        pages::WritePdf(
            keyPath, texts.KeyHeading,
            [&](QPagedPaintDevice& device) { return pages::PaintClassKey(device, sheets, table, texts, classTexts); },
            pages::PdfDate::Fixed, paper);
    });
}

}  // namespace zelmora::cli

// The PDF side of the tool, built into zelmora-sqrt-cli-pdf only.
#include "cli/PdfCommand.h"

#include <QGuiApplication>
#include <QHashFunctions>

#include <functional>

#include "i18n/Catalogue.h"
#include "pages/ExercisePages.h"
#include "pages/PdfFile.h"
#include "pages/ResultPages.h"

namespace zelmora::cli {
namespace {

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void withApplication(const std::function<void()>& work) {
    if (QGuiApplication::instance() != nullptr) {
        work();
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !hasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt names and orders a PDF's fonts through its hashes; a fixed seed makes the same
    // exercise sheet come out byte for byte the same in every run.
    QHashSeed::setDeterministicGlobalSeed();
    static char name[] = "zelmora-sqrt-cli";
    static char* arguments[] = {name, nullptr};
    int count = 1;
    QGuiApplication application(count, arguments);
    work();
}

}  // namespace

std::string HandOverPdfCommand(const Options&, char**) { return {}; }

void WriteResultPdf(const std::string& path, const base::Lines& lines, const std::string& windowTitle) {
    withApplication([&] {
        pages::WritePdf(path, windowTitle,
                        [&](QPagedPaintDevice& device) { return pages::PaintResultText(device, lines, windowTitle); });
    });
}

void WriteExercisePdfs(const std::string& sheetPath, const std::string& keyPath, const exercises::ExerciseSheet& sheet,
                       const i18n::PrintTexts& texts) {
    const exercises::ExerciseSheetTexts sheetTexts = exercises::ExerciseSheetTextsOf(i18n::LanguageOfTextsInForce());
    withApplication([&] {
        pages::WritePdf(
            sheetPath, texts.SheetHeading,
            [&](QPagedPaintDevice& device) { return pages::PaintStudentSheet(device, sheet, texts, sheetTexts); },
            pages::PdfDate::Fixed);
        pages::WritePdf(
            keyPath, texts.KeyHeading,
            [&](QPagedPaintDevice& device) { return pages::PaintAnswerKey(device, sheet, texts); },
            pages::PdfDate::Fixed);
    });
}

}  // namespace zelmora::cli

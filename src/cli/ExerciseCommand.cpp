#include "cli/ExerciseCommand.h"

#include "cli/PaperOption.h"
#include "cli/PdfCommand.h"
#include "cli/QuizOption.h"
#include "document/CalculationDocument.h"
#include "exercises/ExerciseDocument.h"
#include "exercises/ExerciseSheet.h"
#include "i18n/PrintTexts.h"

namespace zelmora::cli {
namespace {

// The document file is the one question the exercises' document asks.
class SaveToPath : public document::DocumentUi {
public:
    // The path is fixed here and returned for whatever save question the document asks, so no one
    // is prompted.
    explicit SaveToPath(std::string path) : path_(std::move(path)) {}
    document::Answer AskYesNoCancel(const std::string&, const std::string&) override { return document::Answer::No; }
    std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&, const std::string&,
                                              const std::string&) override {
        return path_;
    }

private:
    std::string path_;
};

// Every pupil's sheet in the sheet file, the marking table and every key in the key file: the
// teacher prints the one to hand out and keeps the other.
void writeClassSet(const Options& options, const exercises::ExerciseOptions& o) {
    const exercises::ClassSet set = ClassSetOf(options).set;
    const std::vector<exercises::ExerciseSheet> sheets = exercises::ClassSheets(o, set);
    const std::vector<exercises::MarkingRow> table = exercises::MarkingTable(set, sheets);
    WriteClassSetPdfs(*options.exercises.sheetPath, *options.exercises.keyPath, sheets, table,
                      i18n::PrintTextsInForce(), PaperInForce(options.paper));
}

}  // namespace

std::string RunExercises(const Options& options) {
    const exercises::ExerciseOptions o = ExerciseOptionsOf(options);
    if (options.exercises.classListPath) {
        writeClassSet(options, o);
        return {};
    }
    const std::vector<exercises::Exercise> list = ExercisesOf(options);
    exercises::ExerciseSheet sheet = exercises::BuildExerciseSheet(o, list);
    // The document and the quiz are cp1252 files; the PDF pages keep the title as typed.
    if (options.exercises.title && options.encoding == Encoding::Utf8) sheet.titleUtf8 = *options.exercises.title;
    const i18n::PrintTexts texts = i18n::PrintTextsInForce();
    if (options.exercises.sheetPath)
        WriteExercisePdfs(*options.exercises.sheetPath, *options.exercises.keyPath, sheet, texts,
                          PaperInForce(options.paper));
    if (options.quiz.path) WriteQuiz(options, o, list);
    if (options.savePath) {
        document::CalculationDocument doc;
        doc.SetWorksheetLayout(options.layout);
        exercises::LoadExercises(doc, list, o.rootPlaces);
        SaveToPath ui(*options.savePath);
        doc.SaveAs(ui);
    }
    return {};
}

}  // namespace zelmora::cli

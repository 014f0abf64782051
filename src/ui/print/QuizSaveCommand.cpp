/*
 * Asks where to save a set of exercises, settles the quiz format from the kind of questions and
 * the file name, then builds and writes the quiz. The success message comes last, so it appears
 * only when the writing has not thrown.
 */
#include "ui/print/QuizSaveCommand.h"

#include "exercises/QuizFiles.h"
#include "i18n/QuizTexts.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {

void SaveQuizWithDialog(QWidget* parent, const exercises::ExerciseOptions& options,
                        const std::vector<exercises::Exercise>& list, const exercises::QuizChoices& choices,
                        bool cloze) {
    RunGuarded(parent, [&] {
        const i18n::QuizTexts texts = i18n::QuizTextsInForce();
        // Moodle XML and GIFT share one filter entry, so the entry picked says nothing about the
        // format and the name's extension has to. Cloze offers only .xml and ignores the
        // extension.
        const std::string filter =
            cloze ? texts.ClozeFormat + "|*.xml" : texts.MoodleFormat + ", " + texts.GiftFormat + "|*.xml *.gift";
        FileDialogRequest request{"SaveDialog_Quiz", texts.QuizSaveTitle, filter, ".xml", {}, true};
        const auto path = ChooseFileToSave(parent, request);
        if (!path) return;
        // A name without a known extension is written as Moodle XML, the dialog's first choice.
        const exercises::QuizFormat format =
            cloze ? exercises::QuizFormat::Cloze
                  : exercises::QuizFormatOfPath(*path).value_or(exercises::QuizFormat::Moodle);
        exercises::WriteQuizFile(*path, exercises::BuildQuiz(options, list, choices), format);
        ShowMessage(parent, texts.Msg_QuizWritten);
    });
}

}  // namespace zelmora::ui

/*
 * Asks for a file name, then draws the exercises from the options and writes them as a quiz in the
 * format the name selects, all within one guarded call.
 */
#include "ui/print/QuizSaveCommand.h"

#include "exercises/QuizFiles.h"
#include "i18n/QuizTexts.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/WindowParts.h"

namespace zelmora::ui {

void SaveQuizWithDialog(QWidget* parent, const exercises::ExerciseOptions& options) {
    RunGuarded(parent, [&] {
        const i18n::QuizTexts texts = i18n::QuizTextsInForce();
        FileDialogRequest request{"SaveDialog_Quiz",
                                  texts.QuizSaveTitle,
                                  texts.MoodleFormat + ", " + texts.GiftFormat + "|*.xml *.gift",
                                  ".xml",
                                  {},
                                  true};
        const auto path = ChooseFileToSave(parent, request);
        if (!path) return;
        // A name without a known extension is written as Moodle XML, the dialog's first choice.
        const exercises::QuizFormat format = exercises::QuizFormatOfPath(*path).value_or(exercises::QuizFormat::Moodle);
        // The exercises are generated only once a path is chosen, and BuildQuiz gets the same
        // options they were drawn from. If writing throws, the message below is not shown.
        exercises::WriteQuizFile(*path, exercises::BuildQuiz(options, exercises::GenerateExercises(options)), format);
        ShowMessage(parent, texts.Msg_QuizWritten);
    });
}

}  // namespace zelmora::ui

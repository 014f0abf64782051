// "Save as quiz questions..." of the exercise-sheet dialog, through the real dialogs: the set the
// dialog shows written as Moodle XML or GIFT by the extension typed, or as Cloze questions, with
// rounded roots accepted as the dialog's boxes say.
#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "MainWindowTestSupport.h"
#include "base/TextLines.h"
#include "exercises/GivenRadicands.h"
#include "exercises/QuizFiles.h"

namespace zelmora::ui {
namespace {

using testing_support::ButtonWithText;
using testing_support::MainWindowTest;
using testing_support::OnNextModal;

// Runs the exercise-sheet dialog from the main window's menu and compares the bytes of the saved
// file with a quiz built directly from the exercise library. SaveQuiz types a count, a seed and a
// title into the dialog and leaves the same three values in the caller's options. The test then
// generates the exercises from those options and renders them itself. The comparison holds because
// a seed gives the same exercises both times and because the settings SaveQuiz leaves alone have
// the same defaults in the dialog as in ExerciseOptions.
class QuizExportWindow : public MainWindowTest {
protected:
    // Opens the dialog, sets the count and seed, saves the quiz as `name`, closes the dialog.
    void SaveQuiz(const char* name, exercises::ExerciseOptions& chosen, bool rounded = false, bool cloze = false,
                  const char* radicands = "") {
        // Armed before the menu action below, since a modal dialog holds up the caller until it
        // closes and the steps have to run from inside it. The locals captured by reference are
        // still alive then.
        OnNextModal([&](QWidget* dialog) {
            dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo_Radicandos"))
                ->setPlainText(QString::fromLatin1(radicands));
            dialog->findChild<QCheckBox*>(QStringLiteral("CheckBox_QuizArredondada"))->setChecked(rounded);
            dialog->findChild<QCheckBox*>(QStringLiteral("CheckBox_QuizCloze"))->setChecked(cloze);
            dialog->findChild<QSpinBox*>(QStringLiteral("SpinBox_Quantidade"))->setValue(4);
            dialog->findChild<QLineEdit*>(QStringLiteral("Edit_Semente"))->setText(QStringLiteral("808"));
            dialog->findChild<QLineEdit*>(QStringLiteral("Edit_Titulo"))->setText(QStringLiteral("7b"));
            // The handlers nest in the order the windows appear: the file dialog's is set before
            // the export button is clicked, and the one for the box that follows the save before
            // Return accepts the name.
            OnNextModal([&](QWidget* modal) {
                auto* files = qobject_cast<QFileDialog*>(modal);
                ASSERT_NE(files, nullptr);
                EXPECT_EQ(files->objectName(), QStringLiteral("SaveDialog_Quiz"));
                OnNextModal(
                    [](QWidget* box) { QTest::mouseClick(ButtonWithText(box, QStringLiteral("OK")), Qt::LeftButton); });
                auto* field = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                field->setText(QtFromCp1252(Path(name)));
                QTest::keyClick(field, Qt::Key_Return);
            });
            QTest::mouseClick(ButtonWithText(dialog, QStringLiteral("Save as quiz questions...")), Qt::LeftButton);
            QTest::mouseClick(ButtonWithText(dialog, QStringLiteral("Close")), Qt::LeftButton);
        });
        Find<QAction>("MI_FolhaExercicios")->trigger();
        // Must match what was typed into the dialog above, or the expected set differs from the
        // saved one.
        chosen.count = 4;
        chosen.seed = 808;
        chosen.title = "7b";
    }
};

TEST_F(QuizExportWindow, XmlNameGivesMoodleXmlOfTheDialogsSet) {
    exercises::ExerciseOptions o;
    SaveQuiz("set.xml", o);
    const auto bytes = base::ReadFileBytes(Path("set.xml"));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, exercises::MoodleXml(exercises::BuildQuiz(o, exercises::GenerateExercises(o))));
}

TEST_F(QuizExportWindow, GiftNameGivesGift) {
    exercises::ExerciseOptions o;
    SaveQuiz("set.gift", o);
    const auto bytes = base::ReadFileBytes(Path("set.gift"));
    ASSERT_TRUE(bytes.has_value());
    // No box was ticked for this, so the .gift ending alone selects the format.
    EXPECT_EQ(*bytes, exercises::GiftText(exercises::BuildQuiz(o, exercises::GenerateExercises(o))));
}

TEST_F(QuizExportWindow, ClozeBoxGivesEmbeddedAnswers) {
    exercises::ExerciseOptions o;
    // The name ends in .xml as in the Moodle test, so it is the box that selects Cloze.
    SaveQuiz("steps.xml", o, false, true);
    const auto bytes = base::ReadFileBytes(Path("steps.xml"));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, exercises::ClozeXml(exercises::BuildQuiz(o, exercises::GenerateExercises(o))));
}

TEST_F(QuizExportWindow, RoundedBoxGivesASecondRightAnswer) {
    exercises::ExerciseOptions o;
    SaveQuiz("rounded.xml", o, true, false);
    const auto bytes = base::ReadFileBytes(Path("rounded.xml"));
    ASSERT_TRUE(bytes.has_value());
    const std::vector<exercises::Exercise> list = exercises::GenerateExercises(o);
    EXPECT_EQ(*bytes, exercises::MoodleXml(exercises::BuildQuiz(o, list, {true})));
    // Shows that the rounded answers change the bytes, so the equality above cannot hold with the
    // option ignored.
    EXPECT_NE(*bytes, exercises::MoodleXml(exercises::BuildQuiz(o, list)));
}

TEST_F(QuizExportWindow, TheTeachersRadicandsBecomeTheQuestions) {
    exercises::ExerciseOptions o;
    SaveQuiz("own.xml", o, false, false, "2\n0,5");
    // SaveQuiz does not set this, so the test has to before it calls BuildQuiz.
    o.givenRadicands = true;
    const auto bytes = base::ReadFileBytes(Path("own.xml"));
    ASSERT_TRUE(bytes.has_value());
    // With the comma as decimal mark, "0,5" stays one number and the list has two entries, as the
    // two lines in the memo do.
    const std::vector<exercises::Exercise> own = exercises::ParseRadicandList("2;0,5", ',').exercises;
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(*bytes, exercises::MoodleXml(exercises::BuildQuiz(o, own)));
}

}  // namespace
}  // namespace zelmora::ui
